// The product name stamped in the bottom-right corner of every render.
#pragma once

#include "compose/picture.h"
#include "picture_io/overlay_image.h"

namespace korvane {

// Copies the solid dark pixels of the mark (blue under 50 and no channel at
// 255) into the bottom-right corner, right- and bottom-aligned. A picture
// narrower than the mark gets none.
void StampWatermark(Picture& picture, const OverlayImage& mark);

}  // namespace korvane
