#include "server/site_server.h"

#include "server/connection.h"
#include "server/site_answer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <thread>
#include <vector>

namespace korvane {
namespace {

// New connections taken per turn of the loop, so the held ones are read
// between batches and a flood cannot push out a request before it is read.
constexpr int acceptBatch = 16;
// When the process has no descriptor left for a new connection, the waiting
// ones stay in the listener's queue this long before the next try.
constexpr std::chrono::milliseconds acceptPause{100};

// A socket listening on 127.0.0.1 and a free port, or -1.
int ListenOnLoopback()
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return -1;
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        close(listener);
        return -1;
    }
    return listener;
}

int PortOf(int listener)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

int MillisecondsUntil(ServerClock::time_point when, ServerClock::time_point now)
{
    if (when <= now)
        return 0;
    // Rounded up, so the loop never wakes just before a deadline.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(when - now).count());
}

class LoopbackSiteServer final : public SiteServer {
public:
    LoopbackSiteServer(std::filesystem::path folder, int listener, int wake)
        : folder_(std::move(folder)), listener_(listener), wake_(wake), port_(PortOf(listener))
    {
        loop_ = std::thread([this] { Serve(); });
    }

    ~LoopbackSiteServer() override
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        loop_.join();
        connections_.clear();
        close(listener_);
        close(wake_);
    }

    std::string RootUrl() const override { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void Serve()
    {
        std::vector<pollfd> watched;
        while (true) {
            const auto now = ServerClock::now();
            const bool accepting = now >= acceptPausedUntil_;
            watched.assign({{wake_, POLLIN, 0}, {accepting ? listener_ : -1, POLLIN, 0}});
            for (const auto& connection : connections_)
                watched.push_back({connection->Socket(), static_cast<short>(connection->ReadingRequest() ? POLLIN : POLLOUT), 0});
            if (poll(watched.data(), watched.size(), Timeout(now)) < 0 && errno != EINTR)
                return;
            if (watched[0].revents != 0)
                return;
            ServeReady(watched);
            if (watched[1].revents != 0)
                AcceptSome();
        }
    }

    // Reads and answers the held connections the poll found ready, then
    // closes those that are done or past their deadline.
    void ServeReady(const std::vector<pollfd>& watched)
    {
        const auto now = ServerClock::now();
        for (size_t i = 0; i < connections_.size(); ++i) {
            Connection& connection = *connections_[i];
            if (watched[i + 2].revents == 0)
                continue;
            if (connection.ReadingRequest())
                connection.Read(answerer_, now);
            else
                connection.Write();
        }
        std::erase_if(connections_, [now](const auto& connection) {
            return connection->Done() || connection->Deadline() <= now;
        });
    }

    void AcceptSome()
    {
        for (int taken = 0; taken < acceptBatch; ++taken) {
            const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    acceptPausedUntil_ = ServerClock::now() + acceptPause;
                return;
            }
            Hold(socket);
        }
    }

    // Takes a new connection into the table, making room if it is full, and
    // reads at once what the client has already sent.
    void Hold(int socket)
    {
        const auto now = ServerClock::now();
        auto connection = std::make_unique<Connection>(socket, now);
        if (connections_.size() >= maxHeldConnections) {
            const auto oldestReading = std::find_if(connections_.begin(), connections_.end(),
                                                    [](const auto& held) { return held->ReadingRequest(); });
            if (oldestReading == connections_.end())
                return;
            connections_.erase(oldestReading);
        }
        connection->Read(answerer_, now);
        if (!connection->Done())
            connections_.push_back(std::move(connection));
    }

    // Until the nearest deadline or the end of a pause in accepting; for
    // ever when there is neither.
    int Timeout(ServerClock::time_point now) const
    {
        auto wake = ServerClock::time_point::max();
        for (const auto& connection : connections_)
            wake = std::min(wake, connection->Deadline());
        if (now < acceptPausedUntil_)
            wake = std::min(wake, acceptPausedUntil_);
        return wake == ServerClock::time_point::max() ? -1 : MillisecondsUntil(wake, now);
    }

    std::string Answer(RequestHeadReader::State state, const RequestHead& head) const
    {
        if (state == RequestHeadReader::State::Complete)
            return AnswerRequest(folder_, port_, head);
        return AnswerUnreadableHead(state);
    }

    const std::filesystem::path folder_;
    const int listener_;
    const int wake_;
    const int port_;
    const Connection::Answerer answerer_ = [this](RequestHeadReader::State state, const RequestHead& head) {
        return Answer(state, head);
    };
    // In the order they were taken: the oldest first.
    std::vector<std::unique_ptr<Connection>> connections_;
    ServerClock::time_point acceptPausedUntil_{};
    std::thread loop_;
};

}  // namespace

std::unique_ptr<SiteServer> SiteServer::Start(const std::string& folder)
{
    std::error_code error;
    auto canonical = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(canonical, error))
        return nullptr;
    const int listener = ListenOnLoopback();
    if (listener < 0)
        return nullptr;
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        close(listener);
        return nullptr;
    }
    return std::make_unique<LoopbackSiteServer>(std::move(canonical), listener, wake);
}

}  // namespace korvane
