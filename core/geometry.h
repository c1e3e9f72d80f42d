// Points, sizes and rectangles shared by the picture, the canvas and the
// window, in picture pixels (y from the bottom row) or client pixels.
#pragma once

#include <cstdint>

namespace korvane {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Drawn overlay size; unsigned as the height follows the width in unsigned
// 32-bit arithmetic.
struct OverlaySize {
    uint32_t width = 0;
    uint32_t height = 0;
    bool operator==(const OverlaySize&) const = default;
};

}  // namespace korvane
