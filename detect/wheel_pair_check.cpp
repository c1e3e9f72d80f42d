// The rules a pair of circles must obey to be shown as the wheels of a side
// view without a word of warning.
#include "detect/wheel_pair_check.h"

#include "detect/wheel_roundness.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr double maxRadiusDifference = 0.25;  // of the larger radius
constexpr double maxSlope = 0.1;              // |dy / dx| between the centres
// Centres this many larger radii apart. The shortest cars have their wheels
// six tyre radii apart; circles round a wheel's arch sit closer than this.
constexpr double leastSpacing = 5.0;
constexpr double highestCentre = 2.0 / 3.0;   // of the height, from the bottom row
// Each wheel and the two together, on the look's scale of 0 to 2.
constexpr double leastWheelLook = 0.5;
constexpr double leastPairLook = 1.2;
// A rim in a photo is never one flat grey; a disc of paint or a ball is. On
// real photos the flattest rim found scores 6, flat discs under 2. A dark
// wheel's structure is read at the scale of its own steps.
constexpr double leastRimStructure = 3.0;
// Seen at a slant, both wheels are upright ellipses that fit their edges
// this much better than any circle; one such wheel alone may be a round
// wheel beside an upright shape.
constexpr double slantedView = 1.15;

bool HasSideViewGeometry(const GreyPicture8& grey, const WheelCircles& c)
{
    const double larger = std::max(c.radius[0], c.radius[1]);
    const double smaller = std::min(c.radius[0], c.radius[1]);
    if (!(smaller > 0) || larger - smaller > maxRadiusDifference * larger)
        return false;
    const double dx = static_cast<double>(c.x[1]) - c.x[0];
    if (dx < leastSpacing * larger)
        return false;
    if (std::abs(static_cast<double>(c.y[1]) - c.y[0]) > maxSlope * dx)
        return false;
    for (int k = 0; k < 2; ++k) {
        if (c.x[k] < 0 || c.x[k] >= grey.w || c.y[k] < 0 || c.y[k] > highestCentre * grey.h)
            return false;
    }
    return true;
}

bool IsSlantedView(const GreyPicture8& grey, const WheelCircles& c)
{
    for (int k = 0; k < 2; ++k) {
        if (UprightEllipseAdvantage(grey, c.x[k], c.y[k], c.radius[k]) < slantedView)
            return false;
    }
    return true;
}

}  // namespace

bool IsPlausibleWheelPair(const GreyPicture8& grey, const WheelCircles& circles)
{
    if (!HasSideViewGeometry(grey, circles))
        return false;
    double total = 0.0;
    for (int k = 0; k < 2; ++k) {
        const WheelLook look = LookAtWheel(grey, circles.x[k], circles.y[k], circles.radius[k]);
        if (look.score < leastWheelLook || look.rimStructure < leastRimStructure * look.contrastScale)
            return false;
        total += look.score;
    }
    return total >= leastPairLook && !IsSlantedView(grey, circles);
}

}  // namespace korvane
