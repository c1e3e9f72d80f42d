// The pictures korvane carries inside its executable, by resource number.
// They are drawn by tools/pictures and stored upside down, since the
// compositing lays every image's first stored row on the lowest picture row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvane {

// 200 x 100, 24-bit: the product name in dark red on white.
constexpr int watermarkBitmap = 130;

// Brake discs, 165 x 146 on pure black, in pairs: the first with its
// caliper on the right-hand side, the second on the left. The black pair is
// 8-bit with a grey palette, the others 24-bit.
constexpr int brakeRedFirst = 133;
constexpr int brakeRedSecond = 135;
constexpr int brakeYellowFirst = 138;
constexpr int brakeYellowSecond = 140;
constexpr int brakeBlueFirst = 141;
constexpr int brakeBlueSecond = 142;
constexpr int brakeBlackFirst = 143;
constexpr int brakeBlackSecond = 144;

// The bytes of a built-in BMP file; empty for an unknown number.
std::span<const uint8_t> BuiltinBitmap(int resourceNumber);

}  // namespace korvane
