// A small strict JSON reader for the runner's tests: reading the events back
// proves that every line the runner writes is valid JSON.
#pragma once

#include "core/arithmetic.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::test {

// Parses one JSON text by recursive descent into a tree of JsonValue. ParseJson hands the text to
// a fresh JsonReader, whose ReadDocument reads one value and insists that only space follows it.
// ReadValue picks a reader by the first character, and arrays and objects call ReadValue again for
// what they hold. The readers share one position, which only moves forward, so a refusal anywhere
// makes the whole document fail. In a finished value, type tells which of the other fields was
// filled.
struct JsonValue {
    enum class Type { null, boolean, number, string, array, object } type = Type::null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    bool IsNull() const { return type == Type::null; }
    bool Has(const std::string& key) const { return members.count(key) != 0; }
    // Looking up an absent key throws std::out_of_range, and so does asking a value that is no
    // object, since its members are empty. Call Has first where a key may be missing.
    const JsonValue& operator[](const std::string& key) const { return members.at(key); }
    const JsonValue& operator[](size_t index) const { return items.at(index); }
    // A number beyond int reads as INT_MIN, as a state field never is.
    int Int() const { return TruncateToInt(number); }
};

// Each reader expects at_ on the first character of its piece and leaves it just past the last
// one. After a false return the position and the half-filled value mean nothing, so nobody steps
// back to try another reading.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The whole text as one value; nothing when it is not exactly one.
    std::optional<JsonValue> ReadDocument()
    {
        JsonValue value;
        if (!ReadValue(value))
            return std::nullopt;
        // Space after the value is allowed, but anything else, such as a second object on the same
        // line, makes the result empty.
        SkipSpace();
        if (at_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    void SkipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    bool Literal(std::string_view word)
    {
        // substr cuts the piece short near the end of the text, so a truncated word such as "nul"
        // compares unequal instead of reading past the end. The position moves only on a match,
        // which lets ReadValue try one word after another.
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool ReadValue(JsonValue& value)
    {
        SkipSpace();
        if (at_ >= text_.size())
            return false;
        const char c = text_[at_];
        if (c == '{')
            return ReadObject(value);
        if (c == '[')
            return ReadArray(value);
        if (c == '"') {
            value.type = JsonValue::Type::string;
            return ReadString(value.text);
        }
        if (Literal("null")) {
            value.type = JsonValue::Type::null;
            return true;
        }
        if (Literal("true") || Literal("false")) {
            value.type = JsonValue::Type::boolean;
            // c was taken before Literal moved the position, so it still tells which of the two
            // words matched.
            value.boolean = c == 't';
            return true;
        }
        // Whatever no other branch claimed ends here, stray characters such as ']' or a letter
        // included; ReadNumber refuses them because they do not begin with a digit or a minus
        // sign.
        return ReadNumber(value);
    }

    bool ReadNumber(JsonValue& value)
    {
        const size_t begin = at_;
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        const size_t digits = at_;
        // This gathers any run of number characters without checking their order; the checks below
        // and the count from stod decide whether the run is a number.
        while (at_ < text_.size() && std::string_view("0123456789.eE+-").find(text_[at_]) != std::string_view::npos)
            ++at_;
        // The first character after an optional minus must be a digit, which refuses "-", "+1" and
        // ".5", although stod would take the last two.
        if (at_ == digits || text_[digits] < '0' || text_[digits] > '9')
            return false;
        // No leading zeros before more digits, as JSON wants.
        if (text_[digits] == '0' && at_ > digits + 1 && text_[digits + 1] >= '0' && text_[digits + 1] <= '9')
            return false;
        const std::string number(text_.substr(begin, at_ - begin));
        size_t used = 0;
        // stod throws when the number is out of range for a double, as with 1e999; that counts as
        // a refusal too.
        try {
            value.number = std::stod(number, &used);
        } catch (...) {
            return false;
        }
        value.type = JsonValue::Type::number;
        // stod stops at the first character it cannot use. For "1-2" it reads 1 and sets used to
        // 1, while the run has 3 characters, so the text is refused.
        return used == number.size();
    }

    // Splits a code point into groups of six bits behind a lead byte that tells the length. 0xE9
    // takes the two-byte branch: 0xE9 >> 6 is 3, giving 0xC3, and the low bits 0x29 give 0xA9.
    static void AppendUtf8(std::string& out, uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool ReadHex4(uint32_t& code)
    {
        // All four digits must be there before the loop starts, since it reads without looking at
        // the end again.
        if (at_ + 4 > text_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<uint32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool ReadEscape(std::string& out)
    {
        // ReadString has checked that a character follows the backslash, so this read needs no
        // check of its own.
        const char c = text_[at_++];
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        uint32_t code = 0;
        if (!ReadHex4(code))
            return false;
        // A high surrogate counts only with a low one escaped right after it. D83D then DE97 gives
        // 0x10000 + (0x3D << 10) + 0x297, which is 0x1F697. A low surrogate on its own is refused
        // below.
        if (code >= 0xD800 && code <= 0xDBFF) {
            uint32_t low = 0;
            if (!Literal("\\u") || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
        }
        AppendUtf8(out, code);
        return true;
    }

    bool ReadString(std::string& out)
    {
        ++at_;  // the opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return true;
            // Without the cast, bytes of UTF-8 text would be negative where char is signed and
            // would pass for control characters.
            if (static_cast<uint8_t>(c) < 0x20)
                return false;  // control characters must be escaped
            if (c == '\\') {
                if (at_ >= text_.size() || !ReadEscape(out))
                    return false;
            } else {
                out += c;
            }
        }
        return false;
    }

    bool ReadArray(JsonValue& value)
    {
        value.type = JsonValue::Type::array;
        ++at_;
        SkipSpace();
        // The empty array is handled before the loop because the loop demands a value each time
        // round; that is also why "[1,]" is refused.
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        while (true) {
            JsonValue item;
            if (!ReadValue(item))
                return false;
            value.items.push_back(std::move(item));
            SkipSpace();
            if (at_ >= text_.size())
                return false;
            const char c = text_[at_++];
            if (c == ']')
                return true;
            if (c != ',')
                return false;
        }
    }

    bool ReadObject(JsonValue& value)
    {
        value.type = JsonValue::Type::object;
        ++at_;
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        while (true) {
            SkipSpace();
            std::string key;
            // The quote test comes first because ReadString skips its first character unseen.
            if (at_ >= text_.size() || text_[at_] != '"' || !ReadString(key))
                return false;
            SkipSpace();
            if (at_ >= text_.size() || text_[at_++] != ':')
                return false;
            JsonValue member;
            if (!ReadValue(member))
                return false;
            // A key written twice would hide a fault in the writer.
            if (!value.members.emplace(std::move(key), std::move(member)).second)
                return false;
            SkipSpace();
            if (at_ >= text_.size())
                return false;
            const char c = text_[at_++];
            if (c == '}')
                return true;
            if (c != ',')
                return false;
        }
    }

    // Only a view: the caller's text must outlive the reader. The values returned hold their own
    // copies of strings.
    std::string_view text_;
    size_t at_ = 0;
};

inline std::optional<JsonValue> ParseJson(std::string_view text)
{
    return JsonReader(text).ReadDocument();
}

}  // namespace korvane::test
