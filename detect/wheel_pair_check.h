// Whether two circles are plausibly the two wheels of a car seen from the
// side. A finder's pair that fails this is a plainly wrong result.
#pragma once

#include "detect/wheel_look.h"

#include <array>

namespace korvane {

// Left wheel first, y from the bottom row, as the finders give them.
struct WheelCircles {
    std::array<int, 2> x{};
    std::array<int, 2> y{};
    std::array<int, 2> radius{};
};

// The rules of a side view: similar radii, centres at a similar height, far
// enough apart, in the lower part of the picture, each circle looking like a
// wheel (an edge of rim and tyre all round its centre), the two alike, and
// the wheels round rather than the upright ellipses of a slanted view.
bool IsPlausibleWheelPair(const GreyPicture8& grey, const WheelCircles& circles);

}  // namespace korvane
