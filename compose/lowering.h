// Body lowering: the wheels, their tyres and the ground under the car move up
// by the lowering in pixels, so the body reads as sitting lower.
#pragma once

#include "compose/picture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// Each wheel's disc reaches its radius widened by a third of the left
// wheel's radius.
std::array<int64_t, 2> DiscReaches(const LoweringParams& lowering);

// The pixels inside the picture (column 0 and row 0 left out) that the 629
// rays of a disc reach, as runs of columns row by row. They depend only on
// the circle and the picture's size, so a render keeps them while those
// stay: the rays are walked once, not on every render.
struct PixelRun {
    int row = 0;
    int first = 0;
    int last = 0;
};
using DiscPixels = std::vector<PixelRun>;

DiscPixels WheelDiscPixels(double centreX, double centreY, int64_t reach, int width, int height);

// Moves the ground strip below the line through the lowest points of the
// two wheel circles, then both widened wheel discs (`discs`, as
// WheelDiscPixels gives them), up by the amount, reading from a snapshot
// taken before either move. Nothing for a negative amount.
void LowerBody(Picture& picture, const LoweringParams& lowering, const std::array<const DiscPixels*, 2>& discs);
void LowerBody(Picture& picture, const LoweringParams& lowering);

// The discs of the last render, worked out again only when a circle or the
// picture's size changes.
class KeptDiscPixels {
public:
    const DiscPixels& Of(int wheel, const LoweringParams& lowering, int width, int height);

private:
    struct Kept {
        bool made = false;
        uint32_t centreX = 0;
        int centreY = 0;
        int64_t reach = 0;
        int width = 0;
        int height = 0;
        DiscPixels pixels;
    };
    std::array<Kept, 2> kept_;
};

}  // namespace korvane
