// The rules a pair of circles must obey to be shown as the wheels of a side
// view without a word of warning.
#include "detect/wheel_pair_check.h"

#include "detect/wheel_roundness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvane {
namespace {

constexpr double maxRadiusDifference = 0.25;  // of the larger radius
constexpr double maxSlope = 0.1;              // |dy / dx| between the centres
// Centres this many larger radii apart. The shortest cars have their wheels
// six tyre radii apart; circles round a wheel's arch, or the rims of two
// wheels whose tyres nearly touch, sit closer than this.
constexpr double leastSpacing = 5.5;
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
// The two wheels of one car have the same rims and tyres, so their grey from
// the centre out rises and falls together, whatever light falls on each (on
// real photos the correlation of the two is -0.27 at the least, and mostly
// far above 0). Two unrelated round patches are as likely to run opposite.
constexpr double leastLikeness = -0.5;
// Rings from the centre out to 1.3 radii, in 20ths of the radius.
constexpr int profileRings = 27;
constexpr int ringsPerRadius = 20;
constexpr int profileDirections = 64;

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

// Mean grey on each ring around the circle, as far as the picture reaches.
std::array<double, profileRings> RadialProfile(const GreyPicture8& grey, double cx, double cy, double radius)
{
    std::array<double, profileRings> profile{};
    for (int ring = 0; ring < profileRings; ++ring) {
        const double distance = radius * ring / ringsPerRadius;
        double sum = 0.0;
        int read = 0;
        for (int k = 0; k < profileDirections; ++k) {
            const double angle = 2.0 * std::numbers::pi * k / profileDirections;
            const double x = std::round(cx + std::cos(angle) * distance);
            const double y = std::round(cy + std::sin(angle) * distance);
            if (!(x >= 0 && y >= 0 && x < grey.w && y < grey.h))
                continue;
            sum += grey.pixels[static_cast<size_t>(y) * grey.w + static_cast<size_t>(x)];
            ++read;
        }
        profile[ring] = read == 0 ? 0.0 : sum / read;
    }
    return profile;
}

// Correlation of the two wheels' profiles, each read to its own radius; 0
// where either is flat.
double Likeness(const GreyPicture8& grey, const WheelCircles& c)
{
    const auto a = RadialProfile(grey, c.x[0], c.y[0], c.radius[0]);
    const auto b = RadialProfile(grey, c.x[1], c.y[1], c.radius[1]);
    double meanA = 0.0, meanB = 0.0;
    for (int i = 0; i < profileRings; ++i) {
        meanA += a[i] / profileRings;
        meanB += b[i] / profileRings;
    }
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (int i = 0; i < profileRings; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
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
    return total >= leastPairLook && Likeness(grey, circles) >= leastLikeness && !IsSlantedView(grey, circles);
}

}  // namespace korvane
