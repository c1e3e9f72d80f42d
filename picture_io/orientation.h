// Turning a decoded picture upright as its EXIF orientation says: the
// eight ways the stored rows may lie (as stored, mirrored, turned a half or
// a quarter, or along a diagonal).
#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// Orientations 5 to 8 lie on their side: width and height trade places.
bool SwapsSides(int orientation);

// The picture upright. `pixels` is 24-bit blue-green-red, bottom row first,
// rows of width * 3 bytes, as are the result's (of the swapped size for 5
// to 8). Orientation 1, or any value outside 1 to 8, returns the pixels as
// they are.
std::vector<uint8_t> TurnUpright(std::vector<uint8_t> pixels, int width, int height, int orientation);

}  // namespace korvane
