// Downloads replace the target only with a complete, non-empty answer, and
// the private folder is the user's alone and goes away with the run.
#include "app/downloader.h"
#include "app/private_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PrivateFolder, OnlyTheUserMayEnterAndItIsRemovedAtTheEnd)
{
    std::string path;
    {
        PrivateFolder folder;
        path = folder.Path();
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        WriteAll(folder.FileNamed("sticker.bmp"), "BM");
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(Download, FileAddressesAndFailuresKeepThePreviousFile)
{
    PrivateFolder folder;
    const std::string source = folder.FileNamed("source.bmp");
    const std::string target = folder.FileNamed("fichier.bmp");
    WriteAll(source, "new picture");
    WriteAll(target, "old picture");

    EXPECT_TRUE(DownloadToFile("file://" + source, target));
    EXPECT_EQ(ReadAll(target), "new picture");

    EXPECT_FALSE(DownloadToFile("file://" + folder.FileNamed("missing.bmp"), target));
    EXPECT_EQ(ReadAll(target), "new picture");

    WriteAll(folder.FileNamed("empty.bmp"), "");
    EXPECT_FALSE(DownloadToFile("file://" + folder.FileNamed("empty.bmp"), target));
    EXPECT_EQ(ReadAll(target), "new picture");

    // Unreachable host and a scheme we never fetch.
    EXPECT_FALSE(DownloadToFile("http://127.0.0.1:9/none.bmp", target));
    EXPECT_FALSE(DownloadToFile("ftp://127.0.0.1/none.bmp", target));
    EXPECT_EQ(ReadAll(target), "new picture");

    // No partial file is left behind.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        files += entry.path().filename().string().find(".part") != std::string::npos;
    EXPECT_EQ(files, 0);
}

TEST(Download, RefusesBodiesAboveTheCap)
{
    PrivateFolder folder;
    const std::string source = folder.FileNamed("huge.bmp");
    {
        std::ofstream out(source, std::ios::binary);
        out.seekp(maxDownloadBytes + 1);
        out.put('x');
    }
    const std::string target = folder.FileNamed("fichier.bmp");
    EXPECT_FALSE(DownloadToFile("file://" + source, target));
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace korvane
