// The "detect" command's choice of wheel circles: the finder's pair when it
// looks like two wheels and the Hough finder does not find the rims of the
// same wheels well inside it, else the Hough finder's, else the finder's
// pair marked as unchecked so that the person is told to check it.
#pragma once

#include "core/edit_state.h"
#include "detect/edge_progress.h"

#include <array>
#include <cstdint>

namespace korvane {

struct WheelDetection {
    DetectedBy detectedBy = DetectedBy::none;
    WheelCheck check = WheelCheck::none;
    // Whatever the finder wrote, replaced by the Hough finder's pair when
    // that one is used.
    std::array<int, 2> x{};
    std::array<int, 2> y{};
    std::array<int, 2> radius{};
    int gaussianHalfWidth = 0;
};

// source: 24-bit blue-green-red, bottom row first, rows of w * 3 bytes.
// gaussianHalfWidth comes in as the edit state holds it; the finder may
// change it. progress receives the edge detector's steps; OutOfStorage is
// thrown when its memory runs out.
WheelDetection DetectWheelPair(const uint8_t* source, int w, int h, int gaussianHalfWidth,
                               const EdgeProgressSink& progress);

}  // namespace korvane
