// The rim sizes offered by the rim-size question, and the confirmed size.
#pragma once

#include <cstdint>

namespace korvane {

inline constexpr int firstRimSize = 13;
inline constexpr int lastRimSize = 24;
inline constexpr int rimSizeCount = lastRimSize - firstRimSize + 1;

// The size in inches of the question's entry `rimSizeIndex` (0 for 13);
// 64-bit since the index is a field any command path can leave anywhere.
constexpr int64_t ConfirmedInches(int rimSizeIndex)
{
    return int64_t{rimSizeIndex} + firstRimSize;
}

}  // namespace korvane
