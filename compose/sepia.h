// Old-photograph look: every pixel becomes its brightest channel scaled by
// 0.392, 0.588 and 0.784 (blue, green, red), truncated.
#pragma once

#include "compose/picture.h"

namespace korvane {

void SepiaInPlace(Picture& picture);

}  // namespace korvane
