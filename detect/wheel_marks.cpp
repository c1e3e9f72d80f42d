// Wheel marks: 629 rays from each centre, every pixel they cross tinted 90 %
// towards the canvas red (blue 2, green 24, red 152) from the photo's pixel.
#include "detect/wheel_marks.h"

#include "detect/circle_samples.h"
#include "picture_io/truncate.h"

#include <algorithm>
#include <cstdlib>

namespace korvane {
namespace {

constexpr uint8_t markColour[3] = {2, 24, 152};

void PaintDisc(const uint8_t* source, uint8_t* marked, int centreX, int centreY, int radius, int w, int h)
{
    // A ray point at distance i cannot be inside the picture once i passes
    // this bound, however far the user has moved or grown the mark.
    const int64_t reach = std::abs(static_cast<int64_t>(centreX)) + std::abs(static_cast<int64_t>(centreY)) +
                          int64_t{w} + int64_t{h} + 2;
    const int rayLength = static_cast<int>(std::min<int64_t>(radius, reach));
    for (const CircleSample& sample : CircleSamples()) {
        for (int i = 0; i < rayLength; ++i) {
            const int px = TruncateToInt(centreX + i * sample.cosine);
            const int py = TruncateToInt(centreY + i * sample.sine);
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

void RepaintWheelMarks(EditState& state)
{
    state.markedPixels = state.sourcePixels;
    PaintWheelDiscs(state.sourcePixels.data(), state.markedPixels.data(), state.wheelX, state.wheelY,
                    state.wheelRadius, state.imageWidth, state.imageHeight);
}

}  // namespace korvane
