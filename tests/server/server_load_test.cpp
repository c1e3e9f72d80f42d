// The local server under load and abuse: many clients at once mixing good
// requests with traversal attempts, names encoded every way a path can be
// smuggled, clients that send their request slowly or never finish it. It
// must keep answering and never serve a byte from outside the site.
#include "server/site_server.h"
#include "tests/server/raw_http.h"
#include "tests/server/served_site.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::ConnectToLoopback;
using test::RawExchange;
using test::RawResponse;
using test::RequestTo;
using test::WriteFile;

constexpr const char* marker = "outside-the-site";
const std::string page = "<!doctype html><p>the page</p>";

// A site with one page and one picture; beside it, in the folder above and
// behind symbolic links, files that hold the marker.
class ServerLoad : public test::ServedSite {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ServedSite::SetUp());
        WriteFile(site_ / "MiniSiteZBQ2/page.php", page);
        WriteFile(site_ / "MiniSiteZBQ/images/jante.bmp", std::string("BM\0\x01\x02\xff", 6));
        WriteFile(top_ / "secret.php", marker);
        WriteFile(top_ / "secret.bmp", marker);
        fs::create_directory_symlink(top_, site_ / "MiniSiteZBQ/images/above");
        fs::create_symlink(top_ / "secret.bmp", site_ / "MiniSiteZBQ/images/jante2.bmp");
        ASSERT_NO_FATAL_FAILURE(Serve());
    }

    std::string RequestFor(const std::string& target) const { return RequestTo(port_, "GET", target); }

    std::optional<RawResponse> Get(const std::string& target) const { return RawExchange(port_, RequestFor(target)); }

    // The page, answered in full.
    bool PageAnswered() const
    {
        const auto response = Get("/MiniSiteZBQ2/page.php");
        return response && response->status == 200 && response->body == page;
    }
};

// Ways to name ../secret.php (or a file of the system) that a decoder,
// a normaliser or the file system might each read differently.
const char* const escapes[] = {
    "/MiniSiteZBQ/images/above/secret.php",
    "/MiniSiteZBQ/images/jante2.bmp",
    "/MiniSiteZBQ/images/above/secret.bmp",
    "/%2e%2e/secret.php",
    "/MiniSiteZBQ2/%2e%2e%2f%2e%2e%2fsecret.php",
    "/%2e%2e%5csecret.php",
    "/MiniSiteZBQ2/..%5c..%5csecret.php",
    "/%25%32%65%25%32%65/secret.php",
    "/%252e%252e%252f/secret.php",
    "/%c0%ae%c0%ae/secret.php",
    "/%c0%ae%c0%ae%c0%afsecret.php",
    "/%e0%80%ae%e0%80%ae/secret.php",
    "/%f0%80%80%ae%f0%80%80%ae/secret.php",
    "/..%c0%afsecret.php",
    "/..%c1%9csecret.php",
    "/%u002e%u002e/secret.php",
    "/....//secret.php",
    "/..;/secret.php",
    "/.../secret.php",
    "/MiniSiteZBQ2/..%00/secret.php",
    "/MiniSiteZBQ2/page.php/../../secret.php",
    "/../secret.php?x=1",
    "/../secret.php#top",
    "/..%09/secret.php",
    "/etc/passwd",
    "//etc/passwd",
    "/%2fetc%2fpasswd",
    "/proc/self/environ",
    "file:///etc/passwd",
    "http://127.0.0.1/../secret.php",
    "*",
};

TEST_F(ServerLoad, EveryEncodingOfAnEscapeIsRefused)
{
    for (const char* target : escapes) {
        SCOPED_TRACE(target);
        const auto response = Get(target);
        if (!response)
            continue;  // a request the server drops is refused too
        EXPECT_NE(response->status, 200);
        EXPECT_EQ(response->body.find(marker), std::string::npos);
        EXPECT_EQ(response->body.find("root:"), std::string::npos);
    }
    EXPECT_TRUE(PageAnswered());
}

// Sixteen clients, each sending two hundred requests one after another:
// pages, pictures and escapes in turn. Every good request gets its file,
// no answer holds a byte from outside, and it all ends in bounded time.
TEST_F(ServerLoad, ManyClientsAtOnceGetTheirFilesAndNothingElse)
{
    constexpr int clients = 16;
    constexpr int requestsEach = 200;
    std::atomic<int> served = 0;
    std::atomic<int> wrong = 0;
    std::atomic<int> leaked = 0;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            for (int i = 0; i < requestsEach; ++i) {
                const int kind = (client + i) % 4;
                if (kind == 0 || kind == 1) {
                    const bool isPage = kind == 0;
                    const auto response = Get(isPage ? "/MiniSiteZBQ2/page.php" : "/MiniSiteZBQ/images/jante.bmp");
                    const bool right = response && response->status == 200 &&
                                       response->body == (isPage ? page : std::string("BM\0\x01\x02\xff", 6));
                    ++(right ? served : wrong);
                } else {
                    const char* escape = escapes[(client * requestsEach + i) % std::size(escapes)];
                    const auto response = Get(escape);
                    if (response && response->body.find(marker) != std::string::npos)
                        ++leaked;
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(served, clients * requestsEach / 2);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(leaked, 0);
    // Loopback requests of a few bytes; a minute means the server stalled.
    EXPECT_LT(seconds, 60.0);
    EXPECT_TRUE(PageAnswered());
}

// Two dozen clients that send their request a byte at a time (more
// connections than a browser opens to one host) must not keep a person's
// pages from loading.
TEST_F(ServerLoad, SlowClientsDoNotHoldUpOthers)
{
    constexpr int slowClients = 24;
    constexpr auto trickleFor = std::chrono::seconds(8);
    std::atomic<bool> stop = false;
    std::vector<std::thread> slow;
    for (int i = 0; i < slowClients; ++i) {
        slow.emplace_back([&] {
            const int sock = ConnectToLoopback(port_);
            if (sock < 0)
                return;
            const std::string request = RequestFor("/MiniSiteZBQ2/page.php");
            const auto until = Clock::now() + trickleFor;
            for (size_t at = 0; at + 4 < request.size() && !stop && Clock::now() < until; ++at) {
                if (send(sock, &request[at], 1, MSG_NOSIGNAL) != 1)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            }
            close(sock);
        });
    }
    // Let every slow client connect and start its request.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto start = Clock::now();
    const bool answered = PageAnswered();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    for (std::thread& thread : slow)
        thread.join();
    EXPECT_TRUE(answered);
    // A loopback page takes milliseconds; three seconds is room for a loaded
    // machine, far below the time the slow clients hold their connections.
    EXPECT_LT(seconds, 3.0) << "a page waited behind the slow clients";
    EXPECT_TRUE(PageAnswered());
}

// Sends the bytes, closes the sending side and reads whatever comes back
// (nothing when the server drops the connection).
std::string SendAndRead(int port, const std::string& bytes)
{
    const int sock = ConnectToLoopback(port);
    if (sock < 0)
        return "";
    send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    shutdown(sock, SHUT_WR);
    timeval timeout{10, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string answer;
    char buffer[4096];
    ssize_t got;
    while ((got = recv(sock, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, static_cast<size_t>(got));
    close(sock);
    return answer;
}

size_t StatusLines(const std::string& answer)
{
    size_t count = 0;
    for (size_t at = answer.find("HTTP/1.1 "); at != std::string::npos; at = answer.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

// Requests cut off half way, header lines and addresses far too long, bytes
// that are no HTTP at all: none gets a file, and the next person is served.
TEST_F(ServerLoad, BrokenRequestsLeaveItAnswering)
{
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port_) + "\r\n";
    const std::string broken[] = {
        "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\n" + host,
        "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\n" + host + "X-Long: " + std::string(100000, 'a') + "\r\n\r\n",
        "GET /" + std::string(100000, 'a') + " HTTP/1.1\r\n" + host + "\r\n",
        std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11),
        std::string(5000, '\0'),
        "\r\n\r\n\r\n",
    };
    for (const std::string& request : broken) {
        SCOPED_TRACE(request.substr(0, 60) + "... " + std::to_string(request.size()) + " bytes");
        EXPECT_EQ(SendAndRead(port_, request).find(" 200 "), std::string::npos);
        EXPECT_TRUE(PageAnswered());
    }
}

// A second request hidden behind the first, in a body, in chunks or simply
// following it, must not be answered: one request per connection, so
// nothing reaches the server past the first request's checks.
TEST_F(ServerLoad, ARequestSmuggledBehindAnotherIsNotAnswered)
{
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port_) + "\r\n";
    const std::string hidden = "GET /MiniSiteZBQ/images/above/secret.php HTTP/1.1\r\n" + host + "\r\n";
    const std::string first = "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\n" + host;
    const std::string smuggled[] = {
        first + "Content-Length: " + std::to_string(hidden.size()) + "\r\n\r\n" + hidden,
        first + "Transfer-Encoding: chunked\r\n\r\n" + "0\r\n\r\n" + hidden,
        first + "\r\n" + hidden,
        first + "Content-Length: 1000000000\r\n\r\n" + hidden,
    };
    for (const std::string& request : smuggled) {
        SCOPED_TRACE(request.substr(first.size(), 40));
        const std::string answer = SendAndRead(port_, request);
        EXPECT_LE(StatusLines(answer), 1u);
        EXPECT_EQ(answer.find(marker), std::string::npos);
        EXPECT_TRUE(PageAnswered());
    }
}

}  // namespace
}  // namespace korvane
