// The product name in dark red on white, for the corner of every picture.
#pragma once

#include "tools/pictures/canvas.h"

#include <optional>
#include <string>

namespace pictures {

constexpr int watermarkWidth = 200;
constexpr int watermarkHeight = 100;

// Nothing when the font cannot be read.
std::optional<Canvas> DrawWatermark(const std::string& fontPath);

}  // namespace pictures
