#include "core/ray_span.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

// Distances, as reals, at which origin + i * step lies in [low, high].
struct Interval {
    double from;
    double to;
};

Interval AlongOneAxis(double origin, double step, double low, double high)
{
    if (step == 0)
        return origin >= low && origin <= high ? Interval{-INFINITY, INFINITY} : Interval{1, 0};
    const double a = (low - origin) / step;
    const double b = (high - origin) / step;
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

RaySpan RayInsidePicture(double x, double y, double cosine, double sine, int64_t length, int width, int height)
{
    // A point truncating into [1, width) lies in [1, width) itself; one
    // pixel more on each side leaves room for rounding.
    const Interval across = AlongOneAxis(x, cosine, 0.0, width + 1.0);
    const Interval up = AlongOneAxis(y, sine, 0.0, height + 1.0);
    const double from = std::max({across.from, up.from, 0.0});
    const double to = std::min({across.to, up.to, static_cast<double>(length)});
    if (!(from <= to))
        return {};
    // One more step on each side for the rounding of the division.
    const int64_t begin = std::max<int64_t>(0, static_cast<int64_t>(std::floor(from)) - 1);
    const int64_t end = std::min<int64_t>(length, static_cast<int64_t>(std::ceil(to)) + 2);
    return {begin, std::max(begin, end)};
}

}  // namespace korvane
