#include "app/wheel_detection.h"

#include "detect/hough_wheel_finder.h"
#include "detect/wheel_finder.h"
#include "detect/wheel_look.h"
#include "detect/wheel_pair_check.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace korvane {
namespace {

constexpr std::chrono::milliseconds leastHoughTime{60};
// On real photos the finder's circles are mostly the rims; where the Hough
// finder's rims at the same centres are smaller than this share of them,
// they lie on the tyres' outer edge or beyond, on the arches (the finder
// cannot give a circle smaller than its least radius, so small wheels get
// the arches').
constexpr double finderBeyondTheRims = 0.7;
// The wheel look, reading from the finder's circle, must see the rim's edge
// this close to the Hough finder's radius: a hub it settled on is not taken.
constexpr double rimsAgree = 0.15;

// Whether the Hough finder's circles are the rims of the finder's wheels:
// inside both of the finder's circles, and well inside at least one (the
// other is often on the tyre).
bool RimsWellInside(const GreyPicture8& grey, const WheelDetection& finder, const WheelCircles& rims)
{
    int wellInside = 0;
    for (int k = 0; k < 2; ++k) {
        const double offCentre = std::hypot(rims.x[k] - finder.x[k], rims.y[k] - finder.y[k]);
        if (!(offCentre <= 0.25 * finder.radius[k]) || !(rims.radius[k] <= finder.radius[k]))
            return false;
        if (!(rims.radius[k] < finderBeyondTheRims * finder.radius[k]))
            continue;
        const double rimSeen = LookAtWheel(grey, finder.x[k], finder.y[k], finder.radius[k]).rimRadius;
        if (!(std::abs(rimSeen - rims.radius[k]) <= rimsAgree * rims.radius[k]))
            return false;
        ++wellInside;
    }
    return wellInside > 0;
}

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
    const bool finderChecked = finderPaired && IsPlausibleWheelPair(grey, {found.x, found.y, found.radius});
    // A finder pair that fails the check is a plainly wrong result: the
    // Hough finder gets its chance, and only a pair that passes replaces it.
    // One that passes is replaced only by the Hough finder's rims of the
    // same wheels well inside it: the rims are where the rims are drawn.
    // The Hough finder may take as long as the finder took, and at least
    // leastHoughTime.
    const auto finderTime = std::chrono::steady_clock::now() - finderStart;
    const auto deadline = std::chrono::steady_clock::now() + std::max<std::chrono::steady_clock::duration>(
                                                                  finderTime, leastHoughTime);
    if (!hough)
        hough.emplace(source, grey);
    WheelCircles houghPair;
    const bool houghPaired = hough->Finish(houghPair.x, houghPair.y, houghPair.radius, deadline) == 2;
    if (finderChecked && !(houghPaired && RimsWellInside(grey, found, houghPair))) {
        found.detectedBy = DetectedBy::finder;
        found.check = WheelCheck::passed;
        return found;
    }
    if (houghPaired) {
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
