/*
 * Writes an event and its newline, then flushes; one failure turns the health flag false for good.
 */
#include "app/batch/event_sink.h"

namespace korvane {

void EventSink::Write(const std::string& event)
{
    const bool written = std::fwrite(event.data(), 1, event.size(), stream_) == event.size() &&
                         std::fputc('\n', stream_) != EOF && std::fflush(stream_) == 0;
    healthy_ = healthy_ && written;
}

}  // namespace korvane
