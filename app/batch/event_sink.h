// Where the runner's events go: one JSON object a line, flushed at once so
// that they keep their order among the edge detector's progress lines.
#pragma once

#include <cstdio>
#include <string>

namespace korvane {

class EventSink {
public:
    // The sink does not own `stream`.
    explicit EventSink(std::FILE* stream) : stream_(stream) {}

    void Write(const std::string& event);

    // False once any event could not be written whole.
    bool Healthy() const { return healthy_; }

private:
    std::FILE* stream_;
    bool healthy_ = true;
};

}  // namespace korvane
