#include "tests/window/window_run.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/webview.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr auto runTimeout = std::chrono::seconds(180);

bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

std::vector<std::string> LinesOf(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

std::string WhyNoWindow()
{
    for (const char* program : {"Xvfb", "import", "xdotool"}) {
        if (!OnPath(program))
            return std::string("needs ") + program;
    }
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return "no web view backend";
    return {};
}

namespace {

// An X server on a display no one else uses; it picks the number itself,
// so tests running side by side never meet.
class PrivateScreen {
public:
    PrivateScreen()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        server_ = fork();
        if (server_ == 0) {
            close(pipeEnds[0]);
            // Xvfb reports each display it finds taken while it looks for a free one.
            if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0)
                dup2(nowhere, STDERR_FILENO);
            const std::string fd = std::to_string(pipeEnds[1]);
            const std::string screen =
                std::to_string(testScreenWidth) + "x" + std::to_string(testScreenHeight) + "x24";
            // No key repeat: on a busy machine the tool's key could stay down
            // past the repeat delay, and one Shift+Down moved a mark twice.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-r", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string number;
        char c;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }

    ~PrivateScreen()
    {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    PrivateScreen(const PrivateScreen&) = delete;
    PrivateScreen& operator=(const PrivateScreen&) = delete;

    const std::string& Display() const { return display_; }

private:
    pid_t server_ = -1;
    std::string display_;
};

}  // namespace

int RunOnPrivateScreen(const std::string& program, const std::vector<std::string>& arguments,
                       const std::vector<std::pair<std::string, std::string>>& environment)
{
    const PrivateScreen screen;
    if (screen.Display().empty())
        return -1;
    std::vector<std::string> command = {program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", screen.Display().c_str(), 1);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        // WebKit's sandbox refuses to start for root, as CI runs; never
        // for anyone else.
        if (geteuid() == 0)
            setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
        setpgid(0, 0);
        std::vector<char*> argv;
        for (std::string& word : command)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + runTimeout;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Helpers the window started (a screenshot, a pointer drag) go with it.
    kill(-child, SIGKILL);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// The window's test program with the script, under `wrapper` (the words
// that start it, or none).
std::vector<std::string> RunScriptWith(const std::vector<std::string>& wrapper,
                                       const std::vector<std::string>& arguments, const std::string& steps,
                                       const fs::path& folder,
                                       const std::vector<std::pair<std::string, std::string>>& environment)
{
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << steps;
    const fs::path log = folder / "log.txt";
    std::error_code ignored;
    fs::remove(log, ignored);
    std::vector<std::string> command = wrapper;
    command.push_back(KORVANE_TEST_WINDOW_PROGRAM);
    command.insert(command.end(), {script.string(), log.string()});
    command.insert(command.end(), arguments.begin(), arguments.end());
    const std::string program = command.front();
    command.erase(command.begin());
    const int status = RunOnPrivateScreen(program, command, environment);
    std::vector<std::string> lines = LinesOf(log);
    std::ostringstream all;
    for (const std::string& line : lines)
        all << "  " << line << "\n";
    EXPECT_EQ(status, 0) << "the window's log:\n" << all.str();
    EXPECT_FALSE(lines.empty()) << "the window never started";
    // The script ran to its end, then the close released the browsers.
    ExpectInOrder(lines, {"done", "released side", "released left", "released right", "released command"});
    if (::testing::Test::HasFailure())
        ADD_FAILURE() << "the window's log:\n" << all.str();
    return lines;
}

}  // namespace

std::vector<std::string> RunWindowScript(const std::vector<std::string>& arguments, const std::string& steps,
                                         const fs::path& folder,
                                         const std::vector<std::pair<std::string, std::string>>& environment)
{
    return RunScriptWith({}, arguments, steps, folder, environment);
}

std::string WhyNoWindowManager()
{
    return OnPath("openbox") ? std::string() : "needs openbox";
}

std::vector<std::string> RunWindowScriptUnderWindowManager(
    const std::vector<std::string>& arguments, const std::string& steps, const fs::path& folder,
    const fs::path& openboxConfig, const std::vector<std::pair<std::string, std::string>>& environment)
{
    const std::string settings = openboxConfig.empty() ? "" : "--config-file '" + openboxConfig.string() + "' ";
    // The manager first, the window once the manager says it has started
    // (at most 20 s): a fixed second was too short on a busy machine, where
    // the manager then took the window only after it had moved, and centred
    // it. The manager ends with the window's process group.
    const std::vector<std::string> wrapper = {
        "sh", "-c",
        "started=$(mktemp -u); openbox " + settings + "--startup \"touch $started\" & "
        "for wait in $(seq 400); do [ -e \"$started\" ] && break; sleep 0.05; done; "
        "rm -f \"$started\"; exec \"$0\" \"$@\""};
    return RunScriptWith(wrapper, arguments, steps, folder, environment);
}

void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected)
{
    size_t at = 0;
    for (const std::string& line : expected) {
        while (at < log.size() && log[at] != line)
            ++at;
        if (at == log.size()) {
            std::ostringstream all;
            for (const std::string& logged : log)
                all << "  " << logged << "\n";
            ADD_FAILURE() << "missing, or out of order, in the log: " << line << "\nthe log:\n" << all.str();
            return;
        }
        ++at;
    }
}

double MeanDifference(const wxImage& screenshot, int left, int top, const wxImage& expected)
{
    double difference = 0;
    for (int y = 0; y < expected.GetHeight(); ++y) {
        for (int x = 0; x < expected.GetWidth(); ++x) {
            difference += std::abs(screenshot.GetRed(left + x, top + y) - expected.GetRed(x, y)) +
                          std::abs(screenshot.GetGreen(left + x, top + y) - expected.GetGreen(x, y)) +
                          std::abs(screenshot.GetBlue(left + x, top + y) - expected.GetBlue(x, y));
        }
    }
    return difference / (3.0 * expected.GetWidth() * expected.GetHeight());
}

}  // namespace korvane::testing
