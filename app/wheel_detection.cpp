#include "app/wheel_detection.h"

#include "detect/hough_wheel_finder.h"
#include "detect/wheel_finder.h"
#include "detect/wheel_look.h"
#include "detect/wheel_pair_check.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace korvane {
namespace {

constexpr std::chrono::milliseconds leastHoughTime{60};

}  // namespace

WheelDetection DetectWheelPair(const uint8_t* source, int w, int h, int gaussianHalfWidth,
                               const EdgeProgressSink& progress)
{
    WheelDetection found;
    found.gaussianHalfWidth = gaussianHalfWidth;
    // With cores to spare the Hough finder's transforms run beside the
    // finder, so that they are done or nearly when they are needed; when
    // they are not, they are dropped unfinished.
    const GreyPicture8 grey = LumaPicture(source, w, h);
    std::optional<HoughSearch> hough;
    if (CoresToSpareForHoughSearch(w, h))
        hough.emplace(source, grey);
    const auto finderStart = std::chrono::steady_clock::now();
    const bool finderPaired =
        FindWheels(source, w, h, found.x, found.y, found.radius, found.gaussianHalfWidth, progress) == 2;
    if (finderPaired && IsPlausibleWheelPair(grey, {found.x, found.y, found.radius})) {
        found.detectedBy = DetectedBy::finder;
        found.check = WheelCheck::passed;
        return found;
    }
    // A finder pair that fails the check is a plainly wrong result: the
    // Hough finder gets its chance, and only a pair that passes replaces it.
    // It may take as long as the finder took, and at least leastHoughTime.
    const auto finderTime = std::chrono::steady_clock::now() - finderStart;
    const auto deadline = std::chrono::steady_clock::now() + std::max<std::chrono::steady_clock::duration>(
                                                                  finderTime, leastHoughTime);
    if (!hough)
        hough.emplace(source, grey);
    WheelCircles houghPair;
    if (hough->Finish(houghPair.x, houghPair.y, houghPair.radius, deadline) == 2) {
        found.x = houghPair.x;
        found.y = houghPair.y;
        found.radius = houghPair.radius;
        found.detectedBy = DetectedBy::houghFinder;
        found.check = WheelCheck::passed;
        return found;
    }
    if (finderPaired) {
        found.detectedBy = DetectedBy::finder;
        found.check = WheelCheck::failed;
    }
    return found;
}

}  // namespace korvane
