// The product name stamped in the bottom-right corner of every render.
#pragma once

#include "core/edit_state.h"
#include "picture_io/overlay_image.h"

namespace korvane {

// Copies the solid dark pixels of the built-in watermark (blue under 50 and
// no channel at 255) into the bottom-right corner of compositePixels. A
// picture narrower than the watermark gets none.
void DrawWatermark(EditState& state);

// The same with a given mark, right- and bottom-aligned.
void StampWatermark(EditState& state, const OverlayImage& mark);

}  // namespace korvane
