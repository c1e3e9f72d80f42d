/*
 * Checks the sizes and the source's byte count, then has ResamplePixels32 fill a new image,
 * returned only when that succeeds.
 */
#include "picture_io/overlay_image.h"

#include "picture_io/resample.h"

#include <new>

namespace korvane {

std::optional<OverlayImage> ResampleToOverlay(const Bitmap32& bitmap, int64_t width, int64_t height)
{
    // Must come first: the casts to int and size_t below rely on positive, bounded sides.
    if (!IsAcceptableBitmapSize(width, height) || !IsAcceptableBitmapSize(bitmap.width, bitmap.height))
        return std::nullopt;
    // The resampler gets a bare pointer without a length; 2 x 3 pixels must hold exactly 24 bytes.
    if (bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4)
        return std::nullopt;
    OverlayImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    try {
        image.pixels.resize(static_cast<size_t>(width * height * 4));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (!ResamplePixels32(bitmap.pixels.data(), bitmap.width, bitmap.height, image.pixels.data(), image.width,
                          image.height))
        return std::nullopt;
    return image;
}

}  // namespace korvane
