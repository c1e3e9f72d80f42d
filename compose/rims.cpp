#include "compose/rims.h"

#include "compose/circle.h"
#include "core/arithmetic.h"
#include "core/rim_sizes.h"
#include "picture_io/bitmap_file.h"
#include "picture_io/overlay_image.h"
#include "resources/builtin.h"

#include <array>
#include <optional>

namespace korvane {
namespace {

std::optional<OverlayImage> SquareOf(const std::optional<Bitmap32>& bitmap, int radius)
{
    if (!bitmap)
        return std::nullopt;
    return ResampleToOverlay(*bitmap, 2 * int64_t{radius}, 2 * int64_t{radius});
}

// Wheel 0 takes the first bitmap of the pair, wheel 1 the second; swapped,
// each takes the other, so the calipers face away from the other wheel.
int BrakeBitmapOf(const EditState& state, int wheel)
{
    const bool first = (wheel == 0) != (state.caliperSwapped != 0);
    return first ? state.brakeBitmapA : state.brakeBitmapB;
}

std::optional<Bitmap32> DecodeBuiltin(int resourceNumber)
{
    const std::span<const uint8_t> file = BuiltinBitmap(resourceNumber);
    return DecodeBitmapMemory(file.data(), file.size());
}

void CopyPixel(uint8_t* target, const uint8_t* source)
{
    target[0] = source[0];
    target[1] = source[1];
    target[2] = source[2];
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

int DiscRadius(const EditState& state, int wheel)
{
    const double confirmedInches = static_cast<double>(ConfirmedInches(state.rimSizeIndex));
    return TruncateToInt(state.brakeDiscDiameter / 50.8 * static_cast<double>(state.savedWheelRadius[wheel]) /
                         (confirmedInches * 0.5));
}

void DrawRimsAndBrakes(EditState& state, const std::string& rimFile)
{
    if (!state.wheelCirclesExist)
        return;
    const std::optional<Bitmap32> rim = DecodeBitmapFile(rimFile);
    if (!rim)
        return;
    std::array<std::optional<OverlayImage>, 2> rims;
    std::array<std::optional<OverlayImage>, 2> discs;
    std::array<int, 2> discRadius{};
    for (int wheel = 0; wheel < 2; ++wheel) {
        discRadius[wheel] = DiscRadius(state, wheel);
        rims[wheel] = SquareOf(rim, state.wheelRadius[wheel]);
        discs[wheel] = SquareOf(DecodeBuiltin(BrakeBitmapOf(state, wheel)), discRadius[wheel]);
    }
    const Picture picture(state);
    for (int wheel = 0; wheel < 2; ++wheel) {
        if (rims[wheel])
            PaintRim(picture, state.wheelX[wheel], state.wheelY[wheel], state.wheelRadius[wheel], *rims[wheel]);
    }
    for (int wheel = 0; wheel < 2; ++wheel) {
        if (discs[wheel])
            PaintDisc(picture, state.wheelX[wheel], state.wheelY[wheel], discRadius[wheel], *discs[wheel]);
    }
}

}  // namespace korvane
