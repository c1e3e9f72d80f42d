// Replacing a file through a temporary beside it: long names, symbolic
// links, and the litter of killed runs.
#include "picture_io/file_replace.h"
#include "picture_io/save_temporaries.h"

#include "tests/picture_io/test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Runs real replacements in a folder on disk and judges each by what is left there.
// WriteNewContents passes one fixed text through ReplaceFileContents, ContentsOf reads the result
// back, and NamesIn lists the folder, so a temporary left behind shows up as an extra name. The
// cases cover name lengths, links, pipes, leftovers of other processes and permissions; the last
// test checks the temporaries' names by themselves.
const std::string newContents = "the new picture";

WriteResult WriteNewContents(const fs::path& target)
{
    return ReplaceFileContents(target.string(), [](const ByteSink& sink) {
        return sink(reinterpret_cast<const uint8_t*>(newContents.data()), newContents.size());
    });
}

std::string ContentsOf(const fs::path& path)
{
    // A file that cannot be opened reads as an empty string, so a missing target fails the
    // comparison with newContents instead of throwing.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare with lists
    // written in order. Names with a leading dot are listed too, which is how hidden temporaries
    // are noticed.
    std::sort(names.begin(), names.end());
    return names;
}

// A process id that is certainly not running: a child that has been reaped.
long FinishedProcessId()
{
    // The child leaves by _Exit, so it runs none of the test program's exit handlers. Until
    // waitpid reaps it, its id would still belong to a zombie process.
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

class FileReplace : public testing::Test {
protected:
    void SetUp() override { folder_ = testfiles::FreshFolder("file_replace_test"); }
    fs::path folder_;
};

TEST_F(FileReplace, NamesUpToTheSystemsLimitAreWritten)
{
    // The lengths include ".bmp". A temporary named by lengthening the target's name would break
    // the 255-byte limit first: 250 plus a leading dot and ".part-1-0" is already 260.
    for (const size_t length : {size_t{244}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(length);
        const fs::path target = folder_ / (std::string(length - 4, 'c') + ".bmp");
        EXPECT_TRUE(WriteNewContents(target));
        EXPECT_EQ(ContentsOf(target), newContents);
    }
    EXPECT_EQ(NamesIn(folder_).size(), 3u);
}

// Over the limit the system says so, and so can the notice; nothing is left.
TEST_F(FileReplace, ANameOrPathOverTheSystemsLimitIsRefusedForItsLength)
{
    std::string deepFolder = folder_.string();
    // Each part is 200 characters, within the limit for one name, so only the whole path is too
    // long. The other target fails the opposite way: 252 + 4 = 256, one over for a single name.
    while (deepFolder.size() < 5000)
        deepFolder += "/" + std::string(200, 'd');
    for (const std::string& target : {(folder_ / (std::string(252, 'c') + ".bmp")).string(), deepFolder + "/car.bmp"}) {
        SCOPED_TRACE(target.size());
        const WriteResult result = WriteNewContents(target);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.reason, WriteReason::nameTooLong);
    }
    EXPECT_TRUE(NamesIn(folder_).empty());
}

TEST_F(FileReplace, ALinkIsWrittenThroughToItsTargetInTheTargetsFolder)
{
    fs::create_directories(folder_ / "pictures");
    fs::create_directories(folder_ / "links");
    std::ofstream(folder_ / "pictures" / "car.bmp") << "the previous picture";
    // A relative link is resolved from the folder holding the link, so again.bmp leads to
    // links/car.bmp and from there to pictures/car.bmp.
    fs::create_symlink("../pictures/car.bmp", folder_ / "links" / "car.bmp");
    fs::create_symlink("car.bmp", folder_ / "links" / "again.bmp");

    EXPECT_TRUE(WriteNewContents(folder_ / "links" / "again.bmp"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "links" / "again.bmp"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "links" / "car.bmp"));
    EXPECT_EQ(ContentsOf(folder_ / "pictures" / "car.bmp"), newContents);
    EXPECT_EQ(NamesIn(folder_ / "pictures"), std::vector<std::string>{"car.bmp"});
    EXPECT_EQ(NamesIn(folder_ / "links"), (std::vector<std::string>{"again.bmp", "car.bmp"}));
}

TEST_F(FileReplace, ALinkToNothingYetCreatesItsTarget)
{
    fs::create_symlink("made.bmp", folder_ / "link.bmp");
    EXPECT_TRUE(WriteNewContents(folder_ / "link.bmp"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.bmp"));
    EXPECT_EQ(ContentsOf(folder_ / "made.bmp"), newContents);
}

TEST_F(FileReplace, ALoopOfLinksIsRefusedAndTouchesNothing)
{
    fs::create_symlink("b.bmp", folder_ / "a.bmp");
    fs::create_symlink("a.bmp", folder_ / "b.bmp");
    const WriteResult result = WriteNewContents(folder_ / "a.bmp");
    EXPECT_EQ(result.failure, WriteFailure::cannotCreate);
    EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"a.bmp", "b.bmp"}));
}

// A rename would put a plain file in place of a named pipe, or through a
// link in place of a device such as /dev/null.
TEST_F(FileReplace, WhatIsNeitherAFileNorAFolderIsLeftInPlace)
{
    const fs::path pipe = folder_ / "pipe.bmp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("pipe.bmp", folder_ / "link.bmp");
    // The pipe is tried directly and through the link. Opening a pipe for writing normally waits
    // for a reader, and there is none here.
    for (const char* name : {"pipe.bmp", "link.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WriteNewContents(folder_ / name));
        EXPECT_TRUE(fs::is_fifo(pipe));
        EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"link.bmp", "pipe.bmp"}));
    }
}

TEST_F(FileReplace, StaleTemporariesOfFinishedRunsGoOthersStay)
{
    const long gone = FinishedProcessId();
    const long running = ::getpid();
    const std::vector<std::string> stale = {TemporaryFileName(gone, 0), TemporaryFileName(gone, 7),
                                            ".car.bmp.part-" + std::to_string(gone) + "-3"};
    // These stay because their writer still runs, or because the name does not fit: no process id,
    // no leading dot, or an ordinary picture.
    const std::vector<std::string> kept = {TemporaryFileName(running, 0),
                                           ".car.bmp.part-" + std::to_string(running) + "-1",
                                           ".korvane-save-notes.tmp", "car.part-" + std::to_string(gone) + "-3",
                                           "holiday.bmp"};
    for (const std::string& name : stale)
        std::ofstream(folder_ / name) << "litter";
    for (const std::string& name : kept)
        std::ofstream(folder_ / name) << "keep";
    // A folder of that name is not ours to remove.
    fs::create_directories(folder_ / TemporaryFileName(gone, 9));

    // Saving an unrelated picture is what sets off the clearing; nothing else is called for it.
    EXPECT_TRUE(WriteNewContents(folder_ / "car.bmp"));
    std::vector<std::string> expected = kept;
    expected.push_back("car.bmp");
    expected.push_back(TemporaryFileName(gone, 9));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder_), expected);
}

TEST_F(FileReplace, AReadOnlyFileOrFolderIsLeftAsItWas)
{
    std::ofstream(folder_ / "kept.bmp") << "the previous picture";
    fs::create_directories(folder_ / "locked");
    // Everything is created before the modes are narrowed, since 0555 lets nobody but root add a
    // file to the folder.
    testfiles::OwnedByTheOrdinaryUser(folder_, 0755);
    testfiles::OwnedByTheOrdinaryUser(folder_ / "kept.bmp", 0444);
    testfiles::OwnedByTheOrdinaryUser(folder_ / "locked", 0555);

    // Root passes over permission bits, so the writes run as an ordinary user, and each failed
    // check comes back as its own exit status.
    const int status = testfiles::ExitStatusAsOrdinaryUser(
        [](const fs::path& folder) {
            // Renaming over a file needs write access to its folder, not to the file, and this
            // folder is writable. The refusal therefore has to come from looking at the file's own
            // mode.
            const WriteResult overFile = WriteNewContents(folder / "kept.bmp");
            if (overFile || overFile.reason != WriteReason::readOnlyFile)
                return 1;
            if (ContentsOf(folder / "kept.bmp") != "the previous picture")
                return 2;
            const WriteResult inFolder = WriteNewContents(folder / "locked" / "car.bmp");
            if (inFolder || inFolder.reason != WriteReason::notAllowed)
                return 3;
            return 0;
        },
        folder_);
    EXPECT_EQ(status, 0) << "1: the read-only file was not refused as such, 2: it changed, "
                            "3: the locked folder was not refused as not allowed";
    EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"kept.bmp", "locked"}));
    EXPECT_TRUE(fs::is_empty(folder_ / "locked"));
}

TEST(SaveTemporaries, NamesAreShortAndReadBack)
{
    // A seven-digit id and the largest 32-bit number make a long case: 17 digits of the 40
    // characters allowed.
    const std::string name = TemporaryFileName(4194304, 4294967295u);
    EXPECT_LE(name.size(), 40u);
    EXPECT_EQ(name[0], '.');
    EXPECT_EQ(WriterOfTemporary(name), 4194304);
    // Each name breaks the pattern in one way: numbers missing, a letter for the id, the id 0, or
    // no leading dot.
    for (const char* other : {".korvane-save-.tmp", ".korvane-save-12.tmp", ".korvane-save-x-1.tmp",
                              ".korvane-save-0-1.tmp", "korvane-save-12-1.tmp", ".car.part-12", "car.part-12-1"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(WriterOfTemporary(other));
    }
}

}  // namespace
}  // namespace korvane
