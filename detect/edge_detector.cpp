// Smoothing, derivatives and non-maximum suppression of the edge detector.
// The work is done a row at a time on rows padded with their wrapped-around
// neighbours, so no tap needs a modulo; every value is the one the plain
// per-pixel formulas give.
#include "detect/edge_detector.h"

#include "detect/float_plane.h"
#include "detect/parallel_runs.h"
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

// Rows begin .. end - 1 of DX. SX is only ever read within its own row, so
// it is made a row at a time and never kept as a plane.
void RowDerivative(const uint8_t* grey, const EdgeMasks& masks, int w, int begin, int end, const FloatPlane& dx)
{
    const int pad = masks.taps > 0 ? masks.taps - 1 : 0;
    std::vector<float> paddedGrey(w + 2 * pad);
    std::vector<float> smoothed(w);
    std::vector<float> paddedSmoothed(w + 2 * pad);
    for (int i = begin; i < end; ++i) {
        PadRow(grey + static_cast<size_t>(i) * w, w, pad, paddedGrey);
        SmoothAlongRow(paddedGrey.data() + pad, masks, w, smoothed.data());
        PadRow(smoothed.data(), w, pad, paddedSmoothed);
        DeriveAlongRow(paddedSmoothed.data() + pad, masks, w, dx[i]);
    }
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

// One row of DY.
KORVANE_VECTOR_CLONES void DeriveAlongColumn(const FloatPlane& sy, const EdgeMasks& masks, int w, int h, int i,
                                             float* __restrict out)
{
    for (int k = 1; k < masks.taps; ++k) {
        const double sk = masks.slopeMask[k];
        const float* __restrict below = sy[Wrap(i - k, h)];
        const float* __restrict above = sy[Wrap(i + k, h)];
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(out[j] + (sk * below[j] - sk * above[j]));
    }
}

// Norms, and the low eight bits of the unsuppressed magnitude, which only
// the outermost frame keeps. A norm is finite and far below 2^31 / 40 (the
// masks sum to less than 1), so the conversion is in range.
KORVANE_VECTOR_CLONES void NormRow(const float* __restrict xRow, const float* __restrict yRow,
                                   float* __restrict norm, uint8_t* __restrict magnitude, int w)
{
    for (int j = 0; j < w; ++j) {
        norm[j] = GradientNorm(xRow[j], yRow[j]);
        magnitude[j] = static_cast<uint8_t>(static_cast<int>(40.0 * norm[j]));
    }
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

}  // namespace

void DetectEdges(float sigma, const uint8_t* grey, uint8_t* magnitude, int w, int h, int& gaussianHalfWidth,
                 const EdgeProgressSink& progress)
{
    const EdgeMasks masks = BuildEdgeMasks(sigma);
    gaussianHalfWidth = masks.taps / 2;
    Report(progress, {EdgeProgress::Step::smoothing, 2 * masks.taps + 1});

    FloatPlane sy = AllocFloatPlane(h, w);
    ForEachRun(h, [&](int begin, int end, int) {
        for (int i = begin; i < end; ++i)
            SmoothAlongColumn(grey, masks, w, h, i, sy[i]);
    });
    Report(progress, {EdgeProgress::Step::derivative});
    FloatPlane dx = AllocFloatPlane(h, w);
    FloatPlane dy = AllocFloatPlane(h, w);
    ForEachRun(h, [&](int begin, int end, int) {
        RowDerivative(grey, masks, w, begin, end, dx);
        for (int i = begin; i < end; ++i)
            DeriveAlongColumn(sy, masks, w, h, i, dy[i]);
    });
    sy.Release();

    FloatPlane norm = AllocFloatPlane(h, w);
    ForEachRun(h, [&](int begin, int end, int) {
        for (int i = begin; i < end; ++i)
            NormRow(dx[i], dy[i], norm[i], magnitude + static_cast<size_t>(i) * w, w);
    });
    // Interior rows only: the frame keeps the unsuppressed value.
    ForEachRun(h - 2, [&](int begin, int end, int) {
        std::vector<int32_t> suppressed(w);
        for (int i = begin + 1; i < end + 1; ++i) {
            SuppressRow(dx[i], dy[i], norm[i - 1], norm[i], norm[i + 1], suppressed.data(), w);
            uint8_t* out = magnitude + static_cast<size_t>(i) * w;
            for (int j = 1; j < w - 1; ++j)
                out[j] = static_cast<uint8_t>(suppressed[j]);
        }
    });
}

}  // namespace korvane
