// The 629 directions at which circles are sampled and discs are painted:
// angles 0, 0.01, 0.02, ... accumulated in double precision (the last one
// near 6.28), with the C library's cosine and sine of each.
#pragma once

#include <array>

namespace korvane {

struct CircleSample {
    double cosine = 0.0;
    double sine = 0.0;
};

inline constexpr int circleSampleCount = 629;  // trunc(6.28318530718 / 0.01 + 1)

const std::array<CircleSample, circleSampleCount>& CircleSamples();

}  // namespace korvane
