// The wheel marks: each circle shown as a disc tinted towards the canvas red.
#pragma once

#include <array>
#include <cstdint>

namespace korvane {

// Reads source, writes marked (both w * h 24-bit pictures). Pixels are
// computed from source only; column 0, row 0 and anything outside are never
// painted; a radius of 0 or less gives no mark.
void PaintWheelDiscs(const uint8_t* source, uint8_t* marked, const std::array<int, 2>& wheelX,
                     const std::array<int, 2>& wheelY, const std::array<int, 2>& wheelRadius, int w, int h);

}  // namespace korvane
