// The local server of the bundled site: what it serves, and everything it
// refuses to serve.
#include "server/site_server.h"
#include "tests/server/raw_http.h"
#include "tests/server/served_site.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using test::HeaderValue;
using test::RawExchange;
using test::RawResponse;
using test::RequestTo;
using test::WriteFile;

constexpr const char* secretMarker = "the secret next to the site";

// A site folder with a page, a strip, a style sheet and an image, a secret
// file beside it, and symbolic links leading in and out.
class SiteServerTest : public test::ServedSite {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ServedSite::SetUp());
        WriteFile(site_ / "MiniSiteZBQ2/page.php", "<!doctype html><p>page</p>");
        WriteFile(site_ / "MiniSiteZBQ2/strip.htm", "<!doctype html><p>strip</p>");
        WriteFile(site_ / "MiniSiteZBQ2/site.css", "body{margin:0}");
        WriteFile(site_ / "MiniSiteZBQ2/notes.txt", "not a kind of file the site serves");
        WriteFile(site_ / "MiniSiteZBQ2/.hidden.php", secretMarker);
        WriteFile(site_ / "MiniSiteZBQ/images/jante.bmp", std::string("BM\0\x01\x02\xff", 6));
        WriteFile(top_ / "secret.txt", secretMarker);
        WriteFile(top_ / "secret.php", secretMarker);
        fs::create_symlink(top_ / "secret.php", site_ / "escape.php");
        fs::create_directory_symlink(top_, site_ / "up");
        fs::create_symlink("MiniSiteZBQ2/page.php", site_ / "inner.php");
        ASSERT_NO_FATAL_FAILURE(Serve());
    }

    RawResponse Request(const std::string& method, const std::string& target)
    {
        const auto response = RawExchange(port_, RequestTo(port_, method, target));
        EXPECT_TRUE(response) << "no answer to " << method << " " << target;
        return response.value_or(RawResponse{});
    }
};

TEST_F(SiteServerTest, RootUrlIsLoopbackWithItsOwnPort)
{
    EXPECT_EQ(server_->RootUrl(), "http://127.0.0.1:" + std::to_string(port_) + "/");
    EXPECT_GT(port_, 0);
    const auto second = SiteServer::Start(site_.string());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->RootUrl(), server_->RootUrl());
}

TEST_F(SiteServerTest, ServesEachKindOfFileWithItsTypeAndATagToCheckItsCopyBy)
{
    const struct {
        const char* path;
        const char* type;
    } cases[] = {
        {"MiniSiteZBQ2/page.php", "text/html; charset=utf-8"},
        {"MiniSiteZBQ2/strip.htm", "text/html; charset=utf-8"},
        {"MiniSiteZBQ2/site.css", "text/css; charset=utf-8"},
        {"MiniSiteZBQ/images/jante.bmp", "image/bmp"},
        {"inner.php", "text/html; charset=utf-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const RawResponse response = Request("GET", std::string("/") + c.path);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(HeaderValue(response, "Content-Type"), c.type);
        EXPECT_EQ(HeaderValue(response, "Cache-Control"), "no-cache");
        EXPECT_NE(HeaderValue(response, "ETag"), "");
        std::ifstream in(site_ / c.path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(response.body, bytes);
    }
}

TEST_F(SiteServerTest, QueryPartDoesNotChangeTheFile)
{
    const RawResponse response = Request("GET", "/MiniSiteZBQ2/page.php?lang=en&x=%2e%2e");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "<!doctype html><p>page</p>");
}

TEST_F(SiteServerTest, HeadGivesTheHeadersWithoutTheBody)
{
    const RawResponse response = Request("HEAD", "/MiniSiteZBQ/images/jante.bmp");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(HeaderValue(response, "Content-Type"), "image/bmp");
    EXPECT_EQ(HeaderValue(response, "Content-Length"), "6");
    EXPECT_EQ(response.body, "");
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

class RefusedTarget : public SiteServerTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedTarget, AnswersNotFoundAndLeaksNothing)
{
    std::string target = GetParam();
    // Placeholders for what only the fixture knows.
    ReplaceAll(target, "TOP", top_.string().substr(1));
    ReplaceAll(target, "PORT", std::to_string(port_));
    SCOPED_TRACE(target);
    const RawResponse response = Request("GET", target);
    EXPECT_GE(response.status, 400);
    EXPECT_LT(response.status, 500);
    EXPECT_EQ(response.body.find(secretMarker), std::string::npos);
    EXPECT_EQ(response.body.find("page.php"), std::string::npos) << "looks like a listing";
}

INSTANTIATE_TEST_SUITE_P(
    Traversal, RefusedTarget,
    testing::Values("/../secret.txt", "/../secret.php", "/MiniSiteZBQ2/../../secret.php", "/%2e%2e/secret.php",
                    "/%2E%2E/secret.php", "/MiniSiteZBQ2/%2e%2e/%2e%2e/secret.php", "/..%2fsecret.php",
                    "/%2e%2e%2fsecret.php", "/%252e%252e/secret.php", "/%252e%252e%252fsecret.php",
                    "/%%32%65%%32%65/secret.php", "/..%5csecret.php", "/..\\secret.php", "/.%2e/secret.php",
                    "/MiniSiteZBQ2/./page.php", "//secret.php", "/%2fTOP/secret.php", "//TOP/secret.php",
                    "/TOP/secret.php", "http://127.0.0.1:PORT/../secret.php", "secret.php",
                    "/%c0%ae%c0%ae/secret.php", "/escape.php", "/up/secret.php", "/MiniSiteZBQ2/.hidden.php",
                    "/MiniSiteZBQ2/page.php%00.bmp", "/MiniSiteZBQ2/page.php/"));

INSTANTIATE_TEST_SUITE_P(NoListingNoOtherFiles, RefusedTarget,
                         testing::Values("/", "/MiniSiteZBQ2/", "/MiniSiteZBQ2", "/MiniSiteZBQ/images/",
                                         "/MiniSiteZBQ2/missing.php", "/MiniSiteZBQ2/notes.txt"));

// 2026-01-01 00:00:00 UTC and `nanoseconds`, as the file's time of change.
void SetNewYearTime(const fs::path& file, long nanoseconds)
{
    const timespec time{1767225600, nanoseconds};
    const timespec times[] = {time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// Every kind of answer, byte for byte: the browser panes and the downloader
// are sent exactly these.
TEST_F(SiteServerTest, AnswersAreWrittenExactlyAsBefore)
{
    ASSERT_NO_FATAL_FAILURE(SetNewYearTime(site_ / "MiniSiteZBQ2/page.php", 5));
    ASSERT_NO_FATAL_FAILURE(SetNewYearTime(site_ / "MiniSiteZBQ/images/jante.bmp", 0));
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port_) + "\r\n";
    const std::string closing = "Connection: close\r\n";
    const std::string common = "Cache-Control: no-store\r\nConnection: close\r\n";
    const std::string empty = common + "Content-Length: 0\r\nX-Content-Type-Options: nosniff\r\n\r\n";
    const std::string kept = "Cache-Control: no-cache\r\nConnection: close\r\n";
    const std::string date = "Last-Modified: Thu, 01 Jan 2026 00:00:00 GMT\r\n";
    const struct {
        std::string request;
        std::string answer;
    } cases[] = {
        {"GET /MiniSiteZBQ2/page.php HTTP/1.1\r\n" + host + "\r\n",
         "HTTP/1.1 200 OK\r\n" + kept +
             "Content-Length: 26\r\nContent-Type: text/html; charset=utf-8\r\nETag: \"1a-6955b900.5\"\r\n" + date +
             "X-Content-Type-Options: nosniff\r\n\r\n<!doctype html><p>page</p>"},
        {"HEAD /MiniSiteZBQ/images/jante.bmp HTTP/1.0\r\n\r\n",
         "HTTP/1.1 200 OK\r\n" + kept + "Content-Length: 6\r\nContent-Type: image/bmp\r\nETag: \"6-6955b900.0\"\r\n" +
             date + "X-Content-Type-Options: nosniff\r\n\r\n"},
        {"GET /MiniSiteZBQ2/page.php HTTP/1.1\r\n" + host + "If-None-Match: \"1a-6955b900.5\"\r\n\r\n",
         "HTTP/1.1 304 Not Modified\r\n" + kept + "ETag: \"1a-6955b900.5\"\r\n" + date +
             "X-Content-Type-Options: nosniff\r\n\r\n"},
        {"GET /MiniSiteZBQ2/missing.php HTTP/1.1\r\n" + host + closing + "\r\n", "HTTP/1.1 404 Not Found\r\n" + empty},
        {"POST /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: evil\r\nContent-Length: 2\r\n\r\nab",
         "HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\n" + empty},
        {"GET /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: evil\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n" + empty},
        {"BREW /MiniSiteZBQ2/page.php HTTP/1.1\r\n", "HTTP/1.1 400 Bad Request\r\n" + empty},
        {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 414 URI Too Long\r\n" + empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.substr(0, 60));
        const auto response = RawExchange(port_, c.request);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->head + "\r\n" + response->body, c.answer);
    }
}

// A client that holds a copy asks with its tag or its date; only a copy of
// the file as it is now is answered "not modified", with no body.
TEST_F(SiteServerTest, ACurrentCopyIsAnsweredNotModified)
{
    const fs::path page = site_ / "MiniSiteZBQ2/page.php";
    ASSERT_NO_FATAL_FAILURE(SetNewYearTime(page, 5));
    const RawResponse first = Request("GET", "/MiniSiteZBQ2/page.php");
    const std::string tag = HeaderValue(first, "ETag");
    const std::string date = HeaderValue(first, "Last-Modified");
    ASSERT_NE(tag, "");
    ASSERT_NE(date, "");
    const struct {
        const char* name;
        std::string method;
        std::string conditions;
        int status;
    } cases[] = {
        {"its tag", "GET", "If-None-Match: " + tag + "\r\n", 304},
        {"its tag, weak, in a list", "GET", "If-None-Match: \"x\", W/" + tag + "\r\n", 304},
        {"its tag, to HEAD", "HEAD", "If-None-Match: " + tag + "\r\n", 304},
        {"its date", "GET", "If-Modified-Since: " + date + "\r\n", 304},
        {"another tag", "GET", "If-None-Match: \"1a-6955b900.4\"\r\n", 200},
        {"another tag with its date", "GET", "If-None-Match: \"x\"\r\nIf-Modified-Since: " + date + "\r\n", 200},
        {"a later date", "GET", "If-Modified-Since: Fri, 02 Jan 2026 00:00:00 GMT\r\n", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response =
            RawExchange(port_, c.method + " /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: 127.0.0.1:" +
                                   std::to_string(port_) + "\r\n" + c.conditions + "\r\n");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(HeaderValue(*response, "ETag"), tag);
        EXPECT_EQ(response->body, c.status == 200 && c.method == "GET" ? first.body : "");
    }
}

TEST_F(SiteServerTest, AChangedFileIsSentWholeToACopyOfItsOldSelf)
{
    const fs::path page = site_ / "MiniSiteZBQ2/page.php";
    ASSERT_NO_FATAL_FAILURE(SetNewYearTime(page, 5));
    const RawResponse before = Request("GET", "/MiniSiteZBQ2/page.php");
    // The same size and the same second: only the fraction of the time tells.
    WriteFile(page, "<!doctype html><p>new!</p>");
    ASSERT_NO_FATAL_FAILURE(SetNewYearTime(page, 6));
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port_) + "\r\n";
    const auto byTag = RawExchange(port_, "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\n" + host +
                                              "If-None-Match: " + HeaderValue(before, "ETag") + "\r\n\r\n");
    ASSERT_TRUE(byTag);
    EXPECT_EQ(byTag->status, 200);
    EXPECT_EQ(byTag->body, "<!doctype html><p>new!</p>");
    EXPECT_NE(HeaderValue(*byTag, "ETag"), HeaderValue(before, "ETag"));

    // Put back to an older time, as a copy that keeps times would.
    const timespec older{1767225600 - 86400, 0};
    const timespec times[] = {older, older};
    ASSERT_EQ(utimensat(AT_FDCWD, page.c_str(), times, 0), 0);
    const auto byDate = RawExchange(port_, "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\n" + host +
                                               "If-Modified-Since: " + HeaderValue(before, "Last-Modified") +
                                               "\r\n\r\n");
    ASSERT_TRUE(byDate);
    EXPECT_EQ(byDate->status, 200);
    EXPECT_EQ(byDate->body, "<!doctype html><p>new!</p>");
}

// A date of the second still running could be the date of a change later
// in it, so none is given; a file dated ahead of the clock is such a one.
TEST_F(SiteServerTest, AFileOfTheSecondNowRunningIsSentWithoutADate)
{
    const fs::path page = site_ / "MiniSiteZBQ2/page.php";
    const timespec ahead{std::time(nullptr) + 3600, 0};
    const timespec times[] = {ahead, ahead};
    ASSERT_EQ(utimensat(AT_FDCWD, page.c_str(), times, 0), 0);
    const RawResponse response = Request("GET", "/MiniSiteZBQ2/page.php");
    EXPECT_EQ(response.status, 200);
    EXPECT_NE(HeaderValue(response, "ETag"), "");
    EXPECT_EQ(HeaderValue(response, "Last-Modified"), "");
}

// However a request asks, what is refused stays refused.
TEST_F(SiteServerTest, ConditionsOpenNothingRefused)
{
    for (const char* target : {"/escape.php", "/MiniSiteZBQ2/.hidden.php", "/MiniSiteZBQ2/notes.txt", "/../secret.php",
                               "/MiniSiteZBQ2/missing.php"}) {
        SCOPED_TRACE(target);
        const auto response = RawExchange(port_, std::string("GET ") + target + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                                                     std::to_string(port_) + "\r\nIf-None-Match: *\r\n\r\n");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 404);
        EXPECT_EQ(HeaderValue(*response, "ETag"), "");
        EXPECT_EQ(HeaderValue(*response, "Cache-Control"), "no-store");
    }
    const auto otherHost = RawExchange(port_, "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: evil\r\n"
                                              "If-None-Match: *\r\n\r\n");
    ASSERT_TRUE(otherHost);
    EXPECT_EQ(otherHost->status, 400);
}

TEST_F(SiteServerTest, OnlyGetAndHeadAreAnswered)
{
    for (const char* method : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS"}) {
        SCOPED_TRACE(method);
        const RawResponse response = Request(method, "/MiniSiteZBQ2/page.php");
        EXPECT_EQ(response.status, 405);
        EXPECT_EQ(HeaderValue(response, "Allow"), "GET, HEAD");
        EXPECT_EQ(response.body.find("page"), std::string::npos);
    }
    for (const char* method : {"TRACE", "CONNECT", "BREW"}) {
        SCOPED_TRACE(method);
        const RawResponse response = Request(method, "/MiniSiteZBQ2/page.php");
        EXPECT_GE(response.status, 400);
        EXPECT_EQ(response.body.find("page"), std::string::npos);
    }
}

TEST_F(SiteServerTest, RequestsNamingAnotherHostAreRefused)
{
    const auto response =
        RawExchange(port_, "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: evil.example:80\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 400);
    const auto byName = RawExchange(port_, "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: localhost:" +
                                               std::to_string(port_) + "\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->status, 200);
}

TEST_F(SiteServerTest, ManyConnectionsAtOnceAreAllAnswered)
{
    // More than the worker threads, as four panes and downloads can be.
    constexpr int connections = 24;
    std::vector<int> statuses(connections, 0);
    std::vector<std::thread> clients;
    for (int i = 0; i < connections; ++i) {
        clients.emplace_back([this, i, &statuses] {
            const auto response = RawExchange(port_, "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: 127.0.0.1:" +
                                                         std::to_string(port_) + "\r\n\r\n");
            statuses[i] = response ? response->status : -1;
        });
    }
    for (auto& client : clients)
        client.join();
    for (int i = 0; i < connections; ++i)
        EXPECT_EQ(statuses[i], 200) << "connection " << i;
}

TEST_F(SiteServerTest, StopsListeningWhenDestroyed)
{
    const int port = port_;
    server_.reset();
    EXPECT_FALSE(RawExchange(port, "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: x\r\n\r\n"));
}

TEST(SiteServerStart, RefusesAFolderThatIsNotThere)
{
    EXPECT_EQ(SiteServer::Start("/nonexistent/korvane/site"), nullptr);
    EXPECT_EQ(SiteServer::Start(KORVANE_SOURCE_DIR "/CMakeLists.txt"), nullptr);
}

TEST(SiteServerStart, ServesTheBundledSite)
{
    const auto server = SiteServer::Start(KORVANE_SOURCE_DIR "/site");
    ASSERT_NE(server, nullptr);
    const int port = std::stoi(server->RootUrl().substr(std::string("http://127.0.0.1:").size()));
    const auto response = RawExchange(port, "GET /MiniSiteZBQ2/start.php HTTP/1.1\r\nHost: 127.0.0.1:" +
                                                std::to_string(port) + "\r\n\r\n");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(HeaderValue(*response, "Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(response->body.find("app:french"), std::string::npos);
}

}  // namespace
}  // namespace korvane
