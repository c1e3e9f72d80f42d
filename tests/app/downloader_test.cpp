// Downloads replace the target only with a complete, non-empty answer, and
// the private folder is the user's alone and goes away with the run.
#include "app/downloader.h"
#include "app/private_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A loopback port that takes connections and never answers, as a site
// that hangs does.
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

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

TEST(Download, ACancelEndsAHangingTransferAndKeepsThePreviousFile)
{
    PrivateFolder folder;
    const std::string target = folder.FileNamed("fichier.bmp");
    WriteAll(target, "old picture");
    SilentSite site;
    ASSERT_NE(site.Port(), 0);

    std::atomic<bool> cancelled{false};
    auto download = std::async(std::launch::async, [&] {
        return DownloadToFile("http://127.0.0.1:" + std::to_string(site.Port()) + "/slow.bmp", target, &cancelled);
    });
    EXPECT_EQ(download.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "the site answered";
    cancelled = true;
    // Without the cancel the transfer would run to its 60 s limit.
    ASSERT_EQ(download.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(download.get());
    EXPECT_EQ(ReadAll(target), "old picture");
}

}  // namespace
}  // namespace korvane
