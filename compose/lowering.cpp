#include "compose/lowering.h"

#include "core/arithmetic.h"
#include "core/circle_samples.h"
#include "core/ray_span.h"
#include "core/rim_sizes.h"

#include <algorithm>
#include <array>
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

// For each column, how many rows from the bottom lie strictly below the
// ground line; none when the two centres share a column.
std::vector<int64_t> RowsBelowTheGround(const Picture& picture, const LoweringParams& lowering)
{
    const double x0 = lowering.centreX[0];
    const double x1 = lowering.centreX[1];
    if (x0 == x1)
        return {};
    const double ground0 = static_cast<double>(lowering.centreY[0]) - static_cast<double>(lowering.radius[0]);
    const double ground1 = static_cast<double>(lowering.centreY[1]) - static_cast<double>(lowering.radius[1]);
    const double slope = (ground1 - ground0) / (x1 - x0);
    std::vector<int64_t> rows(static_cast<size_t>(picture.Width()));
    for (int x = 0; x < picture.Width(); ++x)
        rows[x] = RowsBelow(ground0 + slope * (static_cast<double>(x) - x0), picture.Height());
    return rows;
}

// Every row strictly below the ground line moves up by `amount`; the rows
// that would land at the top or above are dropped. The line is straight, so
// the columns that move in a row are one run, which narrows from the ends as
// the rows rise.
void MoveGroundStrip(const Picture& picture, const std::vector<int64_t>& rowsToMove, const std::vector<uint8_t>& snapshot,
                     int amount)
{
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * 3;
    int64_t first = 0;
    int64_t last = static_cast<int64_t>(rowsToMove.size()) - 1;
    for (int64_t y = 0; y + amount < picture.Height(); ++y) {
        while (first <= last && rowsToMove[first] <= y)
            ++first;
        while (last >= first && rowsToMove[last] <= y)
            --last;
        if (first > last)
            return;
        std::memcpy(picture.At(first, y + amount), snapshot.data() + static_cast<size_t>(y) * rowBytes + first * 3,
                    static_cast<size_t>(last - first + 1) * 3);
    }
}

// 629 rays from the centre, 0.01 radian apart, each as long as the reach;
// only the part of a ray that can meet the picture is walked.
void MoveWheelDisc(const Picture& picture, const std::vector<uint8_t>& snapshot, double centreX, double centreY,
                   int64_t reach, int amount)
{
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * 3;
    const int64_t rowsKept = static_cast<int64_t>(snapshot.size() / rowBytes);
    const double width = picture.Width();
    const double height = picture.Height();
    for (const auto [cosine, sine] : CircleSamples()) {
        const RaySpan span = RayInsidePicture(centreX, centreY, cosine, sine, reach, picture.Width(), picture.Height());
        for (int64_t j = span.begin; j < span.end; ++j) {
            // A point truncates into columns 1..W-1 exactly when it lies in
            // [1, W) itself, and likewise for rows.
            const double x = centreX + static_cast<double>(j) * cosine;
            const double y = centreY + static_cast<double>(j) * sine;
            if (!(x >= 1.0 && x < width && y >= 1.0 && y < height))
                continue;
            const int column = static_cast<int>(x);
            const int sourceRow = static_cast<int>(y) - amount;
            if (sourceRow < 0 || sourceRow >= rowsKept)
                continue;
            std::memcpy(picture.At(column, static_cast<int>(y)),
                        snapshot.data() + static_cast<size_t>(sourceRow) * rowBytes + static_cast<size_t>(column) * 3,
                        3);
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
    const int amount = lowering.amount;
    if (amount < 0)
        return;
    const std::vector<int64_t> rowsToMove = RowsBelowTheGround(picture, lowering);
    const int64_t widening = lowering.radius[0] / 3;
    const std::array<int64_t, 2> reach = {int64_t{lowering.radius[0]} + widening,
                                          int64_t{lowering.radius[1]} + widening};
    // Both moves read only rows below the strip's top and below the discs'
    // tops less the amount: those are all that is kept from before the warp.
    int64_t rowsRead = rowsToMove.empty() ? 0 : *std::max_element(rowsToMove.begin(), rowsToMove.end());
    for (int wheel = 0; wheel < 2; ++wheel)
        rowsRead = std::max(rowsRead, int64_t{lowering.centreY[wheel]} + reach[wheel] + 1 - amount);
    rowsRead = std::max<int64_t>(0, std::min<int64_t>(rowsRead, int64_t{picture.Height()} - amount));
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * 3;
    const std::vector<uint8_t> snapshot(picture.Pixels(), picture.Pixels() + static_cast<size_t>(rowsRead) * rowBytes);
    MoveGroundStrip(picture, rowsToMove, snapshot, amount);
    for (int wheel = 0; wheel < 2; ++wheel)
        MoveWheelDisc(picture, snapshot, lowering.centreX[wheel], lowering.centreY[wheel], reach[wheel], amount);
}

}  // namespace korvane
