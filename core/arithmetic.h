// Integer arithmetic as x86-64 does it, without undefined behaviour.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace korvane {

// A double to int with x86-64's truncating conversion: NaN and values
// outside the int range give INT_MIN.
inline int TruncateToInt(double value)
{
    // The bounds are exact in double; anything that truncates into range passes.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

// A sum beyond the int range wraps around as 32-bit two's complement.
// Positions and wheel circles that drags, nudges and moves take far beyond
// the picture follow this, as the positions made from unsigned sums do.
constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace korvane
