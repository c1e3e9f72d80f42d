#include "compose/watermark.h"

#include "compose/picture.h"
#include "picture_io/bitmap_file.h"
#include "picture_io/overlay_image.h"
#include "resources/builtin.h"

namespace korvane {
namespace {

// The white background and the light anti-aliased edges stay transparent.
bool IsSolidText(const uint8_t* pixel)
{
    return pixel[0] < 50 && pixel[1] != 255 && pixel[2] != 255;
}

}  // namespace

void StampWatermark(EditState& state, const OverlayImage& mark)
{
    const Picture picture(state);
    if (picture.Width() < mark.width)
        return;
    const int left = picture.Width() - mark.width;
    for (int row = 0; row < mark.height && row < picture.Height(); ++row) {
        for (int column = 0; column < mark.width; ++column) {
            const uint8_t* pixel = mark.PixelAt(column, row);
            if (!IsSolidText(pixel))
                continue;
            uint8_t* target = picture.At(left + column, row);
            target[0] = pixel[0];
            target[1] = pixel[1];
            target[2] = pixel[2];
        }
    }
}

void DrawWatermark(EditState& state)
{
    const std::span<const uint8_t> file = BuiltinBitmap(watermarkBitmap);
    const std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
    if (!bitmap)
        return;
    const std::optional<OverlayImage> mark = ResampleToOverlay(*bitmap, bitmap->width, bitmap->height);
    if (mark)
        StampWatermark(state, *mark);
}

}  // namespace korvane
