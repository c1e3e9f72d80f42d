// The filter is FreeImage's box filter: when reducing it widens with the
// factor, so each target pixel averages exactly the source area it covers
// (the plain mean for a whole-number factor). It never looks at the display.
#include "picture_io/resample.h"

#include <FreeImage.h>

#include <cstring>

namespace korvane {
namespace {

bool Resample(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
              int targetHeight, int bytesPerPixel)
{
    if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return false;
    const int sourcePitch = sourceWidth * bytesPerPixel;
    const int targetPitch = targetWidth * bytesPerPixel;
    if (sourceWidth == targetWidth && sourceHeight == targetHeight) {
        std::memcpy(target, source, static_cast<size_t>(sourcePitch) * sourceHeight);
        return true;
    }
    // FreeImage only reads the source here; the cast is its API's.
    FIBITMAP* from = FreeImage_ConvertFromRawBits(const_cast<BYTE*>(source), sourceWidth, sourceHeight, sourcePitch,
                                                  8 * bytesPerPixel, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                                  FI_RGBA_BLUE_MASK, FALSE);
    if (from == nullptr)
        return false;
    FIBITMAP* to = FreeImage_Rescale(from, targetWidth, targetHeight, FILTER_BOX);
    FreeImage_Unload(from);
    if (to == nullptr)
        return false;
    FreeImage_ConvertToRawBits(target, to, targetPitch, 8 * bytesPerPixel, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                               FI_RGBA_BLUE_MASK, FALSE);
    FreeImage_Unload(to);
    return true;
}

}  // namespace

bool ResamplePixels(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
                    int targetHeight)
{
    return Resample(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, 3);
}

bool ResamplePixels32(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
                      int targetHeight)
{
    return Resample(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, 4);
}

}  // namespace korvane
