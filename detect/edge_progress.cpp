/*
 * Maps a progress step to its wording, filling in numbers only for smoothing and image-derived
 * thresholds, and returns the text unprinted.
 */
#include "detect/edge_progress.h"

namespace korvane {

std::string ProgressLine(const EdgeProgress& progress)
{
    switch (progress.step) {
    case EdgeProgress::Step::smoothing:
        return "Smoothing with a Gaussian (width = " + std::to_string(progress.maskWidth) + ") ...\n";
    case EdgeProgress::Step::derivative:
        return "Convolution with the derivative of a Gaussian...\n";
    case EdgeProgress::Step::hysteresis:
        return "Beginning hysteresis thresholding...\n";
    case EdgeProgress::Step::thresholdsFromImage:
        return "Hysteresis thresholds (from image): HI " + std::to_string(progress.high) + " LOW " +
               std::to_string(progress.low) + "\n";
    }
    // Reached only by a step value outside the enumerators; the result is then empty, without a
    // newline.
    return {};
}

}  // namespace korvane
