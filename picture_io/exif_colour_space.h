// The colour space a camera names in its EXIF block when it embeds no
// profile. Set to Adobe RGB, many cameras write no profile at all and say
// so only there, by the design rule for camera files: the colour space
// "uncalibrated" with the interoperability index "R03". Shown as sRGB, such
// a photo looks dull.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane {

// True when the TIFF structure of an EXIF block names Adobe RGB: colour
// space 0xFFFF with interoperability index "R03", or the colour space 2
// some cameras write for it.
bool NamesAdobeRgbInTiff(const uint8_t* tiff, size_t size);

}  // namespace korvane
