// A Hough-transform wheel finder for the photos the first one cannot read:
// a circle transform with the pairing rules of a side view.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace korvane {

// Same picture layout and result convention as FindWheels: returns 2 and
// fills the arrays (left wheel first, y from the bottom, radius at the rim's
// edge, or at the tyre's when only the transform's own circles pass) when a pair that passes the pair check was found; otherwise returns
// 0 and leaves them as they were. Past the deadline only the best pair of
// each setting is tried (the transforms already running finish first);
// before it, the same picture always gives the same circles.
int FindWheelsByHough(const uint8_t* source, int w, int h, std::array<int, 2>& wheelX,
                      std::array<int, 2>& wheelY, std::array<int, 2>& wheelRadius,
                      std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

}  // namespace korvane
