/*
 * Draws five round or square fuel caps and flaps as functions from a point to a colour, each laid
 * out around one shared centre at (80, 80). Each function first returns white for points outside
 * its outline, then tests bolts, levers and rings in order, and the first match that returns
 * decides the colour, so details have to come before the surface they sit on. The surface normals
 * come mostly from a shared dome helper and go through `Shade`, and the result is often dimmed for
 * seams or multiplied by noise for texture. Nothing is kept between calls.
 */
#include "tools/catalogue/accessories.h"

#include "tools/catalogue/shading.h"
#include "tools/catalogue/shapes.h"

#include <cmath>

namespace korvane::catalogue {
namespace {

const Colour paper{255, 255, 255};
constexpr Point middle{80, 80};

// A normal bulging like a dome of `radius` around `centre`.
Normal Dome(Point centre, double radius, Point p, double strength)
{
    // The y difference is reversed because picture y runs down while a normal's y runs up. At
    // `radius` the tilt equals `strength`, and a negative strength leans the surface inward like a
    // hollow.
    return Tilted(strength * (p.x - centre.x) / radius, strength * (centre.y - p.y) / radius);
}

// A hexagon-headed bolt: true with its colour when the point is on it.
bool BoltAt(Point centre, double radius, Point p, Colour& colour)
{
    const double d = Distance(centre, p);
    if (d >= radius)
        return false;
    const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
    // Adding a full turn keeps `fmod` from seeing a negative angle. What remains is the angle from
    // the middle of the nearest side, -30 to 30 degrees, and dividing by its cosine gives the
    // distance to that flat side. For radius 7 the edge lies at 4.34 mid-side and about 5.01 at a
    // corner.
    const double hexEdge = radius * 0.62 / std::cos(WrapAngle(std::fmod(angle + 2 * pi, pi / 3) - pi / 6));
    const Material steel{{176, 178, 184}, Finish::polished};
    // The head is nearly flat and the washer around it much steeper, so the hexagon stands out
    // although both are the same steel.
    colour = d < hexEdge ? Shade(steel, Dome(centre, radius, p, 0.5)) : Shade(steel, Dome(centre, radius, p, 1.4));
    if (d < radius * 0.22)
        colour = Scale(colour, 0.45);  // the socket
    return true;
}

// `colour` is written only when a bolt is hit, so callers may use it only after a true result.
bool BoltRing(int count, double ringRadius, double boltRadius, double turn, Point p, Colour& colour)
{
    for (int i = 0; i < count; ++i) {
        const double a = turn + i * 2 * pi / count;
        if (BoltAt({middle.x + ringRadius * std::cos(a), middle.y + ringRadius * std::sin(a)}, boltRadius, p, colour))
            return true;
    }
    return false;
}

// Circular brushing: fine rings of slightly different brightness.
double Brushed(Point p, int seed)
{
    // Points at the same distance share a ring a third of a pixel wide. The factor runs from 0.94
    // to 1.02, and different seeds give neighbouring surfaces unrelated rings.
    const int ring = static_cast<int>(Distance(middle, p) * 3);
    return 0.94 + 0.08 * HashNoise(ring, 0, seed);
}

}  // namespace

Design RacingCapDesign()
{
    return [](double x, double y) -> Sample {
        const Point p{x, y};
        const double d = Distance(middle, p);
        if (d >= 76)
            return {paper};
        const Material alu{{196, 198, 202}, Finish::satin};
        Colour bolt;
        // The bolts span radii 57 to 71, inside the 54 to 72 band below, which would cover them if
        // it were tested first.
        if (BoltRing(8, 64, 7, pi / 8, p, bolt))
            return {bolt};
        if (d > 72)
            return {Scale(Shade(alu, Dome(middle, 76, p, 1.2)), 0.8)};
        if (d > 54)
            return {Scale(Shade(alu, Dome(middle, 76, p, 0.2)), Brushed(p, 1))};
        if (d > 51)
            return {Scale(Shade(alu, Dome(middle, 54, p, -0.8)), 0.55)};  // the seam of the cap
        Colour cap = Scale(Shade(alu, Dome(middle, 54, p, 0.5)), Brushed(p, 2));
        // The hinge tab at the top.
        if (InRoundedRect({64, 26}, {96, 40}, 4, p))
            cap = Scale(cap, 0.72);
        return {cap};
    };
}

Design CarbonFlapDesign()
{
    return [](double x, double y) -> Sample {
        const Point p{x, y};
        if (!InRoundedRect({6, 6}, {154, 154}, 24, p))
            return {paper};
        if (!InRoundedRect({11, 11}, {149, 149}, 20, p)) {
            const Material rim{{58, 58, 64}, Finish::polished};
            return {Shade(rim, Dome(middle, 80, p, 1.0))};
        }
        // A 2 x 2 twill: tows running alternately across and along catch
        // the light differently.
        constexpr int tow = 8;
        const int cx = static_cast<int>(x) / tow;
        const int cy = static_cast<int>(y) / tow;
        // Halving the sum gives two cells across, then two along, and each row starts one cell
        // earlier, which makes the diagonal. In row 2, columns 2 and 3 give 2 (across), columns 4
        // and 5 give 3 (along).
        const bool across = ((cx + cy) / 2) % 2 == 0;
        // Position over the tow's width, 0 to 1. The sine below peaks in the middle, so each tow
        // looks rounded.
        const double inTow = std::fmod(across ? y : x, tow) / tow;
        const double sheen = across ? 0.55 + 0.45 * std::sin(inTow * pi) : 0.35 + 0.3 * std::sin(inTow * pi);
        const Material weave{{44, 46, 52}, Finish::polished};
        Colour c = Shade(weave, Dome(middle, 80, p, 0.25));
        c = Add(Scale(c, 0.7), Scale({70, 72, 80}, sheen));
        // A small lock on the right-hand side.
        if (InCircle({132, 80}, 7, p))
            return {Shade({{190, 190, 196}, Finish::chrome}, Dome({132, 80}, 7, p, 0.8))};
        return {c};
    };
}

Design ChromeCapDesign()
{
    return [](double x, double y) -> Sample {
        const Point p{x, y};
        const double d = Distance(middle, p);
        if (d >= 74)
            return {paper};
        const Material chrome{{210, 212, 218}, Finish::chrome};
        // The outer ring tilts about 1.34 where it meets the dome, which tilts only 0.9 there, and
        // this jump draws the edge.
        if (d > 66)
            return {Shade(chrome, Dome(middle, 74, p, 1.5))};
        // Three grooves across the dome, like a screw-on cap.
        const bool groove = std::abs(d - 48) < 1.5 || std::abs(d - 30) < 1.5;
        const Colour c = Shade(chrome, Dome(middle, 66, p, 0.9));
        return {groove ? Scale(c, 0.5) : c};
    };
}

Design AnodisedCapDesign()
{
    return [](double x, double y) -> Sample {
        const Point p{x, y};
        const double d = Distance(middle, p);
        if (d >= 75)
            return {paper};
        const Material anodised{{196, 34, 40}, Finish::satin};
        Colour bolt;
        if (BoltRing(6, 62, 7.5, pi / 6, p, bolt))
            return {bolt};
        // The flip lever across the cap.
        const Material lever{{30, 30, 34}, Finish::polished};
        // Tilting only up and down makes the bar look like a lying cylinder, from 0.8 at its upper
        // edge to -0.8 at the lower. It is tested before the round knob, so it passes over it.
        if (InCapsule({40, 80}, {120, 80}, 9, p))
            return {Shade(lever, Tilted(0, (80 - y) / 9 * 0.8))};
        if (InCircle({40, 80}, 14, p))
            return {Shade(lever, Dome({40, 80}, 14, p, 0.9))};
        if (d > 50)
            return {Scale(Shade(anodised, Dome(middle, 75, p, 0.4)), Brushed(p, 3))};
        return {Scale(Shade(anodised, Dome(middle, 50, p, 0.7)), Brushed(p, 4))};
    };
}

Design MatteFlapDesign()
{
    return [](double x, double y) -> Sample {
        const Point p{x, y};
        // A regular octagon with flat sides facing up, down and sideways.
        const double angle = std::atan2(p.y - middle.y, p.x - middle.x);
        // The angle from the nearest side's middle, at most 22.5 degrees either way. Times its
        // cosine, the distance is measured square to that side, so the sides lie 70 from the
        // centre and the corners about 75.8.
        const double toSide = WrapAngle(angle - std::round(angle / (pi / 4)) * (pi / 4));
        if (Distance(middle, p) * std::cos(toSide) >= 70)
            return {paper};
        Colour bolt;
        // With no turn, each bolt faces the middle of a side and reaches 68, just within the edge
        // at 70.
        if (BoltRing(8, 62, 6, 0, p, bolt))
            return {bolt};
        const Material matte{{40, 41, 44}, Finish::painted};
        // Whole pixel coordinates give all samples of a pixel the same grain; finer noise would
        // mostly average away.
        const double grain = 0.96 + 0.08 * HashNoise(static_cast<int>(x), static_cast<int>(y), 5);
        return {Scale(Shade(matte, Dome(middle, 80, p, 0.3)), grain)};
    };
}

}  // namespace korvane::catalogue
