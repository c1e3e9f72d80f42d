// Smoothing, derivatives and non-maximum suppression of the edge detector.
// The work is done a row at a time on rows padded with their wrapped-around
// neighbours, so no tap needs a modulo; every value is the one the plain
// per-pixel formulas give, computed in the same order.
#include "detect/edge_detector.h"

#include "detect/edge_workspace.h"
#include "core/parallel_runs.h"
#include "detect/vector_clones.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane {
namespace {

int Wrap(int index, int size)
{
    const int r = index % size;
    return r < 0 ? r + size : r;
}

// padded[pad + j] = row[j mod w] for -pad <= j < w + pad.
template <typename Value>
void PadRow(const Value* row, int w, int pad, std::vector<float>& padded)
{
    for (int j = 0; j < w; ++j)
        padded[pad + j] = static_cast<float>(row[j]);
    for (int t = 1; t <= pad; ++t) {
        padded[pad - t] = static_cast<float>(row[Wrap(-t, w)]);
        padded[pad + w - 1 + t] = static_cast<float>(row[Wrap(w - 1 + t, w)]);
    }
}

// One row of SX from its padded grey row (centre at padded[pad]). The two
// products of a tap share their mask value and hold whole numbers below 256,
// so m * p1 + m * p2 is exactly m * (p1 + p2) in double.
KORVANE_VECTOR_CLONES void SmoothAlongRow(const float* __restrict centre, const EdgeMasks& masks, int w,
                                          float* __restrict out)
{
    const double m0 = masks.smoothMask[0];
    for (int j = 0; j < w; ++j)
        out[j] = static_cast<float>(m0 * centre[j]);
    for (int k = 1; k < masks.taps; ++k) {
        const double mk = masks.smoothMask[k];
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(out[j] + mk * (centre[j + k] + centre[j - k]));
    }
}

// One row of DX from its padded SX row.
KORVANE_VECTOR_CLONES void DeriveAlongRow(const float* __restrict centre, const EdgeMasks& masks, int w,
                                          float* __restrict out)
{
    for (int j = 0; j < w; ++j)
        out[j] = 0.0f;
    for (int k = 1; k < masks.taps; ++k) {
        const double sk = masks.slopeMask[k];
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(out[j] + (sk * centre[j - k] - sk * centre[j + k]));
    }
}

// One row of DX from its grey row.
void RowDerivative(const uint8_t* greyRow, const EdgeMasks& masks, int w, EdgeWorkspace::RunRows& rows, float* out)
{
    const int pad = masks.taps > 0 ? masks.taps - 1 : 0;
    PadRow(greyRow, w, pad, rows.paddedGrey);
    SmoothAlongRow(rows.paddedGrey.data() + pad, masks, w, rows.smoothed.data());
    PadRow(rows.smoothed.data(), w, pad, rows.paddedSmoothed);
    DeriveAlongRow(rows.paddedSmoothed.data() + pad, masks, w, out);
}

// One row of SY (the same exact pairing of products as along rows).
KORVANE_VECTOR_CLONES void SmoothAlongColumn(const uint8_t* grey, const EdgeMasks& masks, int w, int h, int i,
                                             float* __restrict out)
{
    const double m0 = masks.smoothMask[0];
    const uint8_t* row = grey + static_cast<size_t>(i) * w;
    for (int j = 0; j < w; ++j)
        out[j] = static_cast<float>(m0 * row[j]);
    for (int k = 1; k < masks.taps; ++k) {
        const double mk = masks.smoothMask[k];
        const uint8_t* __restrict above = grey + static_cast<size_t>(Wrap(i + k, h)) * w;
        const uint8_t* __restrict below = grey + static_cast<size_t>(Wrap(i - k, h)) * w;
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(out[j] + mk * (above[j] + below[j]));
    }
}

// One row of DY from the SY rows k below and above it, k = 1 .. taps - 1.
KORVANE_VECTOR_CLONES void DeriveAlongColumn(const float* const* below, const float* const* above,
                                             const EdgeMasks& masks, int w, float* __restrict out)
{
    for (int j = 0; j < w; ++j)
        out[j] = 0.0f;
    for (int k = 1; k < masks.taps; ++k) {
        const double sk = masks.slopeMask[k];
        const float* __restrict rowBelow = below[k];
        const float* __restrict rowAbove = above[k];
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(out[j] + (sk * rowBelow[j] - sk * rowAbove[j]));
    }
}

// Norms. A norm is finite and far below 2^31 / 40 (the masks sum to less
// than 1), so 40 times it converts to int in range.
KORVANE_VECTOR_CLONES void NormRow(const float* __restrict xRow, const float* __restrict yRow,
                                   float* __restrict norm, int w)
{
    for (int j = 0; j < w; ++j)
        norm[j] = GradientNorm(xRow[j], yRow[j]);
}

// The low eight bits of the unsuppressed magnitude, which only the
// outermost frame keeps.
uint8_t UnsuppressedLowBits(float norm)
{
    return static_cast<uint8_t>(static_cast<int>(40.0 * norm));
}

// One interior row of non-maximum suppression. Both neighbour choices are
// loaded and the right ones selected, so the row has no branches to guess;
// results go to whole ints, which keeps the vectorised loop narrow.
KORVANE_VECTOR_CLONES void SuppressRow(const float* __restrict xRow, const float* __restrict yRow,
                                       const float* __restrict below, const float* __restrict centre,
                                       const float* __restrict above, int32_t* __restrict out, int w)
{
    for (int j = 1; j < w - 1; ++j) {
        const double xc = xRow[j];
        const double yc = yRow[j];
        const double ax = std::fabs(xc);
        const double ay = std::fabs(yc);
        const bool flat = (ax < 0.01) & (ay < 0.01);
        const bool steep = ay > ax;
        const bool sameSign = xc * yc > 0.0;
        // A flat pixel stays 0 whatever its ratio; 1 keeps its division defined.
        const double larger = flat ? 1.0 : (steep ? ay : ax);
        const double r = static_cast<float>((steep ? ax : ay) / larger);
        // Rows i - 1 and i + 1 are below and above.
        const double belowLeft = below[j - 1], belowMiddle = below[j], belowRight = below[j + 1];
        const double aboveLeft = above[j - 1], aboveMiddle = above[j], aboveRight = above[j + 1];
        const double left = centre[j - 1], right = centre[j + 1];
        const double g1 = steep ? (sameSign ? belowLeft : belowRight) : (sameSign ? aboveRight : belowRight);
        const double g2 = steep ? belowMiddle : right;
        const double g3 = steep ? (sameSign ? aboveRight : aboveLeft) : (sameSign ? belowLeft : aboveLeft);
        const double g4 = steep ? aboveMiddle : left;
        const double g = centre[j];
        const bool maximum = !flat & (g > r * g1 + (1.0 - r) * g2) & (g > r * g3 + (1.0 - r) * g4);
        // 40 g is finite and not negative: the conversion is in range.
        const double scaled = std::min(40.0 * g, 255.0);
        out[j] = maximum ? static_cast<int32_t>(scaled) : 0;
    }
}

// Rows begin .. end - 1 of the magnitude picture. SY, DX, DY and the norm
// are worked out a row at a time, each row once its inputs exist, and kept
// only as long as a later row needs them: SY for 2 * taps - 1 rows, the
// others for three. Rows just outside the run are worked out too, as the
// neighbours its own rows need.
void MagnitudeRows(const uint8_t* grey, const EdgeMasks& masks, uint8_t* magnitude, int w, int h, int begin, int end,
                   EdgeWorkspace::RunRows& rows)
{
    const int reach = masks.taps > 0 ? masks.taps - 1 : 0;
    const int syRows = 2 * reach + 1;
    const int first = std::max(begin - 1, 0);
    const int last = std::min(end + 1, h);
    const int syFirst = first - reach;  // rows of SY counted without wrapping
    auto syRow = [&](int q) { return rows.sy.data() + static_cast<size_t>((q - syFirst) % syRows) * w; };
    auto ringRow = [&](std::vector<float>& ring, int r) { return ring.data() + static_cast<size_t>(r % 3) * w; };
    auto magnitudeRow = [&](int i) { return magnitude + static_cast<size_t>(i) * w; };

    std::array<const float*, 10> below{};
    std::array<const float*, 10> above{};
    int syNext = syFirst;
    for (int r = first; r < last; ++r) {
        for (; syNext <= r + reach; ++syNext)
            SmoothAlongColumn(grey, masks, w, h, Wrap(syNext, h), syRow(syNext));
        for (int k = 1; k <= reach; ++k) {
            below[k] = syRow(r - k);
            above[k] = syRow(r + k);
        }
        float* dx = ringRow(rows.dx, r);
        float* dy = ringRow(rows.dy, r);
        DeriveAlongColumn(below.data(), above.data(), masks, w, dy);
        RowDerivative(grey + static_cast<size_t>(r) * w, masks, w, rows, dx);
        float* norm = ringRow(rows.norm, r);
        NormRow(dx, dy, norm, w);
        if (r >= begin && r < end) {
            uint8_t* out = magnitudeRow(r);
            if (r == 0 || r == h - 1) {
                for (int j = 0; j < w; ++j)
                    out[j] = UnsuppressedLowBits(norm[j]);
            } else {
                out[0] = UnsuppressedLowBits(norm[0]);
                out[w - 1] = UnsuppressedLowBits(norm[w - 1]);
            }
        }
        // Row r - 1 now has both neighbours.
        const int i = r - 1;
        if (i >= begin && i < end && i >= 1 && i <= h - 2) {
            SuppressRow(ringRow(rows.dx, i), ringRow(rows.dy, i), ringRow(rows.norm, i - 1), ringRow(rows.norm, i),
                        ringRow(rows.norm, i + 1), rows.suppressed.data(), w);
            uint8_t* out = magnitudeRow(i);
            for (int j = 1; j < w - 1; ++j)
                out[j] = static_cast<uint8_t>(rows.suppressed[j]);
        }
    }
}

void PrepareRows(EdgeWorkspace::RunRows& rows, const EdgeMasks& masks, int w)
{
    const int pad = masks.taps > 0 ? masks.taps - 1 : 0;
    const size_t width = static_cast<size_t>(w);
    rows.paddedGrey.resize(width + 2 * pad);
    rows.smoothed.resize(width);
    rows.paddedSmoothed.resize(width + 2 * pad);
    rows.sy.resize((2 * static_cast<size_t>(pad) + 1) * width);
    rows.dx.resize(3 * width);
    rows.dy.resize(3 * width);
    rows.norm.resize(3 * width);
    rows.suppressed.resize(width);
}

}  // namespace

void DetectEdges(float sigma, const uint8_t* grey, uint8_t* magnitude, int w, int h, int& gaussianHalfWidth,
                 const EdgeProgressSink& progress, EdgeWorkspace& workspace)
{
    const EdgeMasks masks = BuildEdgeMasks(sigma);
    gaussianHalfWidth = masks.taps / 2;
    Report(progress, {EdgeProgress::Step::smoothing, 2 * masks.taps + 1});
    Report(progress, {EdgeProgress::Step::derivative});
    workspace.runs.resize(RunCount(h, w));
    ForEachRun(h, w, [&](int begin, int end, int run) {
        EdgeWorkspace::RunRows& rows = workspace.runs[run];
        PrepareRows(rows, masks, w);
        MagnitudeRows(grey, masks, magnitude, w, h, begin, end, rows);
        CountLevels(magnitude, w, h, gaussianHalfWidth, begin, end, rows.histogram);
    });
    workspace.histogram.fill(0);
    for (const EdgeWorkspace::RunRows& rows : workspace.runs)
        for (size_t level = 0; level < rows.histogram.size(); ++level)
            workspace.histogram[level] += rows.histogram[level];
}

void DetectEdges(float sigma, const uint8_t* grey, uint8_t* magnitude, int w, int h, int& gaussianHalfWidth,
                 const EdgeProgressSink& progress)
{
    EdgeWorkspace workspace;
    DetectEdges(sigma, grey, magnitude, w, h, gaussianHalfWidth, progress, workspace);
}

}  // namespace korvane
