// Options written with their value joined by "=" ("--site-root=URL"), as
// most command-line programs take them.
#pragma once

#include <string>
#include <vector>

namespace korvane {

// `arguments` with each "--name=value" whose name is in `namesWithValue`
// made into "--name" and "value". Nothing after "--" is touched: from there
// on every argument is a file's name.
std::vector<std::string> SplitJoinedOptionValues(const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& namesWithValue);

}  // namespace korvane
