// A run ended by SIGTERM, SIGHUP or SIGINT in the middle of its work (here a
// download from a site that never answers) removes its private folder and
// still ends by that signal, as its parent expects.
#include "tests/batch/batch_process.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace korvane::test {
namespace {

// A loopback port that takes connections and never answers.
class SilentSite {
public:
    SilentSite()
    {
        socket_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(socket_, 4) == 0 &&
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentSite() { close(socket_); }
    SilentSite(const SilentSite&) = delete;
    SilentSite& operator=(const SilentSite&) = delete;

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

// korvane-batch started with its temporary folder in `tmpdir`.
pid_t StartBatch(const std::vector<std::string>& arguments, const fs::path& tmpdir)
{
    std::vector<std::string> argv{KORVANE_BATCH_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argvPointers;
    for (std::string& argument : argv)
        argvPointers.push_back(argument.data());
    argvPointers.push_back(nullptr);
    std::vector<std::string> env;
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "TMPDIR=", 7) != 0)
            env.emplace_back(*variable);
    }
    env.push_back("TMPDIR=" + tmpdir.string());
    std::vector<char*> envPointers;
    for (std::string& variable : env)
        envPointers.push_back(variable.data());
    envPointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (posix_spawn(&child, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data()) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits up to `seconds` for `ready`, polling.
template <typename Ready>
bool WaitFor(Ready ready, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(EndingSignals, RemoveThePrivateFolderAndEndTheRunAsTheSignalWould)
{
    SilentSite site;
    ASSERT_NE(site.Port(), 0);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        TemporaryFolder tmpdir;
        TemporaryFolder scripts;
        WriteFile(scripts.Path() / "script", "jante1.bmpx\n");
        const pid_t run = StartBatch(
            {"--site-root", "http://127.0.0.1:" + std::to_string(site.Port()) + "/", (scripts.Path() / "script").string()},
            tmpdir.Path());
        ASSERT_GT(run, 0);
        // The download has begun once its folder is there.
        const bool downloading = WaitFor(
            [&] {
                for (const auto& entry : fs::directory_iterator(tmpdir.Path()))
                    if (fs::exists(entry.path() / "download"))
                        return true;
                return false;
            },
            10);
        kill(run, signal);
        int status = 0;
        ASSERT_TRUE(WaitFor([&] { return waitpid(run, &status, WNOHANG) == run; }, 10));
        ASSERT_TRUE(downloading);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, signal);
        EXPECT_TRUE(fs::is_empty(tmpdir.Path())) << "left: " << fs::directory_iterator(tmpdir.Path())->path();
    }
}

}  // namespace
}  // namespace korvane::test
