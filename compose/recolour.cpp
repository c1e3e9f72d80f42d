/*
 * Swaps one exact colour for another in a copy of a bitmap, leaving the input and each pixel's
 * fourth byte as they were.
 */
#include "compose/recolour.h"

namespace korvane {

Bitmap32 RecolourBitmap(const Bitmap32& bitmap, Colour from, Colour to)
{
    Bitmap32 result = bitmap;
    result.sourceBitsPerPixel = 32;
    result.sourceBytesPerRow = bitmap.width * 4;
    // A trailing group of fewer than four bytes is not touched.
    for (size_t i = 0; i + 3 < result.pixels.size(); i += 4) {
        uint8_t* pixel = result.pixels.data() + i;
        if (pixel[0] == from.blue && pixel[1] == from.green && pixel[2] == from.red) {
            pixel[0] = to.blue;
            pixel[1] = to.green;
            pixel[2] = to.red;
        }
    }
    return result;
}

}  // namespace korvane
