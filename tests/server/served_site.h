// A site folder made for one test, with room beside it for files that must
// never be served, and the site server started on it.
#pragma once

#include "server/site_server.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace korvane::test {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The request a browser sends for `target`, asking the server to close.
inline std::string RequestTo(int port, const std::string& method, const std::string& target)
{
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nConnection: close\r\n\r\n";
}

// A test's SetUp calls this one first, writes its files below site_ (and
// top_), then calls Serve().
class ServedSite : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "korvane-server-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        top_ = pattern;
        site_ = top_ / "site";
        fs::create_directories(site_);
    }

    void TearDown() override
    {
        server_.reset();
        std::error_code ignored;
        fs::remove_all(top_, ignored);
    }

    void Serve()
    {
        server_ = SiteServer::Start(site_.string());
        ASSERT_NE(server_, nullptr);
        port_ = std::stoi(server_->RootUrl().substr(std::string("http://127.0.0.1:").size()));
    }

    fs::path top_;
    fs::path site_;
    std::unique_ptr<SiteServer> server_;
    int port_ = 0;
};

}  // namespace korvane::test
