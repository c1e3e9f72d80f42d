// The radius a wheel circle takes when a person changes it: never below 1,
// so a circle can always be grown back and seen, and never past the int
// range. Positions keep wrapping; a radius does not.
#pragma once

#include <algorithm>
#include <climits>

namespace korvane {

inline constexpr int smallestWheelRadius = 1;

// One nudge of `delta` pixels. A radius already at the floor or below it (a
// detection that found nothing leaves 0) is not made smaller.
constexpr int NudgedRadius(int radius, int delta)
{
    if (delta < 0)
        return radius > smallestWheelRadius ? std::max(radius, smallestWheelRadius - delta) + delta : radius;
    return radius > INT_MAX - delta ? INT_MAX : radius + delta;
}

// The radius of a mark whose rim the mouse let go at `distance` from its
// centre, truncated.
inline int RadiusAtDistance(double distance)
{
    if (!(distance < static_cast<double>(INT_MAX)))
        return INT_MAX;
    return std::max(smallestWheelRadius, static_cast<int>(distance));
}

}  // namespace korvane
