// Adding ints as x86-64 does, without undefined behaviour: a sum beyond the
// int range wraps around as 32-bit two's complement. Positions and wheel
// circles that drags, nudges and moves take far beyond the picture follow
// this, as the positions made from unsigned sums already do.
#pragma once

#include <cstdint>

namespace korvane {

constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace korvane
