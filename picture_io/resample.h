// Area-averaging resize shared by photo loading and the compositing layers,
// so that a photo and a catalogue image are reduced by the same filter.
#pragma once

#include <cstdint>

namespace korvane {

// Resize a 24-bit blue-green-red picture without row padding (rows in any
// order; the order is kept). Every target pixel is the weighted mean of the
// source pixels it covers. `target` holds targetWidth * targetHeight * 3 bytes.
// Returns false when the sizes are not positive or memory runs out.
bool ResamplePixels(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
                    int targetHeight);

// The same filter on 4-byte pixels (blue, green, red, unused).
bool ResamplePixels32(const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* target, int targetWidth,
                      int targetHeight);

}  // namespace korvane
