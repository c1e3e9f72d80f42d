// An outline fits where the grey just inside it differs from the grey just
// outside by the same sign all round: the edge of a rim or of a tyre. The
// best circle and the best upright ellipse are sought over the same centres
// and sizes, so the ratio of their fits says which shape the wheel has.
#include "detect/wheel_roundness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace korvane {
namespace {

constexpr int directionCount = 64;
// An outline is judged when this much of it lies inside the picture.
constexpr int leastDirections = 40;
// Inside and outside are read this many pixels from the outline.
constexpr double edgeReach = 2.0;

// Centres within these parts of the radius, in tenths of it; heights from
// 0.4 to 1.3 radii in twentieths, so that both the rim's and the tyre's edge
// are among them.
constexpr double sideways = 0.45;
constexpr double upright = 0.25;
constexpr double centreStep = 1.0 / 10;
constexpr double smallestHeight = 0.4;
constexpr double largestHeight = 1.3;
constexpr double heightStep = 1.0 / 20;

constexpr std::array<double, 3> ellipseWidths = {0.6, 0.7, 0.8};  // of the height

struct Directions {
    std::array<double, directionCount> cos{};
    std::array<double, directionCount> sin{};
};

Directions AllDirections()
{
    Directions d;
    for (int k = 0; k < directionCount; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / directionCount;
        d.cos[k] = std::cos(angle);
        d.sin[k] = std::sin(angle);
    }
    return d;
}

int GreyAt(const GreyPicture8& grey, double x, double y)
{
    const double column = std::round(x);
    const double row = std::round(y);
    if (!(column >= 0 && row >= 0 && column < grey.w && row < grey.h))
        return -1;
    return grey.pixels[static_cast<size_t>(row) * grey.w + static_cast<size_t>(column)];
}

// Mean of inside minus outside over the outline's directions, as a size:
// high only where one edge runs all round.
double OutlineFit(const GreyPicture8& grey, const Directions& d, double cx, double cy, double height,
                  double widthShare)
{
    const double inner = (height - edgeReach) / height;
    const double outer = (height + edgeReach) / height;
    int sum = 0;
    int read = 0;
    for (int k = 0; k < directionCount; ++k) {
        const double dx = widthShare * height * d.cos[k];
        const double dy = height * d.sin[k];
        const int inside = GreyAt(grey, cx + inner * dx, cy + inner * dy);
        const int outside = GreyAt(grey, cx + outer * dx, cy + outer * dy);
        if (inside < 0 || outside < 0)
            continue;
        sum += inside - outside;
        ++read;
    }
    return read < leastDirections ? 0.0 : std::abs(static_cast<double>(sum) / read);
}

double BestFit(const GreyPicture8& grey, const Directions& d, double cx, double cy, double radius,
               double widthShare)
{
    double best = 0.0;
    const int across = static_cast<int>(sideways / centreStep);
    const int along = static_cast<int>(upright / centreStep);
    const int firstHeight = static_cast<int>(smallestHeight / heightStep);
    const int lastHeight = static_cast<int>(largestHeight / heightStep);
    for (int j = -along; j <= along; ++j) {
        for (int i = -across; i <= across; ++i) {
            const double x = cx + i * centreStep * radius;
            const double y = cy + j * centreStep * radius;
            for (int h = firstHeight; h <= lastHeight; ++h)
                best = std::max(best, OutlineFit(grey, d, x, y, h * heightStep * radius, widthShare));
        }
    }
    return best;
}

}  // namespace

double UprightEllipseAdvantage(const GreyPicture8& grey, double cx, double cy, double radius)
{
    if (!(radius >= 4.0) || !(radius <= grey.w + grey.h))
        return 0.0;
    const Directions d = AllDirections();
    const double circle = BestFit(grey, d, cx, cy, radius, 1.0);
    double ellipse = 0.0;
    for (double width : ellipseWidths)
        ellipse = std::max(ellipse, BestFit(grey, d, cx, cy, radius, width));
    return circle > 0.0 ? ellipse / circle : 0.0;
}

}  // namespace korvane
