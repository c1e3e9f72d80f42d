// The head of one HTTP/1.x request (request line and header lines), read as
// the bytes arrive. The rules are the ones the site server has always
// applied, so every client gets the answer it got before: lines that do not
// end in CRLF are skipped, a request line over 8192 bytes is "URI too long",
// a header line over 8192 bytes or a request line that is not exactly
// METHOD TARGET HTTP/1.0|1.1 is "bad request". The body, if any, is never
// read: the answer does not depend on it and the connection closes after it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The longest request head held; past it the request is refused. Far above
// anything a browser or the downloader sends to the site.
constexpr size_t maxRequestHeadBytes = 64 * 1024;

struct RequestHead {
    std::string method;
    // The target's path, percent-decoded, without its query and fragment.
    std::string path;
    // The first Host header with a value, percent-decoded.
    std::optional<std::string> host;
    // The tags of every If-None-Match header, as sent, joined by ", " as
    // repeated list headers combine.
    std::optional<std::string> ifNoneMatch;
    // The first If-Modified-Since header with a value, as sent.
    std::optional<std::string> ifModifiedSince;
};

class RequestHeadReader {
public:
    enum class State {
        Incomplete,  // more bytes are needed
        Complete,    // Head() holds the request
        BadRequest,  // answer 400
        UriTooLong,  // answer 414
    };

    // Takes the next bytes received from the client; where the head stands.
    // Once it is no longer Incomplete, further bytes change nothing.
    State Take(std::string_view bytes);

    const RequestHead& Head() const { return head_; }

private:
    State TakeLine(std::string_view line);
    State TakeHeaderLine(std::string_view line);
    State Refused() const;

    State state_ = State::Incomplete;
    std::string line_;  // the line being received, up to its '\n'
    size_t received_ = 0;
    bool requestLineSeen_ = false;
    bool uriTooLong_ = false;
    RequestHead head_;
};

// Percent-decoding as the server has always done it: "%XX" is a byte,
// "%uXXXX" a character in UTF-8 (nothing for a surrogate), and a '%' that
// starts neither stays as it is.
std::string DecodeUrl(std::string_view text);

}  // namespace korvane
