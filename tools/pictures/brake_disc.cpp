/*
 * Evaluates a brake disc point by point as a scene function, with no stored geometry.
 * DrawBrakeDisc turns each sample into polar coordinates scaled to the picture's half sizes, tests
 * the caliper first, then the disc, and leaves the rest opaque black. Disc passes the point on by
 * radius to the hat, the dark gap or the drilled ring, and the two metal parts share MetalShade.
 * Colours stay unclamped doubles until the canvas is encoded.
 */
#include "tools/pictures/brake_disc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {
namespace {

constexpr double pi = std::numbers::pi;

// Radii as fractions of the picture's half size.
constexpr double discOuter = 0.90;
constexpr double ringInner = 0.52;
constexpr double hatOuter = 0.47;
constexpr double boreRadius = 0.14;
constexpr double caliperInner = 0.66;
constexpr double caliperOuter = 0.985;
constexpr double caliperAngle = 0.26;      // just above the horizontal
constexpr double caliperHalfArc = 0.40;    // half its length along the arc
constexpr double caliperCorner = 0.07;

struct Polar {
    double radius;
    double angle;  // counter-clockwise from the right, y up
};

// Also works with from above to, which gives a falling ramp: SmoothStep(0.90, 0.87, r) is 0 at r =
// 0.90, 0.5 at 0.885 and 1 at 0.87. The two limits must differ, since their difference is the
// divisor.
double SmoothStep(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Brings the difference into -pi..pi, because atan2 jumps from pi to -pi on the left, where the
// left caliper sits. With its centre at 2.88, a point at -3.10 differs by -5.98, which becomes
// 0.30.
double AngleBetween(double a, double b)
{
    return std::remainder(a - b, 2 * pi);
}

Rgba Grey(double level)
{
    return {level, level, level, 255};
}

Rgba Scaled(Rgba colour, double factor)
{
    return {colour.red * factor, colour.green * factor, colour.blue * factor, colour.alpha};
}

// Distance to the nearest of `count` holes on a circle, the first at `offset`.
double DistanceToHole(Polar p, double circleRadius, int count, double offset)
{
    const double spacing = 2 * pi / count;
    // Rounds to a whole number of spacings from the first hole, so only one hole needs measuring.
    // For 5 holes from pi/2, a point at angle 0 lies -1.25 spacings away, rounds to -1 and gets
    // the hole at 0.314.
    const double nearest = offset + spacing * std::round((p.angle - offset) / spacing);
    const double dx = p.radius * std::cos(p.angle) - circleRadius * std::cos(nearest);
    const double dy = p.radius * std::sin(p.angle) - circleRadius * std::sin(nearest);
    return std::sqrt(dx * dx + dy * dy);
}

// Brushed metal: fine concentric grooves and two broad highlights that face
// the light from the upper left.
double MetalShade(Polar p, double base)
{
    const double grooves = 6 * std::sin(p.radius * 310) + 3 * std::sin(p.radius * 870);
    // The absolute value lights the opposite side too, and the high power keeps both beams narrow:
    // 0.5 radians off the axis only about 3.6 of the 38 levels remain.
    const double highlight = 38 * std::pow(std::abs(std::cos(AngleBetween(p.angle, 2.3))), 18);
    const double tilt = 14 * std::sin(p.angle - 0.7);
    return base + grooves + highlight + tilt;
}

Rgba FrictionRing(Polar p)
{
    const double rows[] = {0.61, 0.71, 0.81};
    for (int row = 0; row < 3; ++row) {
        // Twenty holes lie 18 degrees apart, and each row is turned by a further 6, a third of
        // that, so the three rows form slanting lines.
        const double d = DistanceToHole(p, rows[row], 20, row * 2 * pi / 60);
        if (d < 0.026)
            return Grey(28 + 40 * SmoothStep(0.0, 0.026, d));
        if (d < 0.036)
            return Grey(95);
    }
    // Each factor drops to 0 at one edge of the ring, so the base grey is 158 on the flat between
    // 0.54 and 0.87 and 118 at both rims.
    const double bevel = SmoothStep(discOuter, discOuter - 0.03, p.radius) * SmoothStep(ringInner, ringInner + 0.02, p.radius);
    return Grey(MetalShade(p, 118 + 40 * bevel));
}

Rgba Hat(Polar p)
{
    const double lug = DistanceToHole(p, 0.30, 5, pi / 2);
    if (lug < 0.05)
        return Grey(40 + 30 * SmoothStep(0.0, 0.05, lug));
    if (lug < 0.062)
        return Grey(150);
    if (p.radius < boreRadius)
        return Grey(35 + 60 * SmoothStep(boreRadius - 0.05, boreRadius, p.radius));
    const double rim = SmoothStep(hatOuter, hatOuter - 0.04, p.radius);
    return Grey(MetalShade(p, 150 + 35 * rim));
}

Rgba Disc(Polar p)
{
    if (p.radius <= hatOuter)
        return Hat(p);
    if (p.radius <= ringInner)
        return Grey(52 + 20 * SmoothStep(hatOuter, ringInner, p.radius));
    return FrictionRing(p);
}

// Signed distance to the caliper's rounded outline, in the coordinates of
// arc length and radius around its own centre line.
double CaliperDistance(Polar p, double centreAngle)
{
    // Angle times radius makes this a length, so the body keeps the same length at its inner and
    // outer edge instead of spreading like a wedge.
    const double along = AngleBetween(p.angle, centreAngle) * p.radius;
    const double across = p.radius - (caliperInner + caliperOuter) / 2;
    const double qx = std::abs(along) - (caliperHalfArc - caliperCorner);
    const double qy = std::abs(across) - ((caliperOuter - caliperInner) / 2 - caliperCorner);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    // Measures against a box shrunk by the corner radius, then takes that radius off again, which
    // rounds the corners. In the middle qx is -0.33 and qy -0.0925, giving -0.0925 - 0.07 =
    // -0.1625, half the body's thickness. Negative means inside.
    return outside + std::min(std::max(qx, qy), 0.0) - caliperCorner;
}

// A glossy painted body: lit from above, darker towards its rim, with two
// bolts at its ends and the bridge drawn as a lighter band.
Rgba Caliper(Polar p, double centreAngle, double distance, Rgba paint)
{
    const double along = AngleBetween(p.angle, centreAngle) * p.radius;
    const double across = p.radius - (caliperInner + caliperOuter) / 2;
    // The distance is negative inside, so its negation is the depth below the outline: 0.55 of the
    // light at the edge, all of it from 0.035 inwards.
    const double edge = 0.55 + 0.45 * SmoothStep(0.0, 0.035, -distance);
    const double light = 0.85 + 0.35 * std::sin(p.angle) * 0.5 + 0.25 * SmoothStep(0.05, -0.12, across);
    const double gloss = 70 * std::exp(-std::pow((across - 0.06) / 0.025, 2)) * SmoothStep(0.35, 0.1, std::abs(along));
    for (const double end : {-1.0, 1.0}) {
        const double bx = along - end * (caliperHalfArc - 0.09);
        const double by = across - 0.07;
        const double bolt = std::hypot(bx, by);
        if (bolt < 0.032)
            return Grey(200 - 90 * SmoothStep(0.0, 0.032, bolt));
    }
    Rgba colour = Scaled(paint, edge * light);
    // Adding the same amount to each channel moves the paint towards white. The sum may pass 255,
    // for instance 211 + 70 = 281 in the yellow paint's red channel, and is only limited when the
    // picture is encoded.
    colour.red += gloss;
    colour.green += gloss;
    colour.blue += gloss;
    return colour;
}

}  // namespace

Canvas DrawBrakeDisc(Rgba caliperColour, CaliperSide side)
{
    const double halfWidth = brakeDiscWidth / 2.0;
    const double halfHeight = brakeDiscHeight / 2.0;
    // Subtracting from pi mirrors the caliper across the vertical axis at the same height; the
    // highlights on the disc do not move with it.
    const double centreAngle = side == CaliperSide::right ? caliperAngle : pi - caliperAngle;
    const Scene scene = [&](double x, double y) -> Rgba {
        // Each axis is divided by its own half size, so a radius of 0.90 reaches 74.25 pixels
        // sideways but 65.7 up and down. v is flipped to point upward, as the angles expect.
        const double u = (x - halfWidth) / halfWidth;
        const double v = (halfHeight - y) / halfHeight;
        const Polar p{std::hypot(u, v), std::atan2(v, u)};
        const double caliper = CaliperDistance(p, centreAngle);
        // Must come before the disc test: the caliper spans radii 0.66 to 0.985 and the disc ends
        // at 0.90, so they overlap and the caliper has to win.
        if (caliper < 0)
            return Caliper(p, centreAngle, caliper, caliperColour);
        if (p.radius <= discOuter)
            return Disc(p);
        return {0, 0, 0, 255};
    };
    return Render(brakeDiscWidth, brakeDiscHeight, scene, 4);
}

}  // namespace pictures
