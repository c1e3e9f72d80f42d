// Radius of one wheel: circles of growing radius sampled against the edges.
#include "core/circle_samples.h"
#include "detect/wheel_stages.h"

#include "core/arithmetic.h"

namespace korvane {

namespace {

int EdgeHits(const uint8_t* edges, int w, int h, Candidate centre, int radius)
{
    int hits = 0;
    for (const CircleSample& sample : CircleSamples()) {
        const int px = TruncateToInt(sample.cosine * radius + centre.x);
        const int py = TruncateToInt(sample.sine * radius + centre.y);
        // A circle crossing the border keeps the hits counted before it.
        if (!(px > 0 && px < w && py > 0 && py < h))
            break;
        if (edges[static_cast<size_t>(py) * w + px] == 0)
            ++hits;
    }
    return hits;
}

}  // namespace

int MeasureRadius(const uint8_t* edges, int w, int h, Candidate centre)
{
    constexpr int smallestRadius = 28;
    const int radiusEnd = w / 15;
    if (radiusEnd <= smallestRadius)
        return 0;
    const int needed = TruncateToInt(w / 7.0);
    int accepted = 0;
    for (int radius = smallestRadius; radius < radiusEnd; ++radius)
        if (EdgeHits(edges, w, h, centre, radius) > needed)
            accepted = radius;
    return accepted;
}

}  // namespace korvane
