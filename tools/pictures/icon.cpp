/*
 * Describes the icon once, as a list of flat circles and ring sectors in units of a 256 x 256
 * square, and turns that list into either a bitmap or SVG text. Shapes are painted in list order,
 * later ones covering earlier ones, in both outputs. DrawIcon asks Covers for each sample, while
 * IconSvg writes one element per shape, so the two functions must agree on what a shape means.
 */
#include "tools/pictures/icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace pictures {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double centre = iconSize / 2.0;

// A filled circle (halfAngle 0) or an annular sector around (x, y); angles
// counter-clockwise from the right with y up.
struct Shape {
    // A shape with halfAngle 0 needs an inner radius of 0 to be put in the list directly: Covers
    // would cut a hole for it, but Element writes a plain circle. Rings go through
    // AddThroughOpenings, which makes sectors of them.
    double x, y;
    double inner, outer;
    double angle, halfAngle;
    Rgba colour;
};

constexpr Rgba tyre{34, 34, 38, 255};
constexpr Rgba sidewall{52, 52, 58, 255};
constexpr Rgba rimSilver{196, 200, 207, 255};
constexpr Rgba opening{18, 18, 20, 255};
constexpr Rgba discGrey{128, 130, 134, 255};
constexpr Rgba caliperRed{205, 28, 24, 255};
constexpr Rgba hubSilver{222, 224, 229, 255};
constexpr Rgba lugGrey{64, 64, 70, 255};
constexpr Rgba brandRed{153, 23, 3, 255};

constexpr int spokes = 5;
constexpr double openingInner = 36, openingOuter = 88, openingHalfAngle = 22 * pi / 180;

std::vector<Shape> Openings()
{
    std::vector<Shape> openings;
    for (int k = 0; k < spokes; ++k) {
        // The half step puts openings between the spokes: spokes stand at 90 degrees and every 72
        // from there, the first opening at 126. Each opening is 44 degrees wide, which leaves 28
        // for a spoke.
        const double between = pi / 2 + (k + 0.5) * 2 * pi / spokes;
        openings.push_back({centre, centre, openingInner, openingOuter, between, openingHalfAngle, opening});
    }
    return openings;
}

// The part of a centred shape that shows through one opening, itself a
// sector, so that neither the bitmap nor the SVG needs clipping.
void AddThroughOpenings(std::vector<Shape>& shapes, const Shape& behind)
{
    const double halfAngle = behind.halfAngle == 0 ? pi : behind.halfAngle;
    for (const Shape& o : Openings()) {
        // Works in angles relative to the opening's middle, so the overlap is a plain interval.
        // The caliper at -0.314 is about 0 from the fourth opening and is cut to its 0.384 either
        // side, with radii 62 to 88. For the opening before it the offset is 1.257, so from is
        // 0.837 and to 0.384, and nothing is added.
        const double offset = std::remainder(behind.angle - o.angle, 2 * pi);
        const double from = std::max(offset - halfAngle, -o.halfAngle);
        const double to = std::min(offset + halfAngle, o.halfAngle);
        const double inner = std::max(behind.inner, o.inner);
        const double outer = std::min(behind.outer, o.outer);
        if (from < to && inner < outer)
            shapes.push_back({centre, centre, inner, outer, o.angle + (from + to) / 2, (to - from) / 2, behind.colour});
    }
}

// The order matters. The openings are laid over the silver rim, and what stays silver between them
// is the spokes. The disc and then the caliper go into the openings, and the hub, lugs and centre
// cap come on top.
std::vector<Shape> Shapes()
{
    std::vector<Shape> shapes = {
        {centre, centre, 0, 124, 0, 0, tyre},
        {centre, centre, 0, 112, 0, 0, sidewall},
        {centre, centre, 0, 100, 0, 0, rimSilver},
    };
    for (const Shape& o : Openings())
        shapes.push_back(o);
    AddThroughOpenings(shapes, {centre, centre, 44, 84, 0, 0, discGrey});
    AddThroughOpenings(shapes, {centre, centre, 62, 94, -0.314, 0.42, caliperRed});
    shapes.push_back({centre, centre, 0, 36, 0, 0, hubSilver});
    for (int k = 0; k < spokes; ++k) {
        const double a = pi / 2 + k * 2 * pi / spokes;
        // Lugs use the spoke angles without the half step. The sine is subtracted because y points
        // down in the picture while angles are measured with y up.
        shapes.push_back({centre + 22 * std::cos(a), centre - 22 * std::sin(a), 0, 5, 0, 0, lugGrey});
    }
    shapes.push_back({centre, centre, 0, 12, 0, 0, brandRed});
    return shapes;
}

bool Covers(const Shape& shape, double x, double y)
{
    const double dx = x - shape.x, dy = shape.y - y;
    const double r = std::hypot(dx, dy);
    if (r > shape.outer || r < shape.inner)
        return false;
    // The remainder is needed because atan2 stays within -pi..pi while opening angles go beyond
    // it: straight down is -1.57 from atan2 but 4.71 in the list, a difference of -6.28 that
    // counts as 0.
    return shape.halfAngle == 0 || std::abs(std::remainder(std::atan2(dy, dx) - shape.angle, 2 * pi)) <= shape.halfAngle;
}

// The buffer holds exactly a hash sign, six digits and the terminator, so channels must lie in
// 0..255. The brand red 153, 23, 3 becomes #991703. Alpha is not written.
std::string Hex(Rgba colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(colour.red), static_cast<int>(colour.green),
                  static_cast<int>(colour.blue));
    return text;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Element(const Shape& shape)
{
    if (shape.halfAngle == 0)
        return "<circle cx=\"" + Number(shape.x) + "\" cy=\"" + Number(shape.y) + "\" r=\"" + Number(shape.outer) +
               "\" fill=\"" + Hex(shape.colour) + "\"/>";
    const auto point = [&](double r, double a) {
        return Number(shape.x + r * std::cos(a)) + " " + Number(shape.y - r * std::sin(a));
    };
    const double from = shape.angle - shape.halfAngle, to = shape.angle + shape.halfAngle;
    const std::string outer = Number(shape.outer), inner = Number(shape.inner);
    // The outer arc runs counter-clockwise from one side to the other and the inner arc returns
    // clockwise, hence the sweep flags 0 and 1. The large-arc flag is fixed at 0, so a sector must
    // span less than 180 degrees; the openings span 44.
    return "<path d=\"M " + point(shape.outer, from) + " A " + outer + " " + outer + " 0 0 0 " + point(shape.outer, to) +
           " L " + point(shape.inner, to) + " A " + inner + " " + inner + " 0 0 1 " + point(shape.inner, from) +
           " Z\" fill=\"" + Hex(shape.colour) + "\"/>";
}

}  // namespace

Canvas DrawIcon(int size)
{
    const std::vector<Shape> shapes = Shapes();
    // Converts pixels to icon units. At size 16 a pixel is 16 units wide and gets 64 samples per
    // side; at 48 the whole-number quotient is 5, giving 20. The size must be positive, as it is a
    // divisor.
    const double scale = static_cast<double>(iconSize) / size;
    const Scene scene = [&](double x, double y) {
        // Starts fully transparent, and the last shape that covers the point decides. The tyre's
        // radius of 124 leaves at least 4 units clear on each side.
        Rgba colour{0, 0, 0, 0};
        for (const Shape& shape : shapes)
            if (Covers(shape, x * scale, y * scale))
                colour = shape.colour;
        return colour;
    };
    // As many samples for a small icon's pixel as for the same area of the
    // large one, so that thin parts fade instead of breaking up.
    return Render(size, size, scene, 4 * std::max(1, iconSize / size));
}

std::string IconSvg()
{
    // The fixed 256 here has to match iconSize, because the shapes' coordinates are written out
    // unscaled.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& shape : Shapes())
        svg += Element(shape) + "\n";
    svg += "</svg>\n";
    return svg;
}

}  // namespace pictures
