// The detector's masks: a Gaussian normalised as a two-dimensional one (with
// the constant 6.283) and cut off at an absolute value, not at a sum.
#include "detect/edge_detector.h"

#include <cmath>

namespace korvane {

// Builds one-sided smoothing and slope weights, which the row and column passes mirror around each
// pixel. BuildEdgeMasks samples the other helpers at distances 0, 1, 2 and so on until a smoothing
// weight is too small.
float Gaussian(float x, float sigma)
{
    if (sigma == 0.0f)
        return 0.0f;
    const double xd = x;
    const double sd = sigma;
    return static_cast<float>(std::exp(-xd * xd / (sd * (2.0 * sd))));
}

float MeanGaussian(float x, float sigma)
{
    const float right = static_cast<float>(static_cast<double>(x) + 0.5);
    const float left = static_cast<float>(static_cast<double>(x) - 0.5);
    const double sum = (static_cast<double>(Gaussian(x, sigma)) + Gaussian(right, sigma)) + Gaussian(left, sigma);
    const float mean = static_cast<float>(sum / 3.0);
    const double sd = sigma;
    return static_cast<float>(mean / (6.283 * sd * sd));
}

float GaussianDerivative(float x, float sigma)
{
    const double sd = sigma;
    return static_cast<float>(Gaussian(x, sigma) * (-static_cast<double>(x) / (sd * sd)));
}

EdgeMasks BuildEdgeMasks(float sigma)
{
    EdgeMasks masks;
    const int room = static_cast<int>(masks.smoothMask.size());
    // Stands if no weight falls below the cutoff, so taps never exceeds the arrays.
    masks.taps = room;
    for (int k = 0; k < room; ++k) {
        masks.smoothMask[k] = MeanGaussian(static_cast<float>(k), sigma);
        // Sigma 1 gives about 0.147, 0.096, 0.027, 0.003, so taps is 3; sigma 6 already stops at k
        // = 0, leaving taps 0.
        if (masks.smoothMask[k] < 0.005) {
            masks.taps = k;
            break;
        }
        // Zero at k = 0, so the derivative loops can start at 1.
        masks.slopeMask[k] = GaussianDerivative(static_cast<float>(k), sigma);
    }
    return masks;
}

}  // namespace korvane
