/*
 * Relays HTTP requests on loopback to the real test site, but leaves those whose request line
 * contains the held path unanswered. One thread accepts clients and gives each its own thread,
 * which reads the request head, rewrites it for the site and copies the answer back. Waits use
 * short polls, so each loop soon sees the stop flag that the destructor sets before joining the
 * threads.
 */
#include "tests/window/slow_site.h"

#include "tests/server/raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>

namespace korvane::testing {
namespace {

constexpr int pollMilliseconds = 100;

// send may take only part of the data, so the rest is sent again from where it stopped.
// MSG_NOSIGNAL turns a write to a closed peer into a false return instead of a SIGPIPE that would
// end the test program.
bool SendAll(int sock, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(sock, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

// The request as the site wants it: its own host (it refuses any other) and
// one request per connection, so that relaying stops when the site closes.
std::string ForTheSite(const std::string& head, int sitePort)
{
    std::string rewritten;
    size_t start = 0;
    // Stops at the blank line, where end equals start. The request line has no header name to
    // match, so it is kept.
    for (size_t end; (end = head.find("\r\n", start)) != std::string::npos && end > start; start = end + 2) {
        const std::string line = head.substr(start, end - start);
        std::string name = line.substr(0, line.find(':'));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name != "host" && name != "connection")
            rewritten += line + "\r\n";
    }
    return rewritten + "Host: 127.0.0.1:" + std::to_string(sitePort) + "\r\nConnection: close\r\n\r\n";
}

}  // namespace

SlowSite::SlowSite(int sitePort, std::string heldPath) : sitePort_(sitePort), heldPath_(std::move(heldPath))
{
    // The port stays zero in the address, so bind picks a free one and getsockname reads it back.
    // On failure port_ stays 0 and no thread starts.
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 64) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

SlowSite::~SlowSite()
{
    stopping_ = true;
    if (acceptor_.joinable())
        acceptor_.join();
    // Only the acceptor adds to connections_, so once it is joined the vector can be walked
    // without a lock.
    for (std::thread& connection : connections_)
        connection.join();
    if (listener_ >= 0)
        close(listener_);
}

void SlowSite::Accept()
{
    pollfd waiting{listener_, POLLIN, 0};
    while (!stopping_) {
        if (poll(&waiting, 1, pollMilliseconds) <= 0)
            continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client >= 0)
            connections_.emplace_back([this, client] { Serve(client); });
    }
}

void SlowSite::Serve(int client)
{
    // Every request here is a GET: its head is the whole of it.
    std::string head;
    char buffer[8192];
    pollfd one{client, POLLIN, 0};
    while (!stopping_ && head.find("\r\n\r\n") == std::string::npos) {
        if (poll(&one, 1, pollMilliseconds) <= 0)
            continue;
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        head.append(buffer, static_cast<size_t>(got));
    }
    const std::string requestLine = head.substr(0, head.find("\r\n"));
    // Only the request line is searched: a Referer header naming the held path does not hold a
    // request.
    if (requestLine.find(heldPath_) != std::string::npos) {
        // Counted before the wait, so a test can see the request while it is still pending.
        ++held_;
        // No answer: wait until the client gives up or the test ends.
        while (!stopping_ && recv(client, buffer, sizeof buffer, MSG_DONTWAIT) != 0)
            poll(&one, 1, pollMilliseconds);
        close(client);
        return;
    }
    const int site = korvane::test::ConnectToLoopback(sitePort_);
    const std::string request = ForTheSite(head, sitePort_);
    if (site < 0 || !SendAll(site, request.data(), request.size())) {
        close(client);
        if (site >= 0)
            close(site);
        return;
    }
    pollfd answer{site, POLLIN, 0};
    bool open = true;
    // Ends when the site closes its side, which "Connection: close" asks for, or when the client
    // can no longer be written to.
    while (open && !stopping_) {
        if (poll(&answer, 1, pollMilliseconds) <= 0)
            continue;
        const ssize_t got = recv(site, buffer, sizeof buffer, 0);
        open = got > 0 && SendAll(client, buffer, static_cast<size_t>(got));
    }
    close(client);
    close(site);
}

}  // namespace korvane::testing
