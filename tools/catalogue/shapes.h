// Plain geometric tests the drawings are built from; coordinates are the
// picture's pixels, x to the right and y downward.
#pragma once

#include <vector>

namespace korvane::catalogue {

struct Point {
    double x = 0;
    double y = 0;
};

bool InPolygon(const std::vector<Point>& polygon, Point p);
bool InCircle(Point centre, double radius, Point p);
// A line segment drawn with round ends, `radius` wide on each side.
bool InCapsule(Point a, Point b, double radius, Point p);
bool InRoundedRect(Point topLeft, Point bottomRight, double cornerRadius, Point p);
// A five-pointed star with one point straight up.
bool InStar(Point centre, double outerRadius, double innerRadius, Point p);
double Distance(Point a, Point b);

}  // namespace korvane::catalogue
