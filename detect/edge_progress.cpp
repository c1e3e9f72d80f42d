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
    return {};
}

std::string OutOfStorage::Line() const
{
    if (row_ == wholeTable)
        return "Out of storage: F2D.\n";
    return "Out of storage: F2D " + std::to_string(row_) + ".\n";
}

}  // namespace korvane
