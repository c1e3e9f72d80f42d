// Running the real window for a test: a private X server, the window's
// test script, and what it logged.
#pragma once

#include <wx/image.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvane::testing {

constexpr int testScreenWidth = 1280;
constexpr int testScreenHeight = 1024;

// Why the window cannot run here, or empty when it can.
std::string WhyNoWindow();

// Runs `program` with `arguments` on its own fresh X server of the test
// screen size, with `environment` added. Its exit status, or -1 when it had to be
// killed.
int RunOnPrivateScreen(const std::string& program, const std::vector<std::string>& arguments,
                       const std::vector<std::pair<std::string, std::string>>& environment);

// Runs korvane with the script and returns the log it wrote; a failed run
// is reported as a test failure with the log.
std::vector<std::string> RunWindowScript(const std::vector<std::string>& arguments, const std::string& steps,
                                         const std::filesystem::path& folder,
                                         const std::vector<std::pair<std::string, std::string>>& environment = {});

// Why no window manager can run on the private screen, or empty when one can.
std::string WhyNoWindowManager();

// The same, with a window manager on the screen, as on a desktop; with
// `openboxConfig`, the manager reads that file for its settings.
std::vector<std::string> RunWindowScriptUnderWindowManager(
    const std::vector<std::string>& arguments, const std::string& steps, const std::filesystem::path& folder,
    const std::filesystem::path& openboxConfig = {},
    const std::vector<std::pair<std::string, std::string>>& environment = {});

// Every expected line appears in the log, in this order.
void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected);

// Mean difference per channel between the screenshot's rectangle at
// (left, top) and `expected`.
double MeanDifference(const wxImage& screenshot, int left, int top, const wxImage& expected);

}  // namespace korvane::testing
