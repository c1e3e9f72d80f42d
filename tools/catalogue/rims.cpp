#include "tools/catalogue/rims.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane::catalogue {
namespace {

constexpr double flangeInner = 0.975;  // the thin bevelled edge of the rim
constexpr int lugNuts = 5;

const Material chromeNut{{200, 200, 205}, Finish::chrome};
const Material darkCap{{34, 35, 40}, Finish::polished};

// Where a point lies on the rim face: radius (1 at the edge) and angle.
struct Polar {
    double radius;
    double angle;
};

// A normal tilted along the radius (outward when positive) and across it.
Normal RadialTilt(const Polar& p, double outward, double across)
{
    const double c = std::cos(p.angle);
    const double s = std::sin(p.angle);
    return Tilted(outward * c - across * s, outward * s + across * c);
}

// Signed arc distance from the point to the centre line of the nearest of
// `count` spokes, each turned by `turn` radians.
double ArcToNearestSpoke(const Polar& p, int count, double turn)
{
    const double pitch = 2 * pi / count;
    const double offset = WrapAngle(p.angle - turn - pi / 2);
    const double nearest = std::round(offset / pitch) * pitch;
    return WrapAngle(offset - nearest) * p.radius;
}

// How far across a spoke the point lies (-1..1 inside it), or nothing.
std::optional<double> AcrossSpoke(const RimStyle& style, const Polar& p)
{
    const double along = (p.radius - style.hubRadius) / (style.lipInner - style.hubRadius);
    // Spokes widen where they meet the hub and the lip, as cast spokes do.
    const double fillet = 0.05 * (SmoothStep(0.82, 1.0, along) + SmoothStep(0.12, 0.0, along));
    const double halfWidth = style.spokeHalfWidth * (1 - style.taper * along) + fillet;
    const double turn = style.twist * along;
    switch (style.shape) {
    case SpokeShape::straight:
    case SpokeShape::turbine: {
        const double t = ArcToNearestSpoke(p, style.spokes, turn);
        if (std::abs(t) < halfWidth)
            return t / halfWidth;
        return std::nullopt;
    }
    case SpokeShape::split: {
        // One spoke from the hub that parts into two arms toward the lip.
        const double t = ArcToNearestSpoke(p, style.spokes, turn);
        const double parting = 0.8 * style.spokeHalfWidth * SmoothStep(0.05, 0.55, along);
        const double arm = std::abs(t) - parting;
        if (std::abs(arm) < halfWidth * 0.75)
            return arm / (halfWidth * 0.75) * (t < 0 ? -1 : 1);
        return std::nullopt;
    }
    case SpokeShape::mesh: {
        // Two families of thin spokes turning opposite ways cross into a net.
        for (double sign : {1.0, -1.0}) {
            const double t = ArcToNearestSpoke(p, style.spokes, sign * style.twist * along);
            if (std::abs(t) < halfWidth)
                return t / halfWidth;
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

Sample LipAt(const RimStyle& style, const Polar& p)
{
    if (p.radius >= flangeInner) {
        const double across = (p.radius - flangeInner) / (1 - flangeInner);
        return {Scale(Shade(style.lip, RadialTilt(p, 0.9 * across, 0)), 0.75)};
    }
    const double u = (p.radius - style.lipInner) / (flangeInner - style.lipInner);
    if (u < 0.06)  // the groove where the face meets the lip
        return {Scale(Shade(style.lip, RadialTilt(p, -0.6, 0)), 0.45)};
    // A convex lip, with the fine rings a lathe leaves.
    Colour c = Shade(style.lip, RadialTilt(p, 0.9 * (u - 0.5), 0));
    return {Scale(c, 1 + 0.035 * std::sin(p.radius * 900))};
}

Sample HubAt(const RimStyle& style, const Polar& p)
{
    const double capRadius = 0.32 * style.hubRadius;
    const double nutCircle = 0.62 * style.hubRadius;
    const double nutRadius = 0.13 * style.hubRadius;
    if (p.radius < capRadius) {
        // The centre cap: a dark dome with a bright ring and a chevron.
        if (p.radius > 0.82 * capRadius)
            return {Shade(chromeNut, RadialTilt(p, 0.5, 0))};
        const double x = p.radius * std::cos(p.angle) / capRadius;
        const double y = p.radius * std::sin(p.angle) / capRadius;
        const bool chevron = std::abs(std::abs(x) * 0.9 - (0.25 - y)) < 0.09 && y < 0.3 && y > -0.35;
        if (chevron)
            return {Shade(chromeNut, Tilted(0, 0.2))};
        return {Shade(darkCap, RadialTilt(p, 0.8 * p.radius / capRadius, 0))};
    }
    for (int i = 0; i < lugNuts; ++i) {
        const double a = pi / 2 + pi / lugNuts + i * 2 * pi / lugNuts;
        const double dx = p.radius * std::cos(p.angle) - nutCircle * std::cos(a);
        const double dy = p.radius * std::sin(p.angle) - nutCircle * std::sin(a);
        const double d = std::hypot(dx, dy);
        if (d < nutRadius * 1.35 && d >= nutRadius)  // the recess around a nut
            return {Scale(Shade(style.face, Tilted(0, 0)), 0.35)};
        if (d < nutRadius)
            return {Shade(chromeNut, Tilted(1.4 * dx / nutRadius * 0.5, 1.4 * dy / nutRadius * 0.5))};
    }
    return {Shade(style.face, RadialTilt(p, 0.35 * p.radius / style.hubRadius, 0))};
}

}  // namespace

Design RimDesign(const RimStyle& style, int side)
{
    return [style, side](double x, double y) -> Sample {
        const double half = side / 2.0;
        const double u = (x - half) / half;
        const double v = (half - y) / half;
        const Polar p{std::hypot(u, v), std::atan2(v, u)};
        if (p.radius >= style.lipInner)
            return LipAt(style, p);  // also outside the circle, which is never drawn
        if (p.radius <= style.hubRadius)
            return HubAt(style, p);
        const auto across = AcrossSpoke(style, p);
        if (!across)
            return {{}, true};
        // Rounded across, and sloping down toward the lip like a dished face.
        return {Shade(style.face, RadialTilt(p, -0.18, 0.85 * *across))};
    };
}

}  // namespace korvane::catalogue
