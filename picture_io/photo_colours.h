// The colours a photo's pixels are given in, and their conversion to sRGB,
// the colours the working picture, the screen and the saved files are in.
// Phones take their photos in Display P3, cameras often in Adobe RGB: shown
// as they are, their colours come out dull and shifted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane {

// The largest colour profile taken from a photo. Those of phones and
// cameras take a few kilobytes; a larger one is ignored.
constexpr size_t maxColourProfileBytes = size_t{4} << 20;

// What the file says of its colours: an embedded ICC profile, Display P3
// named by a HEIC's colour box, or Adobe RGB named by a camera's EXIF block.
// None: sRGB, as every photo without a word about its colours is taken to
// be.
struct PhotoColours {
    std::vector<uint8_t> iccProfile;
    bool displayP3 = false;
    bool adobeRgb = false;
};

// Turns 24-bit blue-green-red pixels in `colours` into sRGB, in place, and
// says whether any was changed. They are left exactly as they are when the
// colours are sRGB already (a profile that would move no colour by more
// than one level, as every sRGB profile does), and when the profile is not
// one of colour (grey, CMYK), cannot be read, or would take more than it
// is worth: the picture itself is still good.
bool ConvertToSrgb(std::vector<uint8_t>& bgr, const PhotoColours& colours);

}  // namespace korvane
