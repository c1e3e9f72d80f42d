// A run ended by SIGTERM, SIGHUP or SIGINT in the middle of its work (here a
// download from a site that never answers) removes its private folder and
// still ends by that signal, as its parent expects.
#include "tests/batch/batch_process.h"
#include "tests/support/silent_site.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace korvane::test {
namespace {

// korvane-batch started with its temporary folder in `tmpdir`.
pid_t StartBatch(const std::vector<std::string>& arguments, const fs::path& tmpdir)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const pid_t child = SpawnBatch(arguments, {"TMPDIR=" + tmpdir.string()}, actions);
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
