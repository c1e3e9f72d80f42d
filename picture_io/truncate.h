// Conversion of a double to int with x86-64's truncating semantics, without
// undefined behaviour: NaN and values outside the int range give INT_MIN.
#pragma once

#include <climits>
#include <cmath>

namespace korvane {

inline int TruncateToInt(double value)
{
    // The bounds are exact in double; anything that truncates into range passes.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace korvane
