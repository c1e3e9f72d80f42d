#include "compose/lowering.h"

#include "compose/picture.h"
#include "core/arithmetic.h"
#include "core/circle_samples.h"
#include "core/rim_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace korvane {
namespace {

// Twice the lowering in millimetres, since the scale is taken from a radius.
int MultiplierOfLevel(int level)
{
    switch (level) {
    case 1: return 60;
    case 2: return 80;
    case 3: return 100;
    case 4: return 120;
    default: return 0;
    }
}

// The number of rows y (from 0) with y < height, clamped to the picture.
int64_t RowsBelow(double height, int pictureHeight)
{
    if (!(height > 0))
        return 0;
    return static_cast<int64_t>(std::min(std::ceil(height), static_cast<double>(pictureHeight)));
}

// Every row strictly below the ground line moves up by `amount`; the rows
// that would land at the top or above are dropped.
void MoveGroundStrip(const Picture& picture, const EditState& state, const std::vector<uint8_t>& snapshot, int amount)
{
    const double x0 = state.savedWheelX[0];
    const double x1 = state.savedWheelX[1];
    if (x0 == x1)
        return;
    const double ground0 = static_cast<double>(state.savedWheelY[0]) - static_cast<double>(state.wheelRadius[0]);
    const double ground1 = static_cast<double>(state.savedWheelY[1]) - static_cast<double>(state.wheelRadius[1]);
    const double slope = (ground1 - ground0) / (x1 - x0);
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<int64_t> rowsToMove(static_cast<size_t>(width));
    int64_t tallest = 0;
    for (int x = 0; x < width; ++x) {
        rowsToMove[x] = RowsBelow(ground0 + slope * (static_cast<double>(x) - x0), height);
        tallest = std::max(tallest, rowsToMove[x]);
    }
    // Row by row so that both the snapshot and the picture are read in order.
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int64_t y = 0; y < tallest && y + amount < height; ++y) {
        const uint8_t* from = snapshot.data() + static_cast<size_t>(y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            if (y < rowsToMove[x])
                std::memcpy(picture.At(x, y + amount), from + static_cast<size_t>(x) * 3, 3);
        }
    }
}

// 629 rays from the centre, 0.01 radian apart, each as long as the reach.
void MoveWheelDisc(const Picture& picture, const std::vector<uint8_t>& snapshot, double centreX, double centreY,
                   int64_t reach, int amount)
{
    // A ray point further from the centre than every picture corner (plus the
    // truncation) cannot land in the picture; the walk stops there.
    const double farthestX = std::max(std::abs(centreX), std::abs(centreX - picture.Width())) + 4;
    const double farthestY = std::max(std::abs(centreY), std::abs(centreY - picture.Height())) + 4;
    const double farthest = std::sqrt(farthestX * farthestX + farthestY * farthestY);
    const int64_t steps = std::min(reach, static_cast<int64_t>(std::min(farthest, 4.0e9)));
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * 3;
    for (const auto [cosine, sine] : CircleSamples()) {
        for (int64_t j = 0; j < steps; ++j) {
            const int x = TruncateToInt(centreX + static_cast<double>(j) * cosine);
            const int y = TruncateToInt(centreY + static_cast<double>(j) * sine);
            if (x <= 0 || x >= picture.Width() || y <= 0 || y >= picture.Height() || y - amount < 0)
                continue;
            const size_t from = static_cast<size_t>(y - amount) * rowBytes + static_cast<size_t>(x) * 3;
            std::memcpy(picture.At(x, y), snapshot.data() + from, 3);
        }
    }
}

}  // namespace

int LoweringAmount(const EditState& state, int level)
{
    const int64_t numerator = int64_t{state.wheelRadius[0]} * MultiplierOfLevel(level);
    const double confirmedInches = static_cast<double>(ConfirmedInches(state.rimSizeIndex));
    return TruncateToInt(static_cast<double>(numerator) / (confirmedInches * 25.4));
}

void LowerBody(EditState& state, int level)
{
    if (MultiplierOfLevel(level) == 0)
        return;
    state.loweringApplied = 1;
    WarpBody(state, LoweringAmount(state, level));
}

void WarpBody(EditState& state, int amount)
{
    if (amount < 0 || !HasCompositePicture(state))
        return;
    const std::vector<uint8_t> snapshot = state.compositePixels;
    const Picture picture(state);
    MoveGroundStrip(picture, state, snapshot, amount);
    const int64_t widening = state.wheelRadius[0] / 3;
    for (int wheel = 0; wheel < 2; ++wheel) {
        MoveWheelDisc(picture, snapshot, state.savedWheelX[wheel], state.savedWheelY[wheel],
                      int64_t{state.wheelRadius[wheel]} + widening, amount);
    }
}

}  // namespace korvane
