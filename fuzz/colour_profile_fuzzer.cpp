// Any bytes as a photo's ICC colour profile, applied to a small picture of
// every colour: Little CMS's reading of the profile and its transform, the
// budget of its memory and the test that a profile is sRGB. Besides not
// crashing, the picture must keep its size, and stay as it was when the
// conversion says it changed nothing.
#include "picture_io/photo_colours.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvane;
    std::vector<uint8_t> pixels(3 * 4096);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 37 + i / 3);
    const std::vector<uint8_t> original = pixels;
    const bool changed = ConvertToSrgb(pixels, PhotoColours{std::vector<uint8_t>(data, data + size), false});
    if (pixels.size() != original.size() || (!changed && pixels != original))
        std::abort();
    return 0;
}
