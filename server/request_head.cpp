#include "server/request_head.h"

#include "server/header_text.h"

namespace korvane {
namespace {

// A request line or a header line, with its CRLF.
constexpr size_t maxLineBytes = 8192;

bool EndsWithCrlf(std::string_view line)
{
    return line.size() >= 2 && line[line.size() - 2] == '\r' && line.back() == '\n';
}

bool IsKnownMethod(std::string_view method)
{
    for (const char* known : {"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"}) {
        if (method == known)
            return true;
    }
    return false;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// METHOD TARGET VERSION followed by CRLF. The line was always read as a C
// string, so a NUL anywhere in it cuts off its CRLF.
bool ParseRequestLine(std::string_view line, RequestHead& head)
{
    if (line.find('\0') != std::string_view::npos || !EndsWithCrlf(line))
        return false;
    const auto parts = SplitTrimmed(line.substr(0, line.size() - 2), ' ');
    if (parts.size() != 3 || !IsKnownMethod(parts[0]) || (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
        return false;
    std::string_view target = parts[1];
    target = target.substr(0, target.find('#'));
    const auto pathAndQuery = SplitTrimmed(target, '?');
    if (pathAndQuery.size() > 2)
        return false;
    head.method = std::string(parts[0]);
    head.path = pathAndQuery.empty() ? std::string() : DecodeUrl(pathAndQuery[0]);
    return true;
}

// "Name: value" without its CRLF; only Host and the two conditions on the
// client's copy matter to the site. A line without a colon or with an empty
// value is ignored.
void TakeHeader(std::string_view line, RequestHead& head)
{
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (value.empty())
        return;
    if (!head.host && EqualIgnoringCase(name, "Host"))
        head.host = DecodeUrl(value);
    else if (EqualIgnoringCase(name, "If-None-Match"))
        head.ifNoneMatch = head.ifNoneMatch ? *head.ifNoneMatch + ", " + std::string(value) : std::string(value);
    else if (!head.ifModifiedSince && EqualIgnoringCase(name, "If-Modified-Since"))
        head.ifModifiedSince = std::string(value);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value of the `count` hex digits at `at`, or -1 when they are not all
// there.
int HexValue(std::string_view text, size_t at, size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// A code point below 0x10000 in UTF-8; nothing for a surrogate.
void AppendUtf8(int code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0xD800 || code >= 0xE000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string DecodeUrl(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            decoded += text[i];
        } else if (text[i + 1] == 'u') {
            const int code = HexValue(text, i + 2, 4);
            if (code < 0) {
                decoded += '%';
            } else {
                AppendUtf8(code, decoded);
                i += 5;
            }
        } else {
            const int byte = HexValue(text, i + 1, 2);
            if (byte < 0) {
                decoded += '%';
            } else {
                decoded += static_cast<char>(byte);
                i += 2;
            }
        }
    }
    return decoded;
}

RequestHeadReader::State RequestHeadReader::Take(std::string_view bytes)
{
    while (state_ == State::Incomplete && !bytes.empty()) {
        const size_t newline = bytes.find('\n');
        const size_t taken = newline == std::string_view::npos ? bytes.size() : newline + 1;
        line_.append(bytes.substr(0, taken));
        received_ += taken;
        bytes.remove_prefix(taken);
        if (newline != std::string_view::npos) {
            state_ = TakeLine(line_);
            line_.clear();
        }
    }
    if (state_ == State::Incomplete && received_ > maxRequestHeadBytes)
        state_ = Refused();
    return state_;
}

RequestHeadReader::State RequestHeadReader::TakeLine(std::string_view line)
{
    if (requestLineSeen_)
        return TakeHeaderLine(line);
    requestLineSeen_ = true;
    // A request line too long is answered only once the head has ended.
    if (line.size() > maxLineBytes) {
        uriTooLong_ = true;
        return State::Incomplete;
    }
    return ParseRequestLine(line, head_) ? State::Incomplete : State::BadRequest;
}

RequestHeadReader::State RequestHeadReader::TakeHeaderLine(std::string_view line)
{
    if (!EndsWithCrlf(line))
        return State::Incomplete;  // skipped
    if (line.size() == 2)
        return uriTooLong_ ? State::UriTooLong : State::Complete;
    if (line.size() > maxLineBytes)
        return Refused();
    TakeHeader(line.substr(0, line.size() - 2), head_);
    return State::Incomplete;
}

// A head that cannot be taken: "URI too long" when its request line is (or,
// still unfinished, already is) too long, else "bad request".
RequestHeadReader::State RequestHeadReader::Refused() const
{
    const bool requestLineTooLong = uriTooLong_ || (!requestLineSeen_ && line_.size() > maxLineBytes);
    return requestLineTooLong ? State::UriTooLong : State::BadRequest;
}

}  // namespace korvane
