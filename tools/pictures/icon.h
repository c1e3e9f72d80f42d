// The program icon: a wheel with its rim, brake disc and red caliper.
#pragma once

#include "tools/pictures/canvas.h"

#include <string>

namespace pictures {

constexpr int iconSize = 256;

// The sizes an icon theme looks for besides iconSize, which the window uses.
constexpr int smallerIconSizes[] = {16, 24, 32, 48, 64, 128};

// The same drawing as a bitmap of size x size pixels (transparent around the
// tyre) and as SVG.
Canvas DrawIcon(int size = iconSize);
std::string IconSvg();

}  // namespace pictures
