/*
 * Trims and splits text without copying it: the returned views point into the caller's characters,
 * which must outlive them.
 */
#include "server/header_text.h"

#include <algorithm>

namespace korvane {
namespace {

bool IsSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpaceOrTab(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpaceOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, char delimiter)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further delimiter the end is the text's size, so start passes it and the loop
        // stops; "a, ,b" gives "a" and "b".
        const size_t end = std::min(text.find(delimiter, start), text.size());
        const std::string_view piece = Trimmed(text.substr(start, end - start));
        if (!piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

}  // namespace korvane
