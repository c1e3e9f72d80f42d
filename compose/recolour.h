// Exact-colour replacement, used to tint the sticker.
#pragma once

#include "picture_io/bitmap_file.h"

#include <cstdint>

namespace korvane {

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

constexpr Colour black{0, 0, 0};
constexpr Colour white{255, 255, 255};
constexpr Colour lightGrey{192, 192, 192};

// A 32-bit copy of the bitmap (described as such) in which every pixel whose
// red, green and blue all equal `from` is `to`; every other pixel is
// unchanged.
Bitmap32 RecolourBitmap(const Bitmap32& bitmap, Colour from, Colour to);

}  // namespace korvane
