// Whether a wheel is seen square on. From the side a wheel is round; seen at
// a slant it is an upright ellipse, narrower than it is tall, and a circle
// placed on it still looks wheel-like enough to pass every other rule.
#pragma once

#include "detect/wheel_look.h"

namespace korvane {

// How much better the best upright ellipse (width 0.6 to 0.8 of its height)
// fits the edges near the circle around (cx, cy) than the best circle does:
// about 1 or less for a round wheel, markedly above 1 for a slanted one.
// Both are sought around the given circle, centre and size free within a
// part of its radius.
double UprightEllipseAdvantage(const GreyPicture8& grey, double cx, double cy, double radius);

}  // namespace korvane
