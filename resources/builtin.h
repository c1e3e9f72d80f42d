// The pictures korvane carries inside its executable, by resource number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvane {

constexpr int watermarkBitmap = 130;

// The bytes of a built-in BMP file; empty for an unknown number.
std::span<const uint8_t> BuiltinBitmap(int resourceNumber);

}  // namespace korvane
