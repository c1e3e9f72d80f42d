// The program icon: a wheel with its rim, brake disc and red caliper.
#pragma once

#include "tools/pictures/canvas.h"

#include <string>

namespace pictures {

constexpr int iconSize = 256;

// The same drawing as a bitmap (transparent around the tyre) and as SVG.
Canvas DrawIcon();
std::string IconSvg();

}  // namespace pictures
