// Where two wheels usually are in a side photo: the start for a person who
// places the wheel circles by hand when detection found none or the wrong ones.
#pragma once

#include <array>

namespace korvane {

struct WheelCircles {
    std::array<int, 2> x{};
    std::array<int, 2> y{};  // from the bottom row
    std::array<int, 2> radius{};
};

// Centres at one fifth and four fifths of the width, a quarter of the height
// from the bottom; radius a fourteenth of the width, never below 1.
WheelCircles HandPlacedWheels(int width, int height);

}  // namespace korvane
