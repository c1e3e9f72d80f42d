#include "app/overlay_commands.h"

#include "core/arithmetic.h"
#include "core/rim_sizes.h"
#include "picture_io/bitmap_file.h"

#include <algorithm>
#include <climits>

namespace korvane {

namespace {

uint32_t HeightFollowing(const BitmapDescription& bitmap, uint32_t width)
{
    return static_cast<uint32_t>(bitmap.height) * width / static_cast<uint32_t>(bitmap.width);
}

// The widest box of this bitmap's aspect that can still be resampled and
// drawn; a wider one would vanish from the picture while its layer is on.
uint32_t WidestDrawableWidth(const BitmapDescription& bitmap)
{
    uint32_t drawable = 1;
    uint32_t tooWide = maxOverlayWidth + 1;
    while (tooWide - drawable > 1) {
        const uint32_t width = drawable + (tooWide - drawable) / 2;
        (IsAcceptableBitmapSize(width, HeightFollowing(bitmap, width)) ? drawable : tooWide) = width;
    }
    return drawable;
}

}  // namespace

void ResizeOverlay(OverlayFields overlay, int delta)
{
    const int64_t wanted = int64_t{overlay.size.width} + delta;
    uint32_t width = static_cast<uint32_t>(std::clamp<int64_t>(wanted, minOverlayWidth, maxOverlayWidth));
    // A box already narrower than the minimum is not widened by "smaller".
    if (delta < 0 && overlay.size.width < minOverlayWidth)
        width = overlay.size.width;
    // Descriptions come from decoded bitmaps, which are of drawable sizes.
    if (IsAcceptableBitmapSize(overlay.bitmap.width, overlay.bitmap.height))
        width = std::min(width, WidestDrawableWidth(overlay.bitmap));
    overlay.size.width = width;
    if (overlay.bitmap.width != 0)
        overlay.size.height = HeightFollowing(overlay.bitmap, width);
}

// Picture positions come from unsigned sums of the confirmed circles and are
// stored as the int they wrap to.
static int Wrapped(uint32_t value)
{
    return static_cast<int>(value);
}

void MirrorSticker(EditState& state)
{
    state.stickerMirrored = !state.stickerMirrored;
    state.stickerPos.x =
        Wrapped(state.savedWheelX[1] - 2 * state.savedWheelRadius[1] - state.stickerSize.width);
    state.stickerPos.y = Wrapped(static_cast<uint32_t>(state.savedWheelY[1]) + state.savedWheelRadius[1]);
}

void MirrorFlap(EditState& state)
{
    state.flapMirrored = !state.flapMirrored;
    state.flapPos.x = Wrapped(state.savedWheelX[1] + state.savedWheelRadius[1]);
    state.flapPos.y = Wrapped(static_cast<uint32_t>(state.savedWheelY[1]) + state.savedWheelRadius[1]);
}

static Point AntennaPosition(const EditState& state)
{
    return {Wrapped((state.savedWheelX[0] + state.savedWheelX[1]) / 2),
            Wrapped(static_cast<uint32_t>(state.savedWheelY[0]) + 4 * state.savedWheelRadius[0])};
}

void MirrorAntenna(EditState& state)
{
    state.antennaMirrored = !state.antennaMirrored;
    state.antennaPos = AntennaPosition(state);
}

void SwitchOverlayOn(OverlayFields overlay, Point defaultPosition)
{
    if (!overlay.on)
        overlay.pos = defaultPosition;
    overlay.adjusted = 0;
    overlay.on = 1;
}

Point DefaultPosition(const EditState& state, CatalogueKind kind)
{
    const uint32_t x = state.savedWheelX[0];
    const uint32_t y = static_cast<uint32_t>(state.savedWheelY[0]);
    const uint32_t radius = state.savedWheelRadius[0];
    switch (kind) {
    case CatalogueKind::sticker: return {Wrapped(x + 2 * radius), Wrapped(y + radius)};
    case CatalogueKind::flap:
        return {Wrapped(x - radius), Wrapped(y + static_cast<uint32_t>(TruncateToInt(1.5 * radius)))};
    case CatalogueKind::antenna: return AntennaPosition(state);
    case CatalogueKind::rims: break;
    }
    return {};
}

void EnlargeRims(EditState& state, int inches)
{
    const int64_t confirmedInches = ConfirmedInches(state.rimSizeIndex);
    const int64_t largerInches = confirmedInches + inches;
    // No confirmed size to scale from; keep the circles as they are.
    if (confirmedInches <= 0 || largerInches < 0 || largerInches > INT_MAX)
        return;
    state.rimSizeInches = static_cast<int>(largerInches);
    // Before detection there are no circles to enlarge; the size still counts.
    if (state.wheelCirclesExist) {
        for (int wheel = 0; wheel < 2; ++wheel) {
            const int64_t radius = int64_t{state.savedWheelRadius[wheel]} * largerInches / confirmedInches;
            state.wheelRadius[wheel] = radius > INT_MAX ? INT_MAX : static_cast<int>(radius);
        }
    }
    state.activeLayer = layerRims;
}

void ChooseLowering(EditState& state, int level)
{
    state.activeLayer = layerLowering;
    state.loweringOn = 1;
    state.loweringLevel = level;
}

}  // namespace korvane
