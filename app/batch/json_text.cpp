/*
 * Turns C++ values into JSON text. Each member of a JsonObject passes through Raw, which quotes
 * the key with JsonString and appends the value unchecked, so that value must already be JSON.
 * JsonString walks its input from left to right: ASCII is escaped where needed, longer UTF-8
 * sequences are checked and copied whole, and bad bytes are replaced.
 */
#include "app/batch/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace korvane {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence starting at `at`, or 0 when the bytes
// there are no valid sequence (overlong forms and surrogates included).
size_t ValidSequenceLength(std::string_view text, size_t at)
{
    // A plain char may be signed; without the cast, bytes above 0x7F would compare as negative
    // numbers.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate, as ED A0 80 would give U+D800.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before its missing bytes could be
    // read.
    if (at + length > text.size())
        return 0;
    // Only the second byte has a narrowed range; the rest are plain continuations.
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

void AppendEscapedAscii(std::string& out, char c)
{
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    if (static_cast<uint8_t>(c) < 0x20) {
        constexpr char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[(c >> 4) & 0xF];
        out += hex[c & 0xF];
        return;
    }
    out += c;
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    out.reserve(text.size() + 2);
    size_t at = 0;
    while (at < text.size()) {
        if (static_cast<uint8_t>(text[at]) < 0x80) {
            AppendEscapedAscii(out, text[at]);
            ++at;
            continue;
        }
        const size_t length = ValidSequenceLength(text, at);
        if (length == 0) {
            out += replacementCharacter;
            // Skipping one byte only keeps a good character that follows a bad one: C3 41 gives
            // U+FFFD and then "A".
            ++at;
        } else {
            out += text.substr(at, length);
            at += length;
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char digits[64];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json)
{
    if (!members_.empty())
        members_ += ',';
    members_ += JsonString(key);
    members_ += ':';
    members_ += json;
    return *this;
}

}  // namespace korvane
