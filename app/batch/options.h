// The command line of korvane-batch:
//   korvane-batch [--site-root URL] [--screen WxH] [--events FILE] [--] SCRIPT
#pragma once

#include "core/desktop.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

constexpr const char* batchUsage = "usage: korvane-batch [--site-root URL] [--screen WxH] [--events FILE] [--] SCRIPT";

// A screen larger than this is a typing mistake, not a screen.
constexpr int maxScreenSide = 65535;

struct BatchOptions {
    std::optional<std::string> siteRoot;
    Size screen{1280, 1024};
    std::optional<std::string> eventsFile;  // nothing: standard output
    std::string script;                     // "-" for standard input
    bool help = false;
    bool version = false;
};

// What --help prints: the usage line, what the program does, each option.
std::string BatchHelp();

// `arguments` without the program name. On a mistake, `error` says what it is.
BatchOptions ParseBatchOptions(const std::vector<std::string>& arguments, std::string& error);

// "WxH" with both sides from 1 to maxScreenSide.
std::optional<Size> ParseScreenSize(const std::string& text);

}  // namespace korvane
