// The orientation an EXIF block gives, wherever a format keeps it (a JPEG's
// application segment, a WebP's chunk).
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane {

// The orientation (1 to 8) in the first directory of a TIFF structure, the
// body of every EXIF block: how the stored rows must be turned to stand
// upright. 1, rows as stored, when there is none or it makes no sense.
int OrientationInTiff(const uint8_t* tiff, size_t size);

}  // namespace korvane
