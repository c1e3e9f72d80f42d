/*
 * Paints both rims over the wheel circles in a first pass and the brake discs in a second. The
 * order matters: a disc looks for exactly black pixels in the picture as it then stands, so the
 * rims must already be there. An image that fails the size test is left out and the others are
 * still drawn.
 */
#include "compose/rims.h"

#include "compose/circle.h"
#include "core/arithmetic.h"
#include "core/rim_sizes.h"

namespace korvane {
namespace {

bool IsSquareOf(const OverlayImage* image, int radius)
{
    // The painters index the image by radius plus offset, so they rely on this exact size.
    // Doubling in 64 bits keeps a huge radius from overflowing.
    return image && image->width == 2 * int64_t{radius} && image->height == 2 * int64_t{radius};
}

// The rim has no transparent colour: the whole inscribed disc is copied.
void PaintRim(const Picture& picture, int cx, int cy, int radius, const OverlayImage& rim)
{
    ForEachCirclePixel(picture, cx, cy, radius, [&](int64_t dx, int64_t dy, uint8_t* pixel) {
        CopyPixel(pixel, rim.PixelAt(static_cast<int>(radius + dx), static_cast<int>(radius + dy)));
    });
}

// The disc sits behind the spokes: it shows only where the picture is now
// exactly black.
void PaintDisc(const Picture& picture, int cx, int cy, int radius, const OverlayImage& disc)
{
    ForEachCirclePixel(picture, cx, cy, radius, [&](int64_t dx, int64_t dy, uint8_t* pixel) {
        if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0)
            CopyPixel(pixel, disc.PixelAt(static_cast<int>(radius + dx), static_cast<int>(radius + dy)));
    });
}

}  // namespace

int DiscRadius(double discDiameter, uint32_t confirmedRadius, int rimSizeIndex)
{
    const double confirmedInches = static_cast<double>(ConfirmedInches(rimSizeIndex));
    // Dividing by 50.8 turns a diameter in millimetres into a radius in inches. 294 mm with a
    // confirmed radius of 100 and 16 inches gives 5.787 * 100 / 8 = 72.3, so 72.
    return TruncateToInt(discDiameter / 50.8 * static_cast<double>(confirmedRadius) / (confirmedInches * 0.5));
}

void ComposeRims(Picture& picture, const RimParams& rims, const RimImages& images)
{
    for (int wheel = 0; wheel < 2; ++wheel) {
        const WheelCircle& circle = rims.wheels[wheel];
        if (IsSquareOf(images.rims[wheel], circle.radius))
            PaintRim(picture, circle.x, circle.y, circle.radius, *images.rims[wheel]);
    }
    for (int wheel = 0; wheel < 2; ++wheel) {
        const WheelCircle& circle = rims.wheels[wheel];
        if (IsSquareOf(images.discs[wheel], rims.discRadius[wheel]))
            PaintDisc(picture, circle.x, circle.y, rims.discRadius[wheel], *images.discs[wheel]);
    }
}

}  // namespace korvane
