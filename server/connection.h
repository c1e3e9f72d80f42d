// One client connection of the site server: its request head as it
// arrives, then the answer as the client takes it, then closed. Every step
// is bounded in time, so a client that stops half way loses its connection.
#pragma once

#include "server/request_head.h"

#include <chrono>
#include <functional>
#include <string>

namespace korvane {

using ServerClock = std::chrono::steady_clock;

class Connection {
public:
    // What to send once the head has been read (whole or refused).
    using Answerer = std::function<std::string(RequestHeadReader::State, const RequestHead&)>;

    // Takes over `socket` (non-blocking), accepted at `now`.
    Connection(int socket, ServerClock::time_point now);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int Socket() const { return socket_; }
    // True until the head has been read and the answer is being sent.
    bool ReadingRequest() const { return answer_.empty() && !done_; }
    bool Done() const { return done_; }
    ServerClock::time_point Deadline() const { return deadline_; }

    // Reads what the client has sent so far; once the head is read, answers.
    void Read(const Answerer& answerer, ServerClock::time_point now);
    // Sends what the client can take of the answer.
    void Write();

private:
    const int socket_;
    ServerClock::time_point deadline_;
    RequestHeadReader head_;
    std::string answer_;
    size_t sent_ = 0;
    bool done_ = false;
};

}  // namespace korvane
