// JSON text for the runner's events: one object a line, built key by key.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace korvane {

// `text` as a quoted JSON string: quotes, backslashes and control characters
// escaped, UTF-8 kept as it is, and any byte that is not valid UTF-8 (file
// names need not be) replaced by U+FFFD so that the line stays valid JSON.
std::string JsonString(std::string_view text);

// A finite number in its shortest exact form; null for NaN and infinities,
// which JSON cannot carry.
std::string JsonNumber(double value);

// Builds one object; members are written in the order they were added.
class JsonObject {
public:
    template <std::integral Number>
    JsonObject& Integer(std::string_view key, Number value)
    {
        return Raw(key, std::to_string(value));
    }
    JsonObject& Real(std::string_view key, double value) { return Raw(key, JsonNumber(value)); }
    JsonObject& String(std::string_view key, std::string_view value) { return Raw(key, JsonString(value)); }
    JsonObject& Boolean(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
    JsonObject& Null(std::string_view key) { return Raw(key, "null"); }
    // `json` is already JSON text: an array or a nested object.
    JsonObject& Raw(std::string_view key, std::string_view json);

    std::string Text() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

// "[first,second]"
template <std::integral First, std::integral Second>
std::string JsonPair(First first, Second second)
{
    return "[" + std::to_string(first) + "," + std::to_string(second) + "]";
}

}  // namespace korvane
