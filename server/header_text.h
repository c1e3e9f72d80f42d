// Values of a request's head as HTTP writes them: padded with spaces and
// tabs, lists of pieces between delimiters.
#pragma once

#include <string_view>
#include <vector>

namespace korvane {

// `text` without its leading and trailing spaces and tabs.
std::string_view Trimmed(std::string_view text);

// The pieces of `text` between `delimiter`s, each without its leading and
// trailing spaces and tabs; pieces left empty are dropped.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char delimiter);

}  // namespace korvane
