// Body lowering: the wheels, their tyres and the ground under the car move up
// by the lowering in pixels, so the body reads as sitting lower.
#pragma once

#include "compose/picture.h"

#include <array>
#include <cstdint>
#include <optional>

namespace korvane {

// The wheel centres as confirmed with the rim size and the current radii
// (which larger rims enlarge); wheel 0 is the left wheel.
struct LoweringParams {
    std::array<uint32_t, 2> centreX{};
    std::array<int, 2> centreY{};
    std::array<int, 2> radius{};
    int amount = 0;  // rows
};

// The lowering of level 1..4 (30 to 60 mm) in pixels, from the left wheel's
// current radius against the confirmed rim size; nothing for another level.
std::optional<int> LoweringAmount(int leftRadius, int rimSizeIndex, int level);

// Moves the ground strip below the line through the lowest points of the
// two wheel circles, then both widened wheel discs, up by the amount,
// reading from a snapshot taken before either move. Nothing for a negative
// amount.
void LowerBody(Picture& picture, const LoweringParams& lowering);

}  // namespace korvane
