// A Canny edge detector on 8-bit grey pictures of w * h pixels stored row by
// row (row 0 first). Masks and stored values are single precision; every
// expression between two stores is evaluated in double precision.
#pragma once

#include "detect/edge_progress.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace korvane {

// Mask helpers on single-precision arguments.
float Gaussian(float x, float sigma);
float MeanGaussian(float x, float sigma);
float GaussianDerivative(float x, float sigma);

inline float GradientNorm(float a, float b)
{
    const double ad = a;
    const double bd = b;
    return static_cast<float>(std::sqrt(bd * bd + ad * ad));
}

// The taps kept for one sigma: distances 0 .. taps - 1 on either side.
struct EdgeMasks {
    std::array<float, 10> smoothMask{};
    std::array<float, 10> slopeMask{};
    int taps = 0;
};

EdgeMasks BuildEdgeMasks(float sigma);

// Writes the whole magnitude picture: gradient norm * 40 after non-maximum
// suppression, 0 where suppressed; the outermost frame keeps the low eight
// bits of the unsuppressed value. Sets gaussianHalfWidth to taps / 2.
// Reports the smoothing and derivative steps; throws OutOfStorage.
void DetectEdges(float sigma, const uint8_t* grey, uint8_t* magnitude, int w, int h, int& gaussianHalfWidth,
                 const EdgeProgressSink& progress);

struct Thresholds {
    int high = 0;
    int low = 0;
};

// The level above which about 0.9 * max(w, h) pixels lie (high) and the
// midpoint between it and the smallest level present (low), counted inside a
// frame gaussianHalfWidth pixels wide.
Thresholds EstimateThresholds(const uint8_t* magnitude, int w, int h, int gaussianHalfWidth);

// Writes the whole edge picture: 0 for an edge pixel, 255 for the others.
// Edge pixels are those reached by walks from each pixel of magnitude >=
// high, in row order, over neighbours of magnitude >= low; a walk follows
// only the first eligible neighbour from every pixel. When high < low both
// come from EstimateThresholds. Reports its beginning and any estimated
// thresholds.
void HysteresisThreshold(int high, int low, uint8_t* edges, const uint8_t* magnitude, int w, int h,
                         int gaussianHalfWidth, const EdgeProgressSink& progress);

}  // namespace korvane
