// Laying a resampled accessory image over the picture under its layer's
// transparency rule.
#pragma once

#include "compose/picture.h"
#include "core/geometry.h"
#include "picture_io/overlay_image.h"

namespace korvane {

// A pixel whose darkest channel is at or below `threshold` covers the
// picture; a lighter one multiplies it (pure white leaves it unchanged). In
// white mode only pixels with every channel above the threshold are copied
// and the rest is transparent.
struct OverlayRule {
    int threshold = 0;
    bool whiteMode = false;
};

constexpr OverlayRule stickerRule{100, false};
constexpr OverlayRule stickerWhiteRule{200, true};
constexpr OverlayRule flapRule{252, false};
constexpr OverlayRule antennaRule{150, false};

// Puts the image's stored row r on picture row y0 + r (so it lands upside
// down) and its column c on x0 + c, or x0 + width - 1 - c when mirrored.
// Pixels outside the picture are skipped.
void ComposeOverlay(Picture& picture, const OverlayImage& image, Point origin, bool mirrored, OverlayRule rule);

}  // namespace korvane
