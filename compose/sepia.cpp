// Old-photograph look: every pixel becomes its brightest channel scaled by
// 0.392, 0.588 and 0.784 (blue, green, red).
#include "compose/picture.h"
#include "compose/render.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

struct SepiaColour {
    uint8_t blue, green, red;
};

// The result depends on the brightest channel only, so the 256 possible
// results are worked out once per call.
std::array<SepiaColour, 256> SepiaTable()
{
    std::array<SepiaColour, 256> table{};
    for (int m = 0; m < 256; ++m) {
        table[m].blue = static_cast<uint8_t>(0.392 * m);
        table[m].green = static_cast<uint8_t>(0.588 * m);
        table[m].red = static_cast<uint8_t>(0.784 * m);
    }
    return table;
}

}  // namespace

void ApplySepiaPixels(EditState& state)
{
    if (!HasCompositePicture(state))
        return;
    const std::array<SepiaColour, 256> table = SepiaTable();
    for (size_t i = 0; i < state.compositePixels.size(); i += 3) {
        uint8_t* pixel = state.compositePixels.data() + i;
        const SepiaColour& colour = table[std::max({pixel[0], pixel[1], pixel[2]})];
        pixel[0] = colour.blue;
        pixel[1] = colour.green;
        pixel[2] = colour.red;
    }
}

}  // namespace korvane
