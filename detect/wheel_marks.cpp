// Wheel marks: 629 rays from each centre, every pixel they cross tinted 90 %
// towards the canvas red (blue 2, green 24, red 152) from the photo's pixel.
#include "detect/wheel_marks.h"

#include "core/arithmetic.h"
#include "core/circle_samples.h"
#include "core/ray_span.h"

namespace korvane {
namespace {

constexpr uint8_t markColour[3] = {2, 24, 152};

void PaintDisc(const uint8_t* source, uint8_t* marked, int centreX, int centreY, int radius, int w, int h)
{
    for (const CircleSample& sample : CircleSamples()) {
        // However far the mark was moved or grown, only the part of the ray
        // that can meet the picture is walked.
        const RaySpan span = RayInsidePicture(centreX, centreY, sample.cosine, sample.sine, radius, w, h);
        for (int64_t i = span.begin; i < span.end; ++i) {
            const int px = TruncateToInt(centreX + static_cast<double>(i) * sample.cosine);
            const int py = TruncateToInt(centreY + static_cast<double>(i) * sample.sine);
            if (!(px > 0 && px < w && py > 0 && py < h))
                continue;
            const size_t at = (static_cast<size_t>(py) * w + px) * 3;
            for (int c = 0; c < 3; ++c)
                marked[at + c] = static_cast<uint8_t>((source[at + c] + 9 * markColour[c]) / 10);
        }
    }
}

}  // namespace

void PaintWheelDiscs(const uint8_t* source, uint8_t* marked, const std::array<int, 2>& wheelX,
                     const std::array<int, 2>& wheelY, const std::array<int, 2>& wheelRadius, int w, int h)
{
    for (int k = 0; k < 2; ++k)
        if (wheelRadius[k] > 0)
            PaintDisc(source, marked, wheelX[k], wheelY[k], wheelRadius[k], w, h);
}

}  // namespace korvane
