/*
 * Builds the table of sample directions at the first call and returns that same table afterwards.
 */
#include "core/circle_samples.h"

#include <cmath>

namespace korvane {

const std::array<CircleSample, circleSampleCount>& CircleSamples()
{
    static const std::array<CircleSample, circleSampleCount> samples = [] {
        std::array<CircleSample, circleSampleCount> table;
        double angle = 0.0;
        for (CircleSample& sample : table) {
            sample.cosine = std::cos(angle);
            sample.sine = std::sin(angle);
            // Summing rounds differently from index * 0.01, so the two are not interchangeable.
            angle += 0.01;
        }
        return table;
    }();
    return samples;
}

}  // namespace korvane
