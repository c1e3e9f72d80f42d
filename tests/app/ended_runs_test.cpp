// Private folders of runs that ended without removing theirs are removed by
// the next run, and nothing else is: not a live run's, not another user's,
// not a link, not a name of another pattern.
#include "app/ended_runs.h"
#include "app/private_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The number of a process that has just ended.
long EndedProcess()
{
    // The child leaves through _exit, so it runs none of the test program's exit handlers and does
    // not flush stdio buffers copied from the parent.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    // Waiting reaps the child. Until then it stays a zombie whose number still belongs to an
    // existing process, so the run would not count as gone.
    waitpid(child, &status, 0);
    return child;
}

TEST(EndedRuns, TheRunIsReadFromOurNamePatternOnly)
{
    // Each refused name breaks one part of the pattern: the number is missing, empty, zero-led,
    // not digits or eleven digits long, the ending is short or holds a dot, or something precedes
    // the prefix.
    const struct {
        const char* name;
        long run;  // 0: not one of ours
    } cases[] = {
        {"korvane-1234-aB3xYz", 1234}, {"korvane-7-000000", 7},   {"korvane-aB3xYz", 0},
        {"korvane--aB3xYz", 0},        {"korvane-12-aB3xY", 0},   {"korvane-012-aB3xYz", 0},
        {"korvane-12-aB3x.z", 0},      {"korvane-batch-test-aB3xYz", 0}, {"xkorvane-12-aB3xYz", 0},
        {"korvane-12345678901-aB3xYz", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunOfPrivateFolder(c.name).value_or(0), c.run);
    }
}

TEST(EndedRuns, OnlyOurOwnFoldersOfRunsThatAreGoneAreRemoved)
{
    const PrivateFolder base;
    // One ended number serves the folder, the file, the link and the other user's folder, so only
    // kind or owner can save the last three.
    const std::string ended = std::to_string(EndedProcess());
    const fs::path root(base.Path());
    const fs::path gone = root / ("korvane-" + ended + "-aaaaaa");
    const fs::path mine = root / ("korvane-" + std::to_string(getpid()) + "-bbbbbb");
    const fs::path live = root / "korvane-1-cccccc";  // init runs as long as the machine does
    const fs::path oldPattern = root / "korvane-dddddd";
    const fs::path aFile = root / ("korvane-" + ended + "-eeeeee");
    const fs::path aLink = root / ("korvane-" + ended + "-ffffff");
    const fs::path linked = root / "linked";
    const fs::path otherUser = root / ("korvane-" + ended + "-gggggg");
    // Each folder gets a subfolder, so removing one has to be recursive.
    for (const fs::path& folder : {gone, mine, live, oldPattern, linked, otherUser})
        fs::create_directories(folder / "download");
    std::ofstream(gone / "download" / "fichier.bmp") << "BM";
    std::ofstream(linked / "keep.bmp") << "BM";
    std::ofstream(aFile) << "not a folder";
    fs::create_directory_symlink(linked, aLink);
    // Changing the owner normally needs root. Without it the folder stays ours and may rightly be
    // removed, hence the condition on the last check.
    const bool chowned = chown(otherUser.c_str(), getuid() + 4242, getgid()) == 0;

    RemoveFoldersOfEndedRuns(root);

    EXPECT_FALSE(fs::exists(gone));
    // symlink_status looks at the link itself; following it would only test the target.
    for (const fs::path& kept : {mine, live, oldPattern, aFile, aLink, linked / "keep.bmp"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
    if (chowned) {
        EXPECT_TRUE(fs::exists(otherUser));
    }
}

TEST(EndedRuns, MakingAPrivateFolderRemovesThoseOfEndedRuns)
{
    const PrivateFolder temporary;
    const char* previous = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards that
    // pointer is only compared with null.
    const std::string restore = previous ? previous : "";
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    const fs::path left = fs::path(temporary.Path()) / ("korvane-" + std::to_string(EndedProcess()) + "-hhhhhh");
    fs::create_directory(left);
    {
        // Constructing the folder is what triggers the removal, so the leftover must be gone while
        // this one still exists.
        const PrivateFolder run;
        EXPECT_FALSE(fs::exists(left));
        EXPECT_EQ(RunOfPrivateFolder(fs::path(run.Path()).filename().string()).value_or(0), getpid());
    }
    // A variable that was unset is unset again, not left empty, so later tests see the same
    // environment.
    if (previous)
        setenv("TMPDIR", restore.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace
}  // namespace korvane
