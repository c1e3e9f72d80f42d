// Smoothing, derivatives and non-maximum suppression of the edge detector.
// The work is done a row at a time on rows padded with their wrapped-around
// neighbours, so no tap needs a modulo; every value is the one the plain
// per-pixel formulas give.
#include "detect/edge_detector.h"

#include "detect/float_plane.h"
#include "picture_io/truncate.h"

#include <cmath>
#include <cstdio>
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

// One row of SX from its padded grey row (centre at padded[pad]).
void SmoothAlongRow(const float* centre, const EdgeMasks& masks, int w, float* out)
{
    const double m0 = masks.smoothMask[0];
    for (int j = 0; j < w; ++j)
        out[j] = static_cast<float>(m0 * centre[j]);
    for (int k = 1; k < masks.taps; ++k) {
        const double mk = masks.smoothMask[k];
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(out[j] + (mk * centre[j + k] + mk * centre[j - k]));
    }
}

// One row of DX from its padded SX row.
void DeriveAlongRow(const float* centre, const EdgeMasks& masks, int w, float* out)
{
    for (int j = 0; j < w; ++j)
        out[j] = 0.0f;
    for (int k = 1; k < masks.taps; ++k) {
        const double sk = masks.slopeMask[k];
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(out[j] + (sk * centre[j - k] - sk * centre[j + k]));
    }
}

// SX is only ever read within its own row, so it is made a row at a time.
FloatPlane RowDerivative(const uint8_t* grey, const EdgeMasks& masks, int w, int h)
{
    const int pad = masks.taps > 0 ? masks.taps - 1 : 0;
    std::vector<float> paddedGrey(w + 2 * pad);
    std::vector<float> smoothed(w);
    std::vector<float> paddedSmoothed(w + 2 * pad);
    FloatPlane dx = AllocFloatPlane(h, w);
    for (int i = 0; i < h; ++i) {
        PadRow(grey + static_cast<size_t>(i) * w, w, pad, paddedGrey);
        SmoothAlongRow(paddedGrey.data() + pad, masks, w, smoothed.data());
        PadRow(smoothed.data(), w, pad, paddedSmoothed);
        DeriveAlongRow(paddedSmoothed.data() + pad, masks, w, dx[i]);
    }
    return dx;
}

FloatPlane SmoothAlongColumns(const uint8_t* grey, const EdgeMasks& masks, int w, int h)
{
    FloatPlane sy = AllocFloatPlane(h, w);
    const double m0 = masks.smoothMask[0];
    for (int i = 0; i < h; ++i) {
        float* out = sy[i];
        const uint8_t* row = grey + static_cast<size_t>(i) * w;
        for (int j = 0; j < w; ++j)
            out[j] = static_cast<float>(m0 * row[j]);
        for (int k = 1; k < masks.taps; ++k) {
            const double mk = masks.smoothMask[k];
            const uint8_t* above = grey + static_cast<size_t>(Wrap(i + k, h)) * w;
            const uint8_t* below = grey + static_cast<size_t>(Wrap(i - k, h)) * w;
            for (int j = 0; j < w; ++j)
                out[j] = static_cast<float>(out[j] + (mk * above[j] + mk * below[j]));
        }
    }
    return sy;
}

FloatPlane DeriveAlongColumns(const FloatPlane& sy, const EdgeMasks& masks, int w, int h)
{
    FloatPlane dy = AllocFloatPlane(h, w);
    for (int i = 0; i < h; ++i) {
        float* out = dy[i];
        for (int k = 1; k < masks.taps; ++k) {
            const double sk = masks.slopeMask[k];
            const float* below = sy[Wrap(i - k, h)];
            const float* above = sy[Wrap(i + k, h)];
            for (int j = 0; j < w; ++j)
                out[j] = static_cast<float>(out[j] + (sk * below[j] - sk * above[j]));
        }
    }
    return dy;
}

// The low eight bits of the unsuppressed magnitude; only the frame keeps it.
uint8_t RawMagnitude(float norm)
{
    return static_cast<uint8_t>(TruncateToInt(40.0 * norm));
}

bool IsLocalMaximum(const FloatPlane& norm, int i, int j, float xc, float yc)
{
    const double g = norm[i][j];
    const double ax = std::fabs(xc);
    const double ay = std::fabs(yc);
    const bool sameSign = static_cast<double>(xc) * yc > 0.0;
    float ratio;
    double g1, g2, g3, g4;
    if (ay > ax) {
        ratio = static_cast<float>(ax / ay);
        g2 = norm[i - 1][j];
        g4 = norm[i + 1][j];
        g1 = sameSign ? norm[i - 1][j - 1] : norm[i - 1][j + 1];
        g3 = sameSign ? norm[i + 1][j + 1] : norm[i + 1][j - 1];
    } else {
        ratio = static_cast<float>(ay / ax);
        g2 = norm[i][j + 1];
        g4 = norm[i][j - 1];
        g1 = sameSign ? norm[i + 1][j + 1] : norm[i - 1][j + 1];
        g3 = sameSign ? norm[i - 1][j - 1] : norm[i + 1][j - 1];
    }
    const double r = ratio;
    return g > r * g1 + (1.0 - r) * g2 && g > r * g3 + (1.0 - r) * g4;
}

void SuppressNonMaxima(const FloatPlane& dx, const FloatPlane& dy, const FloatPlane& norm, uint8_t* magnitude, int w,
                       int h)
{
    for (int i = 1; i < h - 1; ++i) {
        uint8_t* out = magnitude + static_cast<size_t>(i) * w;
        for (int j = 1; j < w - 1; ++j) {
            const float xc = dx[i][j];
            const float yc = dy[i][j];
            out[j] = 0;
            if (std::fabs(xc) < 0.01 && std::fabs(yc) < 0.01)
                continue;
            if (!IsLocalMaximum(norm, i, j, xc, yc))
                continue;
            const double scaled = 40.0 * norm[i][j];
            out[j] = scaled > 255.0 ? 255 : static_cast<uint8_t>(TruncateToInt(scaled));
        }
    }
}

}  // namespace

void DetectEdges(float sigma, const uint8_t* grey, uint8_t* magnitude, int w, int h, int& gaussianHalfWidth)
{
    const EdgeMasks masks = BuildEdgeMasks(sigma);
    gaussianHalfWidth = masks.taps / 2;
    std::printf("Smoothing with a Gaussian (width = %d) ...\n", 2 * masks.taps + 1);

    FloatPlane sy = SmoothAlongColumns(grey, masks, w, h);
    std::printf("Convolution with the derivative of a Gaussian...\n");
    FloatPlane dx = RowDerivative(grey, masks, w, h);
    FloatPlane dy = DeriveAlongColumns(sy, masks, w, h);
    sy.Release();

    FloatPlane norm = AllocFloatPlane(h, w);
    for (int i = 0; i < h; ++i) {
        uint8_t* out = magnitude + static_cast<size_t>(i) * w;
        for (int j = 0; j < w; ++j) {
            norm[i][j] = GradientNorm(dx[i][j], dy[i][j]);
            out[j] = RawMagnitude(norm[i][j]);
        }
    }
    SuppressNonMaxima(dx, dy, norm, magnitude, w, h);
}

}  // namespace korvane
