// Wheel marks: 629 rays from each centre, every pixel they cross tinted 90 %
// towards the canvas red (blue 2, green 24, red 152) from the photo's pixel.
#include "detect/wheel_marks.h"

#include "core/circle_samples.h"
#include "core/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr uint8_t markColour[3] = {2, 24, 152};

// The distances along a ray at which a point can land inside the picture:
// a point that does lies in [1, w) x [1, h) before truncation, and its
// distance from the centre is i within rounding far below a pixel. Outside
// this span nothing can be painted, however far the user has moved or grown
// the mark.
struct RaySpan {
    int begin = 0;
    int end = 0;
};

RaySpan ReachablePart(int centreX, int centreY, int radius, int w, int h)
{
    const double x = centreX;
    const double y = centreY;
    const double dx = x < 1 ? 1 - x : (x > w ? x - w : 0.0);
    const double dy = y < 1 ? 1 - y : (y > h ? y - h : 0.0);
    const double nearest = std::hypot(dx, dy);
    const double farthest = std::hypot(std::max(std::fabs(x - 1), std::fabs(x - w)),
                                       std::max(std::fabs(y - 1), std::fabs(y - h)));
    auto clampToRadius = [&](double distance) {
        return distance <= 0 ? 0 : distance >= radius ? radius : static_cast<int>(distance);
    };
    return {clampToRadius(nearest - 2), clampToRadius(farthest + 3)};
}

void PaintDisc(const uint8_t* source, uint8_t* marked, int centreX, int centreY, int radius, int w, int h)
{
    const RaySpan span = ReachablePart(centreX, centreY, radius, w, h);
    for (const CircleSample& sample : CircleSamples()) {
        for (int i = span.begin; i < span.end; ++i) {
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

}  // namespace korvane
