// The edge detector's working rows, made once and kept from pass to pass:
// each run of rows works through a window of a few rows at a time, so no
// plane of intermediate values is ever made.
#pragma once

#include "detect/edge_detector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace korvane {

// How many magnitude pixels hold each level.
using MagnitudeHistogram = std::array<int, 256>;

class EdgeWorkspace {
public:
    // The rows of one run.
    struct RunRows {
        std::vector<float> paddedGrey;
        std::vector<float> smoothed;
        std::vector<float> paddedSmoothed;
        std::vector<float> sy;    // the last 2 * taps - 1 rows of SY, by row modulo their count
        std::vector<float> dx;    // the last three rows of DX, DY and the norm, by row modulo 3
        std::vector<float> dy;
        std::vector<float> norm;
        std::vector<int32_t> suppressed;
        MagnitudeHistogram histogram{};
    };

    std::vector<RunRows> runs;
    // Counted inside the frame gaussianHalfWidth wide, by the last DetectEdges.
    MagnitudeHistogram histogram{};
    // One byte a pixel with a one-pixel border, for the edge walks.
    std::vector<uint8_t> walkState;
};

// DetectEdges as declared in edge_detector.h, with its rows in workspace;
// it also leaves the histogram of the magnitudes there.
void DetectEdges(float sigma, const uint8_t* grey, uint8_t* magnitude, int w, int h, int& gaussianHalfWidth,
                 const EdgeProgressSink& progress, EdgeWorkspace& workspace);

// The histogram of rows begin .. end - 1 inside a frame this wide.
void CountLevels(const uint8_t* magnitude, int w, int h, int frame, int begin, int end, MagnitudeHistogram& histogram);

// EstimateThresholds from the histogram of the counted area.
Thresholds ThresholdsFromHistogram(const MagnitudeHistogram& histogram, int w, int h);

// HysteresisThreshold as declared in edge_detector.h, with the histogram of
// the DetectEdges that made magnitude; edges then gets 255 in a frame
// min(blankFrame, w, h) pixels wide (one column more at the right) as well,
// unless blankFrame is negative.
void HysteresisThreshold(int high, int low, uint8_t* edges, const uint8_t* magnitude, int w, int h,
                         const EdgeProgressSink& progress, EdgeWorkspace& workspace, int blankFrame);

}  // namespace korvane
