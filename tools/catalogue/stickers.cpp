#include "tools/catalogue/stickers.h"

#include "tools/catalogue/shading.h"
#include "tools/catalogue/shapes.h"

#include <algorithm>
#include <cmath>

namespace korvane::catalogue {

Design StickerDesign(InkTest ink)
{
    return [ink](double x, double y) -> Sample {
        return {ink(x, y) ? Colour{0, 0, 0} : Colour{255, 255, 255}};
    };
}

bool FlamesInk(double x, double y)
{
    // A solid front from which tongues of flame lick backward, thinning to
    // points; each tongue waves along its own centre line.
    if (x < 44)
        return std::hypot((x - 44) / 40, (y - 70) / 50) < 1.0;
    const struct {
        double centre, amplitude, phase, length, thickness;
    } tongues[] = {
        {34, 10, 0.0, 300, 26}, {58, 14, 1.3, 392, 30}, {84, 12, 2.4, 340, 28}, {106, 9, 0.7, 250, 22},
    };
    for (const auto& t : tongues) {
        if (x >= t.length)
            continue;
        const double along = x / t.length;
        const double centre = t.centre + t.amplitude * std::sin(along * 2.6 * pi + t.phase) * along;
        const double half = 0.5 * t.thickness * std::pow(1 - along, 0.8) + 0.5;
        if (std::abs(y - centre) < half)
            return true;
    }
    return false;
}

bool CheckerInk(double x, double y)
{
    // A chequered band of four rows whose squares shrink away toward the right.
    constexpr double cell = 20;
    constexpr double left = 6;
    constexpr double top = 10;
    if (x < left || y < top || y >= top + 4 * cell)
        return false;
    const int column = static_cast<int>((x - left) / cell);
    const int row = static_cast<int>((y - top) / cell);
    if ((column + row) % 2 != 0)
        return false;
    const double cx = left + (column + 0.5) * cell;
    const double cy = top + (row + 0.5) * cell;
    // Full squares on the left, shrinking to nothing at the right end.
    const double scale = cx < 180 ? 1.0 : std::max(0.0, 1.0 - (cx - 180) / 230);
    const double half = 0.5 * cell * scale;
    return std::abs(x - cx) < half && std::abs(y - cy) < half;
}

bool LightningInk(double x, double y)
{
    static const std::vector<Point> bolt = {{4, 60},    {120, 22},  {112, 50}, {250, 14}, {236, 52},
                                            {396, 58},  {232, 82},  {244, 60}, {110, 96}, {118, 70}};
    return InPolygon(bolt, {x, y});
}

bool StripesInk(double x, double y)
{
    // Two racing stripes with slanted ends.
    const auto stripe = [&](double top, double bottom) {
        if (y < top || y >= bottom)
            return false;
        const double slant = (y - top) * 0.6;
        return x > 6 + slant && x < 394 - (bottom - top) * 0.6 + slant;
    };
    return stripe(6, 34) || stripe(46, 74);
}

bool SpeedInk(double x, double y)
{
    // Speed lines trailing from an arrow head.
    const struct {
        double y, start, radius;
    } lines[] = {{20, 150, 5}, {40, 60, 7}, {60, 14, 9}, {80, 60, 7}, {100, 150, 5}};
    for (const auto& l : lines) {
        if (InCapsule({l.start, l.y}, {330, l.y}, l.radius, {x, y}))
            return true;
    }
    static const std::vector<Point> head = {{336, 10}, {396, 60}, {336, 110}, {352, 60}};
    return InPolygon(head, {x, y});
}

bool TribalInk(double x, double y)
{
    // Sweeping blades, each thickest in its middle and pointed at both ends.
    const struct {
        double start, end, base, amplitude, waves, phase, thickness;
    } blades[] = {
        {4, 300, 84, 34, 1.0, 0.0, 34}, {110, 396, 60, 30, 1.2, 2.2, 30}, {200, 360, 104, 16, 1.5, 4.0, 18},
        {30, 170, 40, 14, 1.1, 3.3, 16},
    };
    for (const auto& b : blades) {
        if (x <= b.start || x >= b.end)
            continue;
        const double along = (x - b.start) / (b.end - b.start);
        const double centre = b.base + b.amplitude * std::sin(along * b.waves * 2 * pi + b.phase);
        const double half = 0.5 * b.thickness * std::pow(std::sin(along * pi), 1.3);
        if (std::abs(y - centre) < half)
            return true;
    }
    return false;
}

bool StarsInk(double x, double y)
{
    // Stars growing along a rising curve, as if thrown off by the wheel.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        const Point centre{28 + t * 338, 92 - 50 * t * t};
        const double outer = 12 + 18 * t;
        if (InStar(centre, outer, outer * 0.45, {x, y}))
            return true;
    }
    return false;
}

bool NumberInk(double x, double y)
{
    // A race roundel: a ring and two slanted sevens.
    const Point centre{120, 120};
    const double r = Distance(centre, {x, y});
    if (r < 118 && r > 100)
        return true;
    if (r >= 92)
        return false;
    constexpr double stroke = 11;
    const auto seven = [&](double left) {
        const double slant = 0.18;
        const auto at = [&](double px, double py) { return Point{left + px + slant * (120 - py), py}; };
        return InCapsule(at(0, 66), at(52, 66), stroke, {x, y}) ||
               InCapsule(at(52, 66), at(20, 176), stroke, {x, y});
    };
    return seven(44) || seven(118);
}

}  // namespace korvane::catalogue
