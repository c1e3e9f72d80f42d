// The pixels of a wheel circle: every (dx, dy) with dx and dy from -R to
// R - 1 and dx^2 + dy^2 <= R^2, the boundary included.
#pragma once

#include "compose/picture.h"

#include <algorithm>
#include <cstdint>

namespace korvane {

// Calls visit(dx, dy, pixel) for the circle's pixels around (cx, cy) that lie
// inside the picture, row by row. Offsets whose pixel falls outside are left
// out of the loop bounds instead of being tested one by one.
template <class Visit>
void ForEachCirclePixel(const Picture& picture, int64_t cx, int64_t cy, int64_t radius, Visit visit)
{
    const int64_t firstDy = std::max(-radius, -cy);
    const int64_t lastDy = std::min(radius - 1, picture.Height() - 1 - cy);
    const int64_t firstDx = std::max(-radius, -cx);
    const int64_t lastDx = std::min(radius - 1, picture.Width() - 1 - cx);
    const int64_t radiusSquared = radius * radius;
    for (int64_t dy = firstDy; dy <= lastDy; ++dy) {
        for (int64_t dx = firstDx; dx <= lastDx; ++dx) {
            if (dx * dx + dy * dy <= radiusSquared)
                visit(dx, dy, picture.At(cx + dx, cy + dy));
        }
    }
}

}  // namespace korvane
