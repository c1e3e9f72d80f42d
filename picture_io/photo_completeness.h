// Whether a photo or catalogue file holds all the pixel data its header
// announces.
// The decoder fills what a cut-off BMP or PPM lacks with whatever memory
// held and a cut-off JPEG with grey; a download that stopped halfway must be
// refused, not opened as a picture nobody took.
#pragma once

#include "picture_io/photo_decoder.h"

#include <cstddef>
#include <cstdint>

namespace korvane {

// `width` and `height` are the header's; for BMP and PPM they say how many
// bytes the 24-bit rows take.
bool PixelDataComplete(PhotoFormat format, const uint8_t* data, size_t size, int64_t width, int64_t height);

// The same for a BMP of any depth or header version, read from its own
// header: uncompressed rows must all be there, compressed data must be as
// long as the header says, and the rows' offset must lie inside the file.
bool BmpPixelDataComplete(const uint8_t* data, size_t size);

}  // namespace korvane
