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

// The reached pixels marked on the part of the picture the disc's square
// covers, then read back as runs.
class ReachedPixels {
public:
    ReachedPixels(double centreX, double centreY, int64_t reach, int width, int height)
        : left_(Clamped(std::floor(centreX - static_cast<double>(reach)), width)),
          right_(Clamped(std::ceil(centreX + static_cast<double>(reach)), width)),
          bottom_(Clamped(std::floor(centreY - static_cast<double>(reach)), height)),
          top_(Clamped(std::ceil(centreY + static_cast<double>(reach)), height)),
          reached_(right_ >= left_ && top_ >= bottom_
                       ? static_cast<size_t>(right_ - left_ + 1) * static_cast<size_t>(top_ - bottom_ + 1)
                       : 0)
    {
    }

    bool Covers(int column, int row) const
    {
        return column >= left_ && column <= right_ && row >= bottom_ && row <= top_;
    }

    void Mark(int column, int row) { reached_[Index(column, row)] = 1; }

    DiscPixels Runs() const
    {
        DiscPixels runs;
        if (reached_.empty())
            return runs;
        for (int row = bottom_; row <= top_; ++row) {
            for (int column = left_; column <= right_; ++column) {
                if (!reached_[Index(column, row)])
                    continue;
                const int first = column;
                while (column < right_ && reached_[Index(column + 1, row)])
                    ++column;
                runs.push_back({row, first, column});
            }
        }
        return runs;
    }

private:
    // Into 1 .. size - 1, the columns or rows a ray may write.
    static int Clamped(double value, int size) { return static_cast<int>(std::clamp(value, 1.0, size - 1.0)); }

    size_t Index(int column, int row) const
    {
        return static_cast<size_t>(row - bottom_) * static_cast<size_t>(right_ - left_ + 1) +
               static_cast<size_t>(column - left_);
    }

    int left_, right_, bottom_, top_;
    std::vector<uint8_t> reached_;
};

// Every reached pixel takes the snapshot's pixel `amount` rows below it.
void MoveWheelDisc(const Picture& picture, const std::vector<uint8_t>& snapshot, const DiscPixels& disc, int amount)
{
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * 3;
    const int64_t rowsKept = static_cast<int64_t>(snapshot.size() / rowBytes);
    for (const PixelRun& run : disc) {
        const int64_t sourceRow = int64_t{run.row} - amount;
        if (sourceRow < 0 || sourceRow >= rowsKept)
            continue;
        std::memcpy(picture.At(run.first, run.row),
                    snapshot.data() + static_cast<size_t>(sourceRow) * rowBytes + static_cast<size_t>(run.first) * 3,
                    static_cast<size_t>(run.last - run.first + 1) * 3);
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

std::array<int64_t, 2> DiscReaches(const LoweringParams& lowering)
{
    const int64_t widening = lowering.radius[0] / 3;
    return {int64_t{lowering.radius[0]} + widening, int64_t{lowering.radius[1]} + widening};
}

// 629 rays from the centre, 0.01 radian apart, each as long as the reach;
// only the part of a ray that can meet the picture is walked.
DiscPixels WheelDiscPixels(double centreX, double centreY, int64_t reach, int width, int height)
{
    if (width < 2 || height < 2)
        return {};
    ReachedPixels reached(centreX, centreY, reach, width, height);
    for (const auto [cosine, sine] : CircleSamples()) {
        const RaySpan span = RayInsidePicture(centreX, centreY, cosine, sine, reach, width, height);
        for (int64_t j = span.begin; j < span.end; ++j) {
            // A point truncates into columns 1..W-1 exactly when it lies in
            // [1, W) itself, and likewise for rows.
            const double x = centreX + static_cast<double>(j) * cosine;
            const double y = centreY + static_cast<double>(j) * sine;
            if (!(x >= 1.0 && x < width && y >= 1.0 && y < height))
                continue;
            const int column = static_cast<int>(x);
            const int row = static_cast<int>(y);
            if (reached.Covers(column, row))
                reached.Mark(column, row);
        }
    }
    return reached.Runs();
}

void LowerBody(Picture& picture, const LoweringParams& lowering, const std::array<const DiscPixels*, 2>& discs)
{
    const int amount = lowering.amount;
    if (amount < 0)
        return;
    const std::vector<int64_t> rowsToMove = RowsBelowTheGround(picture, lowering);
    const std::array<int64_t, 2> reach = DiscReaches(lowering);
    // Both moves read only rows below the strip's top and below the discs'
    // tops less the amount: those are all that is kept from before the warp.
    int64_t rowsRead = rowsToMove.empty() ? 0 : *std::max_element(rowsToMove.begin(), rowsToMove.end());
    for (int wheel = 0; wheel < 2; ++wheel)
        rowsRead = std::max(rowsRead, int64_t{lowering.centreY[wheel]} + reach[wheel] + 1 - amount);
    rowsRead = std::max<int64_t>(0, std::min<int64_t>(rowsRead, int64_t{picture.Height()} - amount));
    const size_t rowBytes = static_cast<size_t>(picture.Width()) * 3;
    const std::vector<uint8_t> snapshot(picture.Pixels(), picture.Pixels() + static_cast<size_t>(rowsRead) * rowBytes);
    MoveGroundStrip(picture, rowsToMove, snapshot, amount);
    for (const DiscPixels* disc : discs) {
        if (disc)
            MoveWheelDisc(picture, snapshot, *disc, amount);
    }
}

void LowerBody(Picture& picture, const LoweringParams& lowering)
{
    const std::array<int64_t, 2> reach = DiscReaches(lowering);
    std::array<DiscPixels, 2> discs;
    for (int wheel = 0; wheel < 2; ++wheel)
        discs[wheel] = WheelDiscPixels(lowering.centreX[wheel], lowering.centreY[wheel], reach[wheel],
                                       picture.Width(), picture.Height());
    LowerBody(picture, lowering, {&discs[0], &discs[1]});
}

const DiscPixels& KeptDiscPixels::Of(int wheel, const LoweringParams& lowering, int width, int height)
{
    Kept& kept = kept_[static_cast<size_t>(wheel)];
    const int64_t reach = DiscReaches(lowering)[static_cast<size_t>(wheel)];
    if (!kept.made || kept.centreX != lowering.centreX[wheel] || kept.centreY != lowering.centreY[wheel] ||
        kept.reach != reach || kept.width != width || kept.height != height) {
        kept = {true, lowering.centreX[wheel], lowering.centreY[wheel], reach, width, height,
                WheelDiscPixels(lowering.centreX[wheel], lowering.centreY[wheel], reach, width, height)};
    }
    return kept.pixels;
}

}  // namespace korvane
