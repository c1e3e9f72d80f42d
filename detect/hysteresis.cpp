// Hysteresis thresholding of the magnitude picture by single edge walks.
#include "detect/edge_detector.h"

#include "core/arithmetic.h"

#include <algorithm>
#include <array>

namespace korvane {

bool InsideImage(int i, int j, int w, int h)
{
    return i >= 0 && i < h && j >= 0 && j < w;
}

Thresholds EstimateThresholds(const uint8_t* magnitude, int w, int h, int gaussianHalfWidth)
{
    const int frame = gaussianHalfWidth;
    std::array<int, 256> histogram{};
    for (int i = frame; i < h - frame; ++i)
        for (int j = frame; j < w - frame; ++j)
            ++histogram[magnitude[static_cast<size_t>(i) * w + j]];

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

void TraceEdge(int i, int j, int low, uint8_t* edges, const uint8_t* magnitude, int w, int h)
{
    static constexpr int rowStep[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    static constexpr int columnStep[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    if (edges[static_cast<size_t>(i) * w + j] != 0)
        return;
    for (;;) {
        edges[static_cast<size_t>(i) * w + j] = 255;
        int next = 0;
        for (; next < 8; ++next) {
            const int r = i + rowStep[next];
            const int c = j + columnStep[next];
            if (!InsideImage(r, c, w, h))
                continue;
            const size_t at = static_cast<size_t>(r) * w + c;
            if (magnitude[at] >= low && edges[at] == 0)
                break;
        }
        if (next == 8)
            return;
        i += rowStep[next];
        j += columnStep[next];
    }
}

void HysteresisThreshold(int high, int low, uint8_t* edges, const uint8_t* magnitude, int w, int h,
                         int gaussianHalfWidth, const EdgeProgressSink& progress)
{
    Report(progress, {EdgeProgress::Step::hysteresis});
    const size_t size = static_cast<size_t>(w) * h;
    std::fill(edges, edges + size, uint8_t{0});
    if (high < low) {
        const Thresholds estimated = EstimateThresholds(magnitude, w, h, gaussianHalfWidth);
        high = estimated.high;
        low = estimated.low;
        Report(progress, {EdgeProgress::Step::thresholdsFromImage, 0, high, low});
    }
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            if (magnitude[static_cast<size_t>(i) * w + j] >= high)
                TraceEdge(i, j, low, edges, magnitude, w, h);
    // Reached pixels become edges (0), the others background (255).
    for (size_t at = 0; at < size; ++at)
        edges[at] = edges[at] == 0 ? 255 : 0;
}

}  // namespace korvane
