#include "tools/catalogue/shapes.h"

#include "tools/catalogue/shading.h"

#include <algorithm>
#include <cmath>

namespace korvane::catalogue {

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool InPolygon(const std::vector<Point>& polygon, Point p)
{
    // Even-odd rule: count the edges a ray to the right crosses.
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool InCircle(Point centre, double radius, Point p) { return Distance(centre, p) < radius; }

bool InCapsule(Point a, Point b, double radius, Point p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return Distance({a.x + t * dx, a.y + t * dy}, p) < radius;
}

bool InRoundedRect(Point topLeft, Point bottomRight, double cornerRadius, Point p)
{
    const double x = std::clamp(p.x, topLeft.x + cornerRadius, bottomRight.x - cornerRadius);
    const double y = std::clamp(p.y, topLeft.y + cornerRadius, bottomRight.y - cornerRadius);
    return p.x >= topLeft.x && p.x < bottomRight.x && p.y >= topLeft.y && p.y < bottomRight.y &&
           Distance({x, y}, p) < cornerRadius + 1e-9;
}

bool InStar(Point centre, double outerRadius, double innerRadius, Point p)
{
    if (Distance(centre, p) >= outerRadius)
        return false;
    // Fold the angle into one point's half: then the star is the triangle
    // between the point's tip and the neighbouring inner corner.
    const double sector = pi / 5;
    double angle = std::atan2(p.y - centre.y, p.x - centre.x) + pi / 2;
    angle = std::abs(WrapAngle(angle - std::round(angle / (2 * sector)) * 2 * sector));
    const double r = Distance(centre, p);
    const Point q{r * std::sin(angle), r * std::cos(angle)};
    const Point tip{0, outerRadius};
    const Point inner{innerRadius * std::sin(sector), innerRadius * std::cos(sector)};
    // Inside when on the centre's side of the edge from the tip to the inner corner.
    const double side = (inner.x - tip.x) * (q.y - tip.y) - (inner.y - tip.y) * (q.x - tip.x);
    return side <= 0;
}

}  // namespace korvane::catalogue
