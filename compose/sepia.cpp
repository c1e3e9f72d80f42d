/*
 * Recolours a picture in place, one three-byte pixel at a time, through a table indexed by the
 * pixel's brightest channel. The table is built at the first use and shared afterwards.
 */
#include "compose/sepia.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

struct SepiaColour {
    uint8_t blue, green, red;
};

// The result depends on the brightest channel only, so the 256 possible
// results are worked out once.
const std::array<SepiaColour, 256>& SepiaTable()
{
    static const std::array<SepiaColour, 256> table = [] {
        std::array<SepiaColour, 256> colours{};
        for (int m = 0; m < 256; ++m) {
            // The casts truncate: m = 255 gives 99.96, 149.94 and 199.92, stored as 99, 149 and
            // 199.
            colours[m].blue = static_cast<uint8_t>(0.392 * m);
            colours[m].green = static_cast<uint8_t>(0.588 * m);
            colours[m].red = static_cast<uint8_t>(0.784 * m);
        }
        return colours;
    }();
    return table;
}

const SepiaColour& SepiaOf(const uint8_t* pixel)
{
    return SepiaTable()[std::max({pixel[0], pixel[1], pixel[2]})];
}

}  // namespace

void SepiaInPlace(Picture& picture)
{
    uint8_t* pixels = picture.Pixels();
    for (size_t i = 0; i < picture.ByteCount(); i += 3) {
        // The reference is into the table, so overwriting the pixel does not disturb it.
        const SepiaColour& colour = SepiaOf(pixels + i);
        pixels[i] = colour.blue;
        pixels[i + 1] = colour.green;
        pixels[i + 2] = colour.red;
    }
}

}  // namespace korvane
