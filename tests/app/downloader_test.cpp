// Downloads replace the target only with a complete, non-empty answer, and
// the private folder is the user's alone and goes away with the run.
#include "app/downloader.h"
#include "app/private_folder.h"
#include "tests/support/silent_site.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Runs DownloadToFile against file addresses and small loopback servers, and checks both its
// answer and the bytes left in the target. The pattern is to write an old picture, try a download,
// and read the target back: a success replaces it, and a failure or a cancel leaves it as it was.
// The servers run on threads of their own, so what they share with the test is atomic or fixed
// before the thread starts. PrivateFolder gives the tests a place for their files that disappears
// at the end of its scope.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // next one can read the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PrivateFolder, OnlyTheUserMayEnterAndItIsRemovedAtTheEnd)
{
    // Kept outside the inner block, because the folder object is gone by the time its path is
    // checked.
    std::string path;
    {
        PrivateFolder folder;
        path = folder.Path();
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask leaves the permission bits alone, without the file type that st_mode also
        // carries.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // A folder with a file in it cannot be removed as an empty one, so the removal has to take
        // the contents too.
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

    // From here on each attempt fails, and the target must keep what the one success put there.
    EXPECT_FALSE(DownloadToFile("file://" + folder.FileNamed("missing.bmp"), target));
    EXPECT_EQ(ReadAll(target), "new picture");

    WriteAll(folder.FileNamed("empty.bmp"), "");
    // A transfer that works but brings no bytes counts as a failure.
    EXPECT_FALSE(DownloadToFile("file://" + folder.FileNamed("empty.bmp"), target));
    EXPECT_EQ(ReadAll(target), "new picture");

    // Unreachable host and a scheme we never fetch.
    EXPECT_FALSE(DownloadToFile("http://127.0.0.1:9/none.bmp", target));
    EXPECT_FALSE(DownloadToFile("ftp://127.0.0.1/none.bmp", target));
    EXPECT_EQ(ReadAll(target), "new picture");

    // No partial file is left behind.
    int files = 0;
    // Adds 1 for each name that contains ".part" and 0 for the others.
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
        // Writing one byte past the end sets the length without writing the rest: the byte at
        // offset maxDownloadBytes + 1 makes the file two bytes longer than the cap.
        out.seekp(maxDownloadBytes + 1);
        out.put('x');
    }
    const std::string target = folder.FileNamed("fichier.bmp");
    EXPECT_FALSE(DownloadToFile("file://" + source, target));
    // There was no target before, so a refusal must not create one either.
    EXPECT_FALSE(fs::exists(target));
}

TEST(Download, ACancelEndsAHangingTransferAndKeepsThePreviousFile)
{
    PrivateFolder folder;
    const std::string target = folder.FileNamed("fichier.bmp");
    WriteAll(target, "old picture");
    test::SilentSite site;
    ASSERT_NE(site.Port(), 0);

    // Set by this thread while the download's thread reads it, hence atomic. It is declared before
    // the future, whose destructor waits for the task, so it outlives the task even when an
    // assertion leaves early.
    std::atomic<bool> cancelled{false};
    auto download = std::async(std::launch::async, [&] {
        return DownloadToFile("http://127.0.0.1:" + std::to_string(site.Port()) + "/slow.bmp", target, &cancelled);
    });
    // The wait has to time out: it shows that the transfer is still hanging when the cancel comes,
    // not finished or failed already.
    EXPECT_EQ(download.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "the site answered";
    cancelled = true;
    // Without the cancel the transfer would run to its 60 s limit.
    ASSERT_EQ(download.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(download.get());
    EXPECT_EQ(ReadAll(target), "old picture");
}

// A loopback site that answers each request from a table of canned answers
// by path (404 for the rest), where "{self}" stands for its own root, after
// a delay of its own, and counts what it was asked.
class CannedSite {
public:
    explicit CannedSite(std::map<std::string, std::string> answers,
                        std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : answers_(std::move(answers)), delay_(delay), socket_(test::ListenOnLoopback(8, port_))
    {
        // Started in the body, once all the members that Serve uses have been initialised.
        server_ = std::thread([this] { Serve(); });
    }
    ~CannedSite()
    {
        // The shutdown makes a blocked accept return with an error, which ends Serve; closing
        // alone need not wake it. The join comes last, so the thread is over before the members it
        // uses are destroyed.
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
        server_.join();
    }
    // The thread holds a pointer to this object, and the socket is closed once, by its one owner.
    CannedSite(const CannedSite&) = delete;
    CannedSite& operator=(const CannedSite&) = delete;

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }
    int Requests() const { return requests_; }

private:
    // Answers one client at a time until accept fails, which the destructor brings about.
    void Serve()
    {
        for (;;) {
            const int client = accept(socket_, nullptr, nullptr);
            if (client < 0)
                return;
            std::string request;
            char buffer[1024];
            // A request may arrive in pieces, so it is gathered up to the blank line that ends the
            // headers, or until the client closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // Counted before the delay, so a client that gives up waiting is still counted.
            ++requests_;
            std::this_thread::sleep_for(delay_);
            const std::string response = Answer(request);
            // A client past its time limit may have closed already. Without MSG_NOSIGNAL, sending
            // to it would raise SIGPIPE and end the test program.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    std::string Answer(const std::string& request) const
    {
        // The path stands between the first two spaces: in "GET /moved.bmp HTTP/1.1" it starts at
        // 4, the next space is at 14, and the 10 characters between are looked up.
        const size_t start = request.find(' ') + 1;
        const auto answer = answers_.find(request.substr(start, request.find(' ', start) - start));
        if (answer == answers_.end())
            return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        std::string text = answer->second;
        // The port is known only once the site runs, so the root is filled in here. Content-Length
        // stays right as long as "{self}" stands only in headers, as it does in Redirect.
        for (size_t self = text.find("{self}"); self != std::string::npos; self = text.find("{self}"))
            text.replace(self, 6, Root());
        return text;
    }

    const std::map<std::string, std::string> answers_;
    const std::chrono::milliseconds delay_;
    int port_ = 0;  // before socket_, which sets it
    int socket_ = -1;
    std::atomic<int> requests_{0};
    std::thread server_;
};

std::string Redirect(const std::string& location)
{
    // The length 5 is that of the body "moved", which must not end up in the target.
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 5\r\nConnection: close\r\n\r\nmoved";
}

std::string Picture(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

// A site may move a picture within itself; anywhere else (another port of
// loopback, another name for the host, another scheme) is refused before
// anything is asked there, and the previous file stays.
TEST(Download, RedirectsStayWithinTheSitesSchemeHostAndPort)
{
    // This site would answer with a real picture, so a refused redirect cannot be mistaken for one
    // that merely found nothing.
    CannedSite elsewhere({{"/secret.bmp", Picture("local service")}});
    const std::string other = std::to_string(elsewhere.Port());
    CannedSite site({
        {"/pictures/new.bmp", Picture("new picture")},
        {"/moved.bmp", Redirect("{self}/pictures/new.bmp")},
        {"/relative.bmp", Redirect("pictures/new.bmp")},
        {"/twice.bmp", Redirect("{self}/moved.bmp")},
        {"/other-port.bmp", Redirect("http://127.0.0.1:" + other + "/secret.bmp")},
        {"/other-name.bmp", Redirect("http://localhost:" + other + "/secret.bmp")},
        {"/other-scheme.bmp", Redirect("https://127.0.0.1:" + other + "/secret.bmp")},
        {"/loop.bmp", Redirect("{self}/loop.bmp")},
    });
    ASSERT_NE(site.Port(), 0);
    ASSERT_NE(elsewhere.Port(), 0);
    const struct {
        const char* path;
        bool fetched;
    } cases[] = {{"/moved.bmp", true},       {"/relative.bmp", true},     {"/twice.bmp", true},
                 {"/other-port.bmp", false}, {"/other-name.bmp", false}, {"/other-scheme.bmp", false},
                 {"/loop.bmp", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        PrivateFolder folder;
        const std::string target = folder.FileNamed("fichier.bmp");
        WriteAll(target, "old picture");
        EXPECT_EQ(DownloadToFile(site.Root() + c.path, target), c.fetched);
        EXPECT_EQ(ReadAll(target), c.fetched ? "new picture" : "old picture");
    }
    // Checked after all the cases: the final failure is not enough, as no request at all may have
    // reached the other port.
    EXPECT_EQ(elsewhere.Requests(), 0);
}

// The time limit is for the whole download: a site that moves the picture
// from one address to the next, each answer in less than the limit, took
// the limit again for every address.
TEST(Download, TheTimeLimitCountsEveryRedirectTogether)
{
    // Four answers of 400 ms make at least 1600 ms. Each is within the 1000 ms limit but the whole
    // is not, so the first case fails, while 5000 ms leaves room for all four.
    constexpr auto delay = std::chrono::milliseconds(400);
    CannedSite site({{"/a.bmp", Redirect("{self}/b.bmp")},
                     {"/b.bmp", Redirect("{self}/c.bmp")},
                     {"/c.bmp", Redirect("{self}/d.bmp")},
                     {"/d.bmp", Picture("new picture")}},
                    delay);
    ASSERT_NE(site.Port(), 0);
    const struct {
        std::chrono::milliseconds total;
        bool fetched;
    } cases[] = {{std::chrono::milliseconds(1000), false}, {std::chrono::milliseconds(5000), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total.count());
        PrivateFolder folder;
        const std::string target = folder.FileNamed("fichier.bmp");
        WriteAll(target, "old picture");
        // A steady clock, so that a change of the system time cannot spoil the measurement.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(DownloadToFile(site.Root() + "/a.bmp", target, nullptr, {.total = c.total}), c.fetched);
        EXPECT_EQ(ReadAll(target), c.fetched ? "new picture" : "old picture");
        // A second of slack for a busy machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.total + std::chrono::seconds(1));
    }
}

}  // namespace
}  // namespace korvane
