// A site in front of the test site that holds back some requests: every
// request is relayed to the real site, except those naming the held path,
// which get no answer until the client gives up or the test ends.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace korvane::testing {

class SlowSite {
public:
    // Relays 127.0.0.1 on a free port to `sitePort`; Port() is 0 when it
    // could not listen.
    SlowSite(int sitePort, std::string heldPath);
    ~SlowSite();
    SlowSite(const SlowSite&) = delete;
    SlowSite& operator=(const SlowSite&) = delete;

    int Port() const { return port_; }
    std::string RootUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // How many requests for the held path have come.
    int HeldRequests() const { return held_.load(); }

private:
    void Accept();
    void Serve(int client);

    int sitePort_;
    std::string heldPath_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> held_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};

}  // namespace korvane::testing
