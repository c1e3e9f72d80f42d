// Hysteresis thresholding of the magnitude picture by single edge walks.
// The walks run on a bordered copy of the picture, one state byte a pixel,
// so that no step needs a bounds check: the border is never eligible.
#include "detect/edge_workspace.h"

#include "core/arithmetic.h"
#include "core/parallel_runs.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

// A walk may step on a pixel whose state is 0: eligible (magnitude >= low)
// and not reached yet.
constexpr uint8_t reached = 1;
constexpr uint8_t ineligible = 2;

// From a seed, mark pixels reached, stepping each time to the first
// eligible neighbour in the order (-1,-1), (-1,0), (-1,+1), (0,-1), (0,+1),
// (+1,-1), (+1,0), (+1,+1).
void Walk(uint8_t* state, std::ptrdiff_t at, const std::array<std::ptrdiff_t, 8>& steps)
{
    for (;;) {
        state[at] |= reached;
        int next = 0;
        while (next < 8 && state[at + steps[next]] != 0)
            ++next;
        if (next == 8)
            return;
        at += steps[next];
    }
}

}  // namespace

Thresholds ThresholdsFromHistogram(const MagnitudeHistogram& histogram, int w, int h)
{
    const int wanted = TruncateToInt(0.9 * std::max(w, h));
    int k = 255;
    int count = histogram[255];
    while (count < wanted) {
        --k;
        if (k < 0)
            break;
        count += histogram[k];
    }
    Thresholds thresholds;
    thresholds.high = k;
    // An empty counted area (a picture under 5 x 5) has no smallest level;
    // 0 stands in for it.
    int smallest = 0;
    while (smallest < 256 && histogram[smallest] == 0)
        ++smallest;
    if (smallest == 256)
        smallest = 0;
    thresholds.low = TruncateToInt((thresholds.high + smallest) * 0.5);
    return thresholds;
}

void CountLevels(const uint8_t* magnitude, int w, int h, int frame, int begin, int end, MagnitudeHistogram& histogram)
{
    histogram.fill(0);
    for (int i = std::max(begin, frame); i < std::min(end, h - frame); ++i) {
        const uint8_t* row = magnitude + static_cast<size_t>(i) * w;
        for (int j = frame; j < w - frame; ++j)
            ++histogram[row[j]];
    }
}

Thresholds EstimateThresholds(const uint8_t* magnitude, int w, int h, int gaussianHalfWidth)
{
    MagnitudeHistogram histogram;
    CountLevels(magnitude, w, h, gaussianHalfWidth, 0, h, histogram);
    return ThresholdsFromHistogram(histogram, w, h);
}

void HysteresisThreshold(int high, int low, uint8_t* edges, const uint8_t* magnitude, int w, int h,
                         const EdgeProgressSink& progress, EdgeWorkspace& workspace, int blankFrame)
{
    Report(progress, {EdgeProgress::Step::hysteresis});
    if (high < low) {
        const Thresholds estimated = ThresholdsFromHistogram(workspace.histogram, w, h);
        high = estimated.high;
        low = estimated.low;
        Report(progress, {EdgeProgress::Step::thresholdsFromImage, 0, high, low});
    }
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(w) + 2;
    std::vector<uint8_t>& state = workspace.walkState;
    state.resize(static_cast<size_t>(stride) * (h + 2));
    auto stateRow = [&](int i) { return state.data() + (i + 1) * stride + 1; };
    std::fill(state.begin(), state.begin() + stride, ineligible);
    std::fill(state.end() - stride, state.end(), ineligible);
    ForEachRun(h, w, [&](int begin, int end, int) {
        for (int i = begin; i < end; ++i) {
            const uint8_t* row = magnitude + static_cast<size_t>(i) * w;
            uint8_t* out = stateRow(i);
            out[-1] = ineligible;
            out[w] = ineligible;
            for (int j = 0; j < w; ++j)
                out[j] = row[j] >= low ? 0 : ineligible;
        }
    });

    const std::array<std::ptrdiff_t, 8> steps = {-stride - 1, -stride, -stride + 1, -1, 1, stride - 1, stride, stride + 1};
    for (int i = 0; i < h; ++i) {
        const uint8_t* row = magnitude + static_cast<size_t>(i) * w;
        const uint8_t* rowState = stateRow(i);
        for (int j = 0; j < w; ++j)
            if (row[j] >= high && !(rowState[j] & reached))
                Walk(state.data(), (i + 1) * stride + 1 + j, steps);
    }

    // Reached pixels become edges (0), the others background (255); the
    // blanked frame is background too.
    const int d = blankFrame < 0 ? 0 : std::min({blankFrame, w, h});
    const int rightBegin = blankFrame < 0 ? w : std::max(0, w - d - 1);
    ForEachRun(h, w, [&](int begin, int end, int) {
        for (int i = begin; i < end; ++i) {
            uint8_t* out = edges + static_cast<size_t>(i) * w;
            if (blankFrame >= 0 && (i < d || i >= h - d)) {
                std::fill(out, out + w, uint8_t{255});
                continue;
            }
            const uint8_t* rowState = stateRow(i);
            for (int j = 0; j < w; ++j)
                out[j] = (rowState[j] & reached) ? 0 : 255;
            std::fill(out, out + d, uint8_t{255});
            std::fill(out + rightBegin, out + w, uint8_t{255});
        }
    });
}

void HysteresisThreshold(int high, int low, uint8_t* edges, const uint8_t* magnitude, int w, int h,
                         int gaussianHalfWidth, const EdgeProgressSink& progress)
{
    EdgeWorkspace workspace;
    CountLevels(magnitude, w, h, gaussianHalfWidth, 0, h, workspace.histogram);
    HysteresisThreshold(high, low, edges, magnitude, w, h, progress, workspace, -1);
}

}  // namespace korvane
