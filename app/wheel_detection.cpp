#include "app/wheel_detection.h"

#include "detect/hough_wheel_finder.h"
#include "detect/wheel_finder.h"
#include "detect/wheel_look.h"
#include "detect/wheel_pair_check.h"

namespace korvane {

WheelDetection DetectWheelPair(const uint8_t* source, int w, int h, int gaussianHalfWidth,
                               const EdgeProgressSink& progress)
{
    WheelDetection found;
    found.gaussianHalfWidth = gaussianHalfWidth;
    const bool finderPaired = FindWheels(source, w, h, found.x, found.y, found.radius, found.gaussianHalfWidth, progress) == 2;
    const GreyPicture8 grey = LumaPicture(source, w, h);
    if (finderPaired && IsPlausibleWheelPair(grey, {found.x, found.y, found.radius})) {
        found.detectedBy = DetectedBy::finder;
        found.check = WheelCheck::passed;
        return found;
    }
    // A finder pair that fails the check is a plainly wrong result: the
    // Hough finder gets its chance, and only a pair that passes replaces it.
    WheelCircles hough;
    if (FindWheelsByHough(source, w, h, hough.x, hough.y, hough.radius) == 2 && IsPlausibleWheelPair(grey, hough)) {
        found.x = hough.x;
        found.y = hough.y;
        found.radius = hough.radius;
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
