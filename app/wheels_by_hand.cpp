/*
 * Derives two equal, level circles from the picture's size alone.
 */
#include "app/wheels_by_hand.h"

#include <algorithm>

namespace korvane {

WheelCircles HandPlacedWheels(int width, int height)
{
    WheelCircles circles;
    const int radius = std::max(1, width / 14);
    // Multiplied in 64 bits, so a very large width cannot overflow.
    circles.x = {width / 5, static_cast<int>(4LL * width / 5)};
    circles.y = {height / 4, height / 4};
    circles.radius = {radius, radius};
    return circles;
}

}  // namespace korvane
