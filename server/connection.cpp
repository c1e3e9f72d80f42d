/*
 * Takes one non-blocking socket through reading a request head, sending one answer and being done.
 * Filling answer_ is what ends the reading phase, as ReadingRequest tests it. Read and Write
 * return when the socket would block, to be called again later.
 */
#include "server/connection.h"

#include "server/site_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace korvane {
namespace {

// Time for the client to take its answer, from the moment the head was read.
constexpr std::chrono::seconds answerDeadline{5};

bool WouldBlock()
{
    // Must be asked straight after the failed call, before anything else can change errno.
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

Connection::Connection(int socket, ServerClock::time_point now)
    : socket_(socket), deadline_(now + requestHeadDeadline)
{
}

Connection::~Connection()
{
    shutdown(socket_, SHUT_RDWR);
    close(socket_);
}

void Connection::Read(const Answerer& answerer, ServerClock::time_point now)
{
    char buffer[16 * 1024];
    while (ReadingRequest()) {
        const ssize_t got = recv(socket_, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && WouldBlock())
            return;
        // Closed by the client, or broken, before the head was whole.
        if (got <= 0) {
            done_ = true;
            return;
        }
        const auto state = head_.Take(std::string_view(buffer, static_cast<size_t>(got)));
        if (state != RequestHeadReader::State::Incomplete) {
            answer_ = answerer(state, head_.Head());
            // Set once for the whole answer; partial sends do not extend it.
            deadline_ = now + answerDeadline;
            Write();
        }
    }
}

void Connection::Write()
{
    while (!done_ && sent_ < answer_.size()) {
        // MSG_NOSIGNAL turns a send to a closed client into an error; otherwise SIGPIPE would by
        // default end the process.
        const ssize_t put = send(socket_, answer_.data() + sent_, answer_.size() - sent_, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && WouldBlock())
            return;
        if (put < 0) {
            done_ = true;
            return;
        }
        // A partial send is resumed from this offset, in this loop or on the next call.
        sent_ += static_cast<size_t>(put);
    }
    done_ = true;
}

}  // namespace korvane
