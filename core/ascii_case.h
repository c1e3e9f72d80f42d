// Letter case of plain ASCII, whatever the locale. The C library's tolower
// follows the locale the toolkit sets from the environment, and in Turkish
// "I" is not the capital of "i": a photo named IMG_0001.HEIC would not end
// in ".heic".
#pragma once

#include <string>
#include <string_view>

namespace korvane {

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLowerCase(std::string text)
{
    for (char& c : text)
        c = AsciiLower(c);
    return text;
}

// True when `text` begins with `lowerPrefix` (given in lower case), in any case.
constexpr bool StartsWithAnyCase(std::string_view text, std::string_view lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (AsciiLower(text[i]) != lowerPrefix[i])
            return false;
    return true;
}

// True when `text` ends in `lowerEnd` (given in lower case), in any case:
// ".JPG" is a ".jpg".
constexpr bool EndsWithAnyCase(std::string_view text, std::string_view lowerEnd)
{
    return text.size() >= lowerEnd.size() && StartsWithAnyCase(text.substr(text.size() - lowerEnd.size()), lowerEnd);
}

}  // namespace korvane
