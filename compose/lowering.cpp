#include "compose/lowering.h"

#include "core/arithmetic.h"
#include "core/circle_samples.h"
#include "core/ray_span.h"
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
void MoveGroundStrip(const Picture& picture, const LoweringParams& lowering, const std::vector<uint8_t>& snapshot)
{
    const int amount = lowering.amount;
    const double x0 = lowering.centreX[0];
    const double x1 = lowering.centreX[1];
    if (x0 == x1)
        return;
    const double ground0 = static_cast<double>(lowering.centreY[0]) - static_cast<double>(lowering.radius[0]);
    const double ground1 = static_cast<double>(lowering.centreY[1]) - static_cast<double>(lowering.radius[1]);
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

// 629 rays from the centre, 0.01 radian apart, each as long as the reach;
// only the part of a ray that can meet the picture is walked.
void MoveWheelDisc(const Picture& picture, const std::vector<uint8_t>& snapshot, double centreX, double centreY,
                   int64_t reach, int amount)
{
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * 3;
    for (const auto [cosine, sine] : CircleSamples()) {
        const RaySpan span = RayInsidePicture(centreX, centreY, cosine, sine, reach, picture.Width(), picture.Height());
        for (int64_t j = span.begin; j < span.end; ++j) {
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

std::optional<int> LoweringAmount(int leftRadius, int rimSizeIndex, int level)
{
    if (MultiplierOfLevel(level) == 0)
        return std::nullopt;
    const int64_t numerator = int64_t{leftRadius} * MultiplierOfLevel(level);
    const double confirmedInches = static_cast<double>(ConfirmedInches(rimSizeIndex));
    return TruncateToInt(static_cast<double>(numerator) / (confirmedInches * 25.4));
}

void LowerBody(Picture& picture, const LoweringParams& lowering)
{
    if (lowering.amount < 0)
        return;
    const std::vector<uint8_t> snapshot(picture.Pixels(), picture.Pixels() + picture.ByteCount());
    MoveGroundStrip(picture, lowering, snapshot);
    const int64_t widening = lowering.radius[0] / 3;
    for (int wheel = 0; wheel < 2; ++wheel) {
        MoveWheelDisc(picture, snapshot, lowering.centreX[wheel], lowering.centreY[wheel],
                      int64_t{lowering.radius[wheel]} + widening, lowering.amount);
    }
}

}  // namespace korvane
