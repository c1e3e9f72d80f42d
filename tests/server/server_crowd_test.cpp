// The local server crowded from the same machine: thousands of connections
// that send nothing, a flood of new ones, clients that trickle a header line
// at a time and never finish. The server holds a bounded number of
// descriptors through all of it, closes what never completes, and a pane's
// page is still answered.
#include "server/site_server.h"
#include "tests/server/raw_http.h"
#include "tests/server/served_site.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::ConnectToLoopback;
using test::RawExchange;

const std::string page = "<!doctype html><p>the pane's page</p>";
// Descriptors the server may hold beyond its connections and what it held
// once started: a connection just taken before an older one is closed to
// make room, and the file it is reading.
constexpr size_t serverOwnDescriptors = 2;
// Far longer than any deadline of the server: only a server that never
// closes a connection runs into them.
constexpr auto livenessBound = std::chrono::seconds(20);

size_t OpenDescriptors()
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Room for `wanted` more descriptors in this process, as far as the hard
// limit allows; how many that is.
size_t RaiseDescriptorLimit(size_t wanted)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t needed = OpenDescriptors() + wanted + 64;
    if (limit.rlim_cur < needed) {
        limit.rlim_cur = std::min(needed, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    const size_t room = limit.rlim_cur > OpenDescriptors() + 64 ? limit.rlim_cur - OpenDescriptors() - 64 : 0;
    return std::min(wanted, room);
}

// True once the peer has closed `sock` (an end of file or a reset).
bool ClosedByPeer(int sock)
{
    char byte;
    const ssize_t got = recv(sock, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// Waits until the server has closed every one of `socks`, or the liveness
// bound passes; how many it closed.
size_t WaitForServerToClose(const std::vector<int>& socks)
{
    std::vector<bool> closed(socks.size(), false);
    size_t count = 0;
    const auto until = Clock::now() + livenessBound;
    while (count < socks.size() && Clock::now() < until) {
        for (size_t i = 0; i < socks.size(); ++i) {
            if (!closed[i] && ClosedByPeer(socks[i])) {
                closed[i] = true;
                ++count;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return count;
}

void CloseAll(std::vector<int>& socks)
{
    for (int sock : socks)
        close(sock);
    socks.clear();
}

class ServerCrowd : public test::ServedSite {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ServedSite::SetUp());
        test::WriteFile(site_ / "MiniSiteZBQ2/page.php", page);
        ASSERT_NO_FATAL_FAILURE(Serve());
        baseline_ = OpenDescriptors();
    }

    void TearDown() override
    {
        CloseAll(clients_);
        ServedSite::TearDown();
    }

    bool PageAnswered() const
    {
        const auto response = RawExchange(port_, test::RequestTo(port_, "GET", "/MiniSiteZBQ2/page.php"));
        return response && response->status == 200 && response->body == page;
    }

    // The descriptors the server holds now: all of this process's, less
    // those it had before the crowd came and the clients' own.
    size_t ServerDescriptors(size_t clientDescriptors) const
    {
        const size_t open = OpenDescriptors();
        return open > baseline_ + clientDescriptors ? open - baseline_ - clientDescriptors : 0;
    }

    size_t baseline_ = 0;
    std::vector<int> clients_;
};

// The descriptors the server holds while the clients are being opened is
// looked at every hundred connections, the largest count kept.
TEST_F(ServerCrowd, ThousandsOfIdleConnectionsHoldABoundedNumberOfDescriptors)
{
    const size_t wanted = 2000;
    const size_t clients = RaiseDescriptorLimit(wanted + 16);
    ASSERT_GE(clients, maxHeldConnections * 2) << "the hard descriptor limit leaves no room for a crowd";
    size_t mostHeld = 0;
    for (size_t i = 0; i < std::min(clients, wanted); ++i) {
        const int sock = ConnectToLoopback(port_);
        ASSERT_GE(sock, 0) << "connection " << i;
        clients_.push_back(sock);
        if (i % 100 == 99)
            mostHeld = std::max(mostHeld, ServerDescriptors(clients_.size()));
    }
    mostHeld = std::max(mostHeld, ServerDescriptors(clients_.size()));
    EXPECT_LE(mostHeld, maxHeldConnections + serverOwnDescriptors);

    // A page while every one of them is still open on the client's side.
    EXPECT_TRUE(PageAnswered());
    // Every idle connection is closed: pushed out by newer ones or at the
    // deadline of its request.
    EXPECT_EQ(WaitForServerToClose(clients_), clients_.size());
    EXPECT_EQ(ServerDescriptors(clients_.size()), 0u) << "descriptors of closed connections kept";
    EXPECT_TRUE(PageAnswered());
}

// Clients that each send a header line again and again, faster than any
// read timeout, never finishing their request. Each is closed once its
// request is past the deadline, and pages are answered all along.
TEST_F(ServerCrowd, TricklingClientsAreClosedAndPagesAreAnsweredMeanwhile)
{
    constexpr size_t tricklers = 64;
    ASSERT_GE(RaiseDescriptorLimit(tricklers + 16), tricklers + 16);
    const std::string start =
        "GET /MiniSiteZBQ2/page.php HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\n";
    for (size_t i = 0; i < tricklers; ++i) {
        const int sock = ConnectToLoopback(port_);
        ASSERT_GE(sock, 0);
        send(sock, start.data(), start.size(), MSG_NOSIGNAL);
        clients_.push_back(sock);
    }

    std::atomic<bool> trickling = true;
    std::atomic<size_t> pagesAsked = 0;
    std::atomic<size_t> pagesAnswered = 0;
    std::thread pane([&] {
        while (trickling) {
            ++pagesAsked;
            if (PageAnswered())
                ++pagesAnswered;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    std::vector<bool> closed(tricklers, false);
    size_t closedCount = 0;
    const auto until = Clock::now() + livenessBound;
    for (int line = 0; closedCount < tricklers && Clock::now() < until; ++line) {
        const std::string header = "X-Trickle-" + std::to_string(line) + ": still coming\r\n";
        for (size_t i = 0; i < tricklers; ++i) {
            if (closed[i])
                continue;
            if (ClosedByPeer(clients_[i]) ||
                send(clients_[i], header.data(), header.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
                closed[i] = true;
                ++closedCount;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    trickling = false;
    pane.join();

    EXPECT_EQ(closedCount, tricklers) << "requests that never finish are held past every deadline";
    EXPECT_GT(pagesAnswered.load(), 0u);
    EXPECT_EQ(pagesAnswered.load(), pagesAsked.load()) << "a page was not answered while the tricklers were held";
}

// Connections opened without pause while pages are asked for (the flood
// keeps its newest few thousand open and lets go of the oldest): the table
// turns over, but each page's connection gets in and is answered, and the
// server's descriptors stay bounded.
TEST_F(ServerCrowd, AFloodOfNewConnectionsLeavesRoomForThePages)
{
    constexpr size_t flood = 3000;
    ASSERT_GE(RaiseDescriptorLimit(flood + 16), flood + 16);
    std::atomic<bool> flooding = true;
    size_t mostHeld = 0;
    std::atomic<size_t> opened = 0;
    std::thread flooder([&] {
        std::deque<int> open;
        while (flooding) {
            if (open.size() == flood) {
                close(open.front());
                open.pop_front();
            }
            const int sock = ConnectToLoopback(port_);
            if (sock >= 0) {
                open.push_back(sock);
                ++opened;
            }
            // One more for the page's own client socket, when it is open.
            if (opened % 100 == 0)
                mostHeld = std::max(mostHeld, ServerDescriptors(open.size() + 1));
        }
        clients_.assign(open.begin(), open.end());
    });
    // Let the flood fill the table first.
    const auto until = Clock::now() + livenessBound;
    while (opened < maxHeldConnections * 2 && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    constexpr int pages = 50;
    int answered = 0;
    for (int i = 0; i < pages; ++i) {
        if (PageAnswered())
            ++answered;
    }
    flooding = false;
    flooder.join();
    EXPECT_EQ(answered, pages);
    EXPECT_LE(mostHeld, maxHeldConnections + serverOwnDescriptors);
}

}  // namespace
}  // namespace korvane
