// The command line of korvane:
//   korvane [--site-root URL] [PHOTO]
// read before the toolkit starts, so that --help and --version answer with
// no display at all.
#pragma once

#include <optional>
#include <string>
#include <vector>

constexpr const char* windowUsage = "usage: korvane [--site-root URL] [PHOTO]";

struct WindowOptions {
    std::optional<std::string> siteRoot;
    // Opened as "open" would, once a language is chosen.
    std::optional<std::string> photo;
    // The toolkit's --display, which the browser panes' helpers must have
    // as DISPLAY.
    std::optional<std::string> display;
    bool help = false;
    bool version = false;
};

// `arguments` without the program name. On a mistake, `error` says what it is.
WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments, std::string& error);

// What --help prints: the usage line, what the program does, each option.
std::string WindowHelp();

// What --version prints.
std::string WindowVersion();
