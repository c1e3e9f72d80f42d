// The part of a ray that can land in a picture. Wheel circles may sit
// anywhere in the int range with any radius; a walk along a ray from such a
// centre visits only this part, so its cost is bounded by the picture.
#pragma once

#include <cstdint>

namespace korvane {

// Distances i from begin to end - 1.
struct RaySpan {
    int64_t begin = 0;
    int64_t end = 0;
};

// The distances i in [0, length) at which the point (x, y) + i * (cosine,
// sine) can truncate to a column in [1, width) and a row in [1, height): a
// margin wider than any rounding, so a walker that still tests each point
// paints exactly what the whole ray would. Empty when the ray misses.
RaySpan RayInsidePicture(double x, double y, double cosine, double sine, int64_t length, int width, int height);

}  // namespace korvane
