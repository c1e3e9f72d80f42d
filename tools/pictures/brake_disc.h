// A drilled brake disc seen face-on with its caliper, on pure black.
#pragma once

#include "tools/pictures/canvas.h"

namespace pictures {

constexpr int brakeDiscWidth = 165;
constexpr int brakeDiscHeight = 146;

enum class CaliperSide { right, left };

// The disc is drawn as an ellipse filling the picture, so that it is round
// once the picture is squeezed into the square of the wheel.
Canvas DrawBrakeDisc(Rgba caliperColour, CaliperSide side);

}  // namespace pictures
