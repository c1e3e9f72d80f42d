// A Hough-transform wheel finder for the photos the first one cannot read:
// a circle transform with the pairing rules of a side view.
#pragma once

#include "detect/wheel_look.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

namespace korvane {

// The transforms of one picture, started on threads of their own when the
// search is made, from copies of what they read: the caller's picture may
// change as soon as the constructor returns. A search dropped unfinished is
// abandoned: nothing waits for the transforms still running.
class HoughSearch {
public:
    // Same picture layout as FindWheels; luma is the picture's
    // (LumaPicture), which gives its size.
    HoughSearch(const uint8_t* source, GreyPicture8 luma);
    ~HoughSearch();
    HoughSearch(HoughSearch&&) noexcept;
    HoughSearch& operator=(HoughSearch&&) noexcept;

    // Same result convention as FindWheels: returns 2 and fills the arrays
    // (left wheel first, y from the bottom, radius at the rim's edge, or at
    // the tyre's when only the transform's own circles pass) when a pair
    // that passes the pair check was found; otherwise returns 0 and leaves
    // them as they were. Past the deadline only the best pair of each
    // setting is tried (after its transform has finished); before it, the
    // same picture always gives the same circles. Call it once.
    int Finish(std::array<int, 2>& wheelX, std::array<int, 2>& wheelY, std::array<int, 2>& wheelRadius,
               std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

private:
    struct Transforms;
    std::unique_ptr<Transforms> transforms_;
};

// A search made and finished at once.
int FindWheelsByHough(const uint8_t* source, int w, int h, std::array<int, 2>& wheelX,
                      std::array<int, 2>& wheelY, std::array<int, 2>& wheelRadius,
                      std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

// Whether this machine has cores enough to run a search beside the finder on
// a picture of w x h without taking any from it.
bool CoresToSpareForHoughSearch(int w, int h);

}  // namespace korvane
