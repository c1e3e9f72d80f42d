// File endings compared as people type them: ".JPG" is a ".jpg".
#pragma once

#include <cctype>
#include <string>

namespace korvane {

// True when `text` ends in `lowerEnd` (given in lower case), in any case.
inline bool EndsWithAnyCase(const std::string& text, const std::string& lowerEnd)
{
    if (text.size() < lowerEnd.size())
        return false;
    const size_t start = text.size() - lowerEnd.size();
    for (size_t i = 0; i < lowerEnd.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[start + i])) != lowerEnd[i])
            return false;
    return true;
}

}  // namespace korvane
