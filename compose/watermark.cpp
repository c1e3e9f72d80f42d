/*
 * Copies the dark text pixels of a mark onto a picture's bottom-right corner and leaves the other
 * pixels as they were.
 */
#include "compose/watermark.h"

namespace korvane {
namespace {

// The white background and the light anti-aliased edges stay transparent.
bool IsSolidText(const uint8_t* pixel)
{
    return pixel[0] < 50 && pixel[1] != 255 && pixel[2] != 255;
}

}  // namespace

void StampWatermark(Picture& picture, const OverlayImage& mark)
{
    if (picture.Width() < mark.width)
        return;
    const int left = picture.Width() - mark.width;
    // Row 0 is the bottom row, so a picture lower than the mark loses the mark's top rows.
    for (int row = 0; row < mark.height && row < picture.Height(); ++row) {
        for (int column = 0; column < mark.width; ++column) {
            const uint8_t* pixel = mark.PixelAt(column, row);
            if (!IsSolidText(pixel))
                continue;
            CopyPixel(picture.At(left + column, row), pixel);
        }
    }
}

}  // namespace korvane
