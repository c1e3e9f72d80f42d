// The bundled site, served on loopback so korvane works with no network.
// The server stays within fixed bounds whatever its clients do: it holds a
// bounded number of connections, gives every request a deadline, and
// answers each request as soon as its head has arrived.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace korvane {

// The most client connections held at once. When a new one arrives and the
// table is full, the held connection that has waited longest for its
// request is closed to make room; when every held connection is being
// answered, the new one is closed at once.
constexpr size_t maxHeldConnections = 128;
// A connection whose request head has not arrived whole this long after it
// was taken is closed, however slowly the head trickles in.
constexpr std::chrono::seconds requestHeadDeadline{2};

class SiteServer {
public:
    // Serves `folder` on 127.0.0.1 and a free port; nothing when it cannot.
    static std::unique_ptr<SiteServer> Start(const std::string& folder);
    virtual ~SiteServer() = default;

    // "http://127.0.0.1:PORT/"
    virtual std::string RootUrl() const = 0;
};

}  // namespace korvane
