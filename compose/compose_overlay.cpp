/*
 * Lays an image over the picture pixel by pixel: the image's box is clipped to the picture first,
 * then each remaining pixel is copied, multiplied in or dropped as the rule decides.
 */
#include "compose/compose_overlay.h"

#include <algorithm>

namespace korvane {
namespace {

void Combine(uint8_t* target, const uint8_t* source, OverlayRule rule)
{
    const int darkest = std::min({source[0], source[1], source[2]});
    // At threshold 100 a source pixel of 90, 200, 200 is copied and 120, 200, 255 multiplies; in
    // white mode at 200, grey 192 fails the test and leaves the target alone.
    const bool copied = rule.whiteMode ? darkest > rule.threshold : darkest <= rule.threshold;
    if (copied) {
        CopyPixel(target, source);
    } else if (!rule.whiteMode) {
        target[0] = static_cast<uint8_t>(target[0] * source[0] / 255);
        target[1] = static_cast<uint8_t>(target[1] * source[1] / 255);
        target[2] = static_cast<uint8_t>(target[2] * source[2] / 255);
    }
}

}  // namespace

void ComposeOverlay(Picture& picture, const OverlayImage& image, Point origin, bool mirrored, OverlayRule rule)
{
    // Only the part of the box inside the picture is visited.
    const int64_t firstColumn = std::max<int64_t>(0, -int64_t{origin.x});
    // The bound is inclusive: a 40-wide image at x 80 in a 100-wide picture visits columns 0 to
    // 19. Without overlap it falls below firstColumn and the loop does not run.
    const int64_t lastColumn = std::min<int64_t>(image.width, int64_t{picture.Width()} - origin.x) - 1;
    const int64_t firstRow = std::max<int64_t>(0, -int64_t{origin.y});
    const int64_t lastRow = std::min<int64_t>(image.height, int64_t{picture.Height()} - origin.y) - 1;
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        for (int64_t column = firstColumn; column <= lastColumn; ++column) {
            const int64_t sourceColumn = mirrored ? image.width - 1 - column : column;
            Combine(picture.At(origin.x + column, origin.y + row),
                    image.PixelAt(static_cast<int>(sourceColumn), static_cast<int>(row)), rule);
        }
    }
}

}  // namespace korvane
