// The catalogue rim cut to both wheel circles, with a brake disc showing
// through the rim's pure black openings.
#pragma once

#include "compose/picture.h"
#include "picture_io/overlay_image.h"

#include <array>
#include <cstdint>

namespace korvane {

struct WheelCircle {
    int x = 0;
    int y = 0;
    int radius = 0;
};

// Wheel 0 is the left wheel. The rims fill the current circles; each disc
// has its own radius around the same centre.
struct RimParams {
    std::array<WheelCircle, 2> wheels;
    std::array<int, 2> discRadius{};
};

// Disc radius in pixels: the disc diameter in millimetres against the
// confirmed radius and rim size, truncated toward zero.
int DiscRadius(double discDiameter, uint32_t confirmedRadius, int rimSizeIndex);

// The rim stretched to each wheel's square (2R a side) and each brake disc
// to its own (2r a side); nullptr where there is none.
struct RimImages {
    std::array<const OverlayImage*, 2> rims{};
    std::array<const OverlayImage*, 2> discs{};
};

// Draws the rim into both wheel circles, then each wheel's brake disc
// through the exactly black pixels. An image missing or not of its square's
// size is not drawn.
void ComposeRims(Picture& picture, const RimParams& rims, const RimImages& images);

}  // namespace korvane
