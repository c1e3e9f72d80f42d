// The Hough-transform wheel finder: OpenCV's circle transform proposes round
// shapes, the rules of a side view pair them, each circle is moved to the
// rim's edge, and the first pair that passes the pair check, from the strict
// settings to the loose, is the answer. OpenCV stays inside this file.
#include "detect/hough_wheel_finder.h"

#include "core/arithmetic.h"
#include "core/parallel_runs.h"
#include "detect/unwaited_tasks.h"
#include "detect/wheel_pair_check.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <exception>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// Centre in picture pixels; y counts from the bottom row because the grey
// picture keeps the buffer's row order.
struct Circle {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
};

struct WheelPair {
    Circle left;
    Circle right;
};

// One try of the transform: the edge threshold of its edge detector, how
// round a shape must be (1 is a perfect circle), whether it reads the
// picture with its dark tones lifted, whether it reads a narrow picture at
// half size, as every wide one is read, and whether it reads a wide one
// whole for small wheels.
struct TransformSettings {
    double edgeThreshold;
    double roundness;
    bool lifted = false;
    bool halved = false;
    bool smallWheels = false;
};

// The last try reads the picture through a square-root tone curve: black
// tyres on a dark floor, black rims and underexposed photos keep their
// edges in the few darkest grey levels, below every threshold here. Its
// circles are refined on the picture as it is and checked on the lifted
// one: the steps of such a wheel are no larger than its grain.
// A narrow picture is read whole, and there a small wheel's edges are hardly
// larger than the grain of a noisy, dark or heavily compressed photo: a
// further try reads it lifted at half size, where the grain is averaged away.
// A wide picture read at half size loses the wheels of a car small in the
// frame (a phone photo taken from further off): the last try reads it whole
// for them.
constexpr double loosestEdgeThreshold = 120.0;
constexpr TransformSettings settingsStrictToLoose[] = {
    {300.0, 0.90},
    {200.0, 0.85},
    {loosestEdgeThreshold, 0.80},
    {loosestEdgeThreshold, 0.80, true},
    {200.0, 0.85, true, true},
    {200.0, 0.85, false, false, true},
};

// Pairing rules of a side view. A car's wheels lie more than half its
// length apart, so a car across two fifths of a photo (one taken from
// further off, or put in a banner) still has them over a fifth of the width
// apart.
constexpr double maxSlope = 0.2;             // |dy / dx|: nearly level
constexpr double minSpacing = 0.2;           // of the picture width
constexpr double maxRadiusDifference = 0.3;  // of the larger radius
// Small wheels: the car may fill a sixth of the width, and its wheels lie
// at most this many of their radii apart (six to ten tyre radii, and a rim
// is half a tyre or more); circles further apart are hubs or lamps. Rims
// under the least radius, in pixels, are not taken: there two printed
// letters side by side passed the pair check as wheels.
constexpr double minSmallWheelSpacing = 0.1;  // of the picture width
constexpr double maxSmallWheelSpacing = 18.0;  // of the larger radius
constexpr int leastSmallRim = 15;
constexpr int smallWheelsBelow = 20;  // the largest radius: the width over this
// The transform's accumulator, in pixels of the picture it reads: on a wide
// picture read whole, a finer one took up to ten times as long.
constexpr double accumulatorStep = 1.5;
constexpr double smallWheelsAccumulatorStep = 2.0;
// Pairs that obey the rules are refined and checked best first, this many
// at most for each setting.
constexpr size_t pairsTried = 4;
constexpr int halvedFromWidth = 700;
// The transform's own circles stand for the wheels only when they are at
// most this much larger than the tyre the ring search found.
constexpr double largestTyreFound = 1.15;

// The rim's edge is looked for from well inside the tyre to a little past
// the found circle, which is already the rim when the transform locked onto
// it, and around the found centre, which sits on the transform's coarser grid.
// Rims fill more than half a tyre; begun at half of it, the search settled on
// the brake disc or the hub inside black rims.
constexpr double rimSearchFrom = 0.6;
constexpr double rimSearchTo = 1.15;
constexpr int centreSearch = 4;  // pixels each way
constexpr int edgeHalfWidth = 2;  // pixels each side of a ring
constexpr int rayCount = 360;
// A soft cap on what one ray adds to an edge, so a few rays crossing a bright
// road or a spoke do not outweigh the whole circle. Soft, because a hard cap
// makes a plateau of equally good circles around a sharp edge.
constexpr double rayContrastScale = 100.0;
// A wheel inside an arch: its centre up to this much of the arch's radius to
// either side and clearly below the arch's (a centre as high as the circle's
// is the tyre's or the rim's, which the near search reads), its rim this
// share of the arch's radius, looked for first on a grid of coarseStep pixels
// with fewer rays.
constexpr double archSearchAcross = 0.15;
constexpr double archSearchFromBelow = 0.1;
constexpr double archSearchBelow = 0.5;
constexpr double archRimFrom = 0.4;
constexpr double archRimTo = 0.9;
constexpr int coarseStep = 4;
constexpr int coarseRayCount = 36;
// The ring inside is taken only when it is clearly the stronger: an arch
// round a wheel leaves a weak ring at its own size, while a ring barely
// stronger low inside a wheel's own circle is a hub or the lower rim.
constexpr double archAdvantage = 1.15;

// The transform spreads its work over stripes whose results are merged in
// the order the threads finish; one thread keeps the answer the same on
// every run. The setting is the process's, and changing it while another
// transform runs is not safe: it is made once, and OpenCV serves this file
// alone.
void UseOneOpenCvThread()
{
    static const bool once = [] {
        cv::setNumThreads(1);
        return true;
    }();
    static_cast<void>(once);
}

cv::Mat SmoothedGrey(const uint8_t* source, int w, int h)
{
    // OpenCV only reads the picture here; the cast is its API's.
    const cv::Mat picture(h, w, CV_8UC3, const_cast<uint8_t*>(source), static_cast<size_t>(w) * 3);
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    cv::Mat smoothed;
    cv::GaussianBlur(grey, smoothed, cv::Size(5, 5), 1.0);
    return smoothed;
}

// The grey levels through a square-root curve: 4 becomes 32 and 64 becomes
// 128, so a step between two dark greys grows several times.
const cv::Mat& LiftingCurve()
{
    static const cv::Mat curve = [] {
        cv::Mat table(1, 256, CV_8U);
        for (int level = 0; level < 256; ++level)
            table.at<uint8_t>(level) = static_cast<uint8_t>(std::lround(255.0 * std::sqrt(level / 255.0)));
        return table;
    }();
    return curve;
}

cv::Mat Lifted(const cv::Mat& grey)
{
    cv::Mat lifted;
    cv::LUT(grey, LiftingCurve(), lifted);
    return lifted;
}

GreyPicture8 Lifted(const GreyPicture8& grey)
{
    GreyPicture8 lifted{grey.w, grey.h, std::vector<uint8_t>(grey.pixels.size())};
    const uint8_t* curve = LiftingCurve().ptr<uint8_t>();
    std::transform(grey.pixels.begin(), grey.pixels.end(), lifted.pixels.begin(),
                   [curve](uint8_t level) { return curve[level]; });
    return lifted;
}

// A picture with edges nearly everywhere (noise, stripes, a dense texture)
// gives the transform votes everywhere and no circle that stands out, and
// it is also where the transform is slowest: such a picture is declined
// before it is tried. Photos of cars, busy backgrounds included, stay far
// below both limits (at most 16 % of pixels on edges at the loosest setting,
// and a mean gradient below 50 grey levels).
bool TooBusyForWheels(const cv::Mat& grey)
{
    constexpr double mostEdgeShare = 0.25;
    constexpr double mostMeanGradient = 100.0;
    cv::Mat edges;
    cv::Canny(grey, edges, loosestEdgeThreshold / 2.0, loosestEdgeThreshold);
    if (cv::countNonZero(edges) > mostEdgeShare * grey.total())
        return true;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        cv::Mat gradient;
        cv::Sobel(grey, gradient, CV_16S, dx, dy);
        if (cv::mean(cv::abs(gradient))[0] > mostMeanGradient)
            return true;
    }
    return false;
}

// Circles whose centre lies in the lower two thirds of the picture, in an
// order of their own so the pairing never depends on how the transform
// happened to list them.
std::vector<Circle> FindCircles(const cv::Mat& grey, const TransformSettings& settings)
{
    const int w = grey.cols;
    const int h = grey.rows;
    // Wheels of a picture this wide are large enough to be found at half
    // the size, in a quarter of the time; the rim search then works on the
    // full picture. A wide picture is never read at a quarter: its wheels
    // would be too few pixels across.
    const bool wide = w > halvedFromWidth;
    if ((wide && settings.halved) || (!wide && settings.smallWheels))
        return {};
    const bool halved = (wide && !settings.smallWheels) || settings.halved;
    cv::Mat searched = grey;
    if (halved)
        cv::resize(grey, searched, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
    const double scale = halved ? 2.0 : 1.0;
    const int minRadius = settings.smallWheels ? leastSmallRim : searched.cols / 45;
    const int maxRadius = settings.smallWheels ? searched.cols / smallWheelsBelow : searched.cols / 7;
    std::vector<cv::Vec3f> found;
    const double step = settings.smallWheels ? smallWheelsAccumulatorStep : accumulatorStep;
    cv::HoughCircles(searched, found, cv::HOUGH_GRADIENT_ALT, step, std::max(minRadius, 1), settings.edgeThreshold,
                     settings.roundness, minRadius, maxRadius);
    std::vector<Circle> circles;
    for (const cv::Vec3f& c : found) {
        const Circle circle{(c[0] + 0.5) * scale - 0.5, (c[1] + 0.5) * scale - 0.5, c[2] * scale};
        if (circle.y < (2.0 * h) / 3.0)
            circles.push_back(circle);
    }
    std::sort(circles.begin(), circles.end(), [](const Circle& a, const Circle& b) {
        return std::tie(a.x, a.y, a.radius) < std::tie(b.x, b.y, b.radius);
    });
    return circles;
}

// 0 for the ideal pair (level, equal, across the whole width), growing to
// about 3 at the limits of the rules; nothing when a rule is broken.
std::optional<double> PairCost(const Circle& left, const Circle& right, int w, bool smallWheels)
{
    const double spacing = smallWheels ? minSmallWheelSpacing : minSpacing;
    const double dx = right.x - left.x;
    if (dx <= spacing * w)
        return std::nullopt;
    const double slope = std::abs((right.y - left.y) / dx);
    if (slope >= maxSlope)
        return std::nullopt;
    const double larger = std::max(left.radius, right.radius);
    if (smallWheels && dx > maxSmallWheelSpacing * larger)
        return std::nullopt;
    const double difference = std::abs(left.radius - right.radius) / larger;
    if (difference > maxRadiusDifference)
        return std::nullopt;
    const double closeness = (w - dx) / (w * (1.0 - spacing));
    return slope / maxSlope + difference / maxRadiusDifference + closeness;
}

// Every pair the rules allow, best first. Circles are sorted by x, so i < j
// puts the left wheel first; the stable sort keeps equally good pairs in the
// order they were met.
std::vector<WheelPair> PairsBestFirst(const std::vector<Circle>& circles, int w, bool smallWheels)
{
    std::vector<std::pair<double, WheelPair>> pairs;
    for (size_t i = 0; i < circles.size(); ++i) {
        for (size_t j = i + 1; j < circles.size(); ++j) {
            if (const std::optional<double> cost = PairCost(circles[i], circles[j], w, smallWheels))
                pairs.push_back({*cost, WheelPair{circles[i], circles[j]}});
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WheelPair> best;
    for (size_t k = 0; k < pairs.size() && k < pairsTried; ++k)
        best.push_back(pairs[k].second);
    return best;
}

std::vector<cv::Point2d> RayDirections(int count)
{
    std::vector<cv::Point2d> rays(count);
    for (int k = 0; k < count; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / count;
        rays[k] = {std::cos(angle), std::sin(angle)};
    }
    return rays;
}

// The directions of the fine and the coarse ring searches, worked out once.
const std::vector<cv::Point2d>& FineRays()
{
    static const std::vector<cv::Point2d> rays = RayDirections(rayCount);
    return rays;
}

const std::vector<cv::Point2d>& CoarseRays()
{
    static const std::vector<cv::Point2d> rays = RayDirections(coarseRayCount);
    return rays;
}

// Where a ray crosses the inner and the outer side of a ring, relative to
// the centre: the same for every centre, so worked out once per radius.
// The offsets into the picture's buffer serve rings that lie wholly inside.
struct RingPoints {
    int xIn, yIn, xOut, yOut;
    ptrdiff_t in, out;
};

std::vector<RingPoints> RingOffsets(int r, const std::vector<cv::Point2d>& rays, size_t rowStep)
{
    const int inner = r - edgeHalfWidth;
    const int outer = r + edgeHalfWidth;
    const auto step = static_cast<ptrdiff_t>(rowStep);
    std::vector<RingPoints> ring;
    ring.reserve(rays.size());
    for (const cv::Point2d& ray : rays) {
        RingPoints points{TruncateToInt(std::round(inner * ray.x)), TruncateToInt(std::round(inner * ray.y)),
                          TruncateToInt(std::round(outer * ray.x)), TruncateToInt(std::round(outer * ray.y)), 0, 0};
        points.in = points.yIn * step + points.xIn;
        points.out = points.yOut * step + points.xOut;
        ring.push_back(points);
    }
    return ring;
}

// What one ray adds for each grey step from -255 to 255: the soft cap,
// worked out once instead of a division on every ray.
using RayContributions = std::array<double, 511>;

const RayContributions& SoftCappedContrasts()
{
    static const RayContributions table = [] {
        RayContributions contributions{};
        for (int step = -255; step <= 255; ++step) {
            const double contrast = step;
            contributions[step + 255] = contrast * rayContrastScale / (rayContrastScale + std::abs(contrast));
        }
        return contributions;
    }();
    return table;
}

// How much lighter the picture is just inside the ring than just outside,
// averaged over the rays that stay inside the picture. The rim is lighter
// than the rubber around it, so its edge is a maximum of this.
double RingContrast(const cv::Mat& grey, int cx, int cy, int r, const std::vector<RingPoints>& ring)
{
    const RayContributions& softCapped = SoftCappedContrasts();
    double sum = 0.0;
    const int reach = r + edgeHalfWidth;
    if (cx - reach >= 0 && cy - reach >= 0 && cx + reach < grey.cols && cy + reach < grey.rows) {
        const uint8_t* centre = grey.ptr<uint8_t>(cy) + cx;
        for (const RingPoints& offset : ring)
            sum += softCapped[centre[offset.in] - centre[offset.out] + 255];
        return sum / static_cast<int>(ring.size());
    }
    int counted = 0;
    for (const RingPoints& offset : ring) {
        const int xIn = cx + offset.xIn;
        const int yIn = cy + offset.yIn;
        const int xOut = cx + offset.xOut;
        const int yOut = cy + offset.yOut;
        if (std::min({xIn, yIn, xOut, yOut}) < 0 || std::max(xIn, xOut) >= grey.cols ||
            std::max(yIn, yOut) >= grey.rows)
            continue;
        sum += softCapped[grey.at<uint8_t>(yIn, xIn) - grey.at<uint8_t>(yOut, xOut) + 255];
        ++counted;
    }
    return counted == 0 ? 0.0 : sum / counted;
}

// A circle and its ring contrast; 0 when nothing rim-like was found.
struct Ring {
    Circle circle;
    double contrast = 0.0;
};

// The best ring among the centres from xFrom to xTo and yFrom to yTo and the
// radii from rFrom to rTo, each range walked in steps of `step`.
Ring StrongestRing(const cv::Mat& grey, const std::vector<cv::Point2d>& rays, int xFrom, int xTo, int yFrom,
                   int yTo, int rFrom, int rTo, int step)
{
    std::vector<std::vector<RingPoints>> rings;
    for (int r = rFrom; r <= rTo; r += step)
        rings.push_back(RingOffsets(r, rays, grey.step[0]));
    Ring best;
    for (int y = std::max(yFrom, 0); y <= std::min(yTo, grey.rows - 1); y += step) {
        for (int x = std::max(xFrom, 0); x <= std::min(xTo, grey.cols - 1); x += step) {
            for (int r = rFrom; r <= rTo; r += step) {
                const double contrast = RingContrast(grey, x, y, r, rings[(r - rFrom) / step]);
                if (contrast > best.contrast)
                    best = {{static_cast<double>(x), static_cast<double>(y), static_cast<double>(r)}, contrast};
            }
        }
    }
    return best;
}

// The strongest ring around the found centre, which sits on the transform's
// coarser grid, from well inside the found circle to a little past it.
Ring RimNearCircle(const cv::Mat& grey, const Circle& found)
{
    const int x = TruncateToInt(std::round(found.x));
    const int y = TruncateToInt(std::round(found.y));
    const int from = std::max(edgeHalfWidth + 1, TruncateToInt(found.radius * rimSearchFrom));
    const int to = TruncateToInt(found.radius * rimSearchTo);
    return StrongestRing(grey, FineRays(), x - centreSearch, x + centreSearch, y - centreSearch, y + centreSearch, from,
                         to, 1);
}

// Where the body is lighter than the wheels, the transform's strongest circle
// is often the arch around a wheel: the wheel sits lower, smaller, inside it.
// A coarse look for the strongest rim there, then the fine one around it.
Ring RimInArch(const cv::Mat& grey, const Circle& arch)
{
    const int x = TruncateToInt(std::round(arch.x));
    const int y = TruncateToInt(std::round(arch.y));
    const int across = TruncateToInt(arch.radius * archSearchAcross);
    const int highest = y - TruncateToInt(arch.radius * archSearchFromBelow);
    const int lowest = y - TruncateToInt(arch.radius * archSearchBelow);
    const int from = std::max(edgeHalfWidth + 1, TruncateToInt(arch.radius * archRimFrom));
    const int to = TruncateToInt(arch.radius * archRimTo);
    const Ring coarse = StrongestRing(grey, CoarseRays(), x - across, x + across, lowest, highest,
                                      from, to, coarseStep);
    if (!(coarse.contrast > 0.0))
        return coarse;
    // The fine search covers the coarse grid's gaps, inside its bounds.
    const int cx = TruncateToInt(coarse.circle.x);
    const int cy = TruncateToInt(coarse.circle.y);
    const int r = TruncateToInt(coarse.circle.radius);
    constexpr int reach = coarseStep / 2;
    const Ring fine = StrongestRing(grey, FineRays(), std::max(cx - reach, x - across),
                                    std::min(cx + reach, x + across), std::max(cy - reach, lowest),
                                    std::min(cy + reach, highest), std::max(from, r - reach),
                                    std::min(to, r + reach), 1);
    // The strongest ring at the smallest radius or the lowest centre searched
    // lies at the edge of where a wheel in an arch can be, not at a wheel.
    if (TruncateToInt(fine.circle.radius) == from || TruncateToInt(fine.circle.y) == lowest)
        return {};
    return fine;
}

// The transform locks onto the tyre's outer edge as often as onto the rim,
// and onto the arch around a wheel: the strongest circular edge inside is
// the rim's. Centre and radius are chosen together, on whole pixels, with
// the centre kept in the picture. Nothing rim-like found keeps the circle.
Circle RefineToRim(const cv::Mat& grey, const Circle& found)
{
    const Ring near = RimNearCircle(grey, found);
    const Ring inArch = RimInArch(grey, found);
    if (inArch.contrast > archAdvantage * near.contrast)
        return inArch.circle;
    if (near.contrast > 0.0)
        return near.circle;
    return {std::round(found.x), std::round(found.y), std::round(found.radius)};
}

// The two circles on whole pixels, if they pass the pair check; with
// lookedRims, each radius moved to the rim edge the wheel look sees, unless
// it sees it at the innermost radius it reads, as often a hub's edge.
std::optional<WheelCircles> CheckedPair(const GreyPicture8& luma, const Circle (&rims)[2], bool lookedRims)
{
    WheelCircles circles;
    for (int k = 0; k < 2; ++k) {
        circles.x[k] = TruncateToInt(rims[k].x);
        circles.y[k] = TruncateToInt(rims[k].y);
        double radius = rims[k].radius;
        if (lookedRims) {
            const WheelLook look = LookAtWheel(luma, rims[k].x, rims[k].y, rims[k].radius);
            if (look.rimRadius > 0 && !look.rimAtInnerLimit)
                radius = look.rimRadius;
        }
        circles.radius[k] = TruncateToInt(radius);
    }
    if (!IsPlausibleWheelPair(luma, circles))
        return std::nullopt;
    return circles;
}

// The circles as the transform found them, tyre to tyre, checked on the
// picture as it is (on the lifted one an arch's shadow reads as a tyre);
// nothing when they are larger than the one tyre the ring search found, as
// arches around the wheels are.
std::optional<WheelCircles> CheckedTyres(const GreyPicture8& luma, const WheelPair& pair, const Circle (&rims)[2])
{
    const double tyre = std::max(rims[0].radius, rims[1].radius);
    if (std::max(pair.left.radius, pair.right.radius) > largestTyreFound * tyre)
        return std::nullopt;
    const Circle found[2] = {pair.left, pair.right};
    return CheckedPair(luma, found, false);
}

// Read from a circle on the tyre, the look's rim edge may be a ring inside
// the rim: the ends of a black rim's spokes, the inner lip of a large rim.
// One further in than the ring search begins is not the rim's edge.
bool InsideTheRim(const WheelCircles& looked, const WheelPair& pair)
{
    return looked.radius[0] < rimSearchFrom * pair.left.radius || looked.radius[1] < rimSearchFrom * pair.right.radius;
}

}  // namespace

struct HoughSearch::Transforms {
    GreyPicture8 luma;
    cv::Mat smoothed;
    std::shared_future<bool> tooBusy;
    std::vector<std::future<std::vector<Circle>>> circlesOfSetting;
};

HoughSearch::HoughSearch(const uint8_t* source, GreyPicture8 luma)
{
    if (source == nullptr || luma.w <= 0 || luma.h <= 0)
        return;
    try {
        UseOneOpenCvThread();
        auto transforms = std::make_unique<Transforms>();
        // The threads share the smoothed picture, never the caller's.
        const cv::Mat grey = SmoothedGrey(source, luma.w, luma.h);
        transforms->luma = std::move(luma);
        transforms->smoothed = grey;
        transforms->tooBusy = StartUnwaited([grey] { return TooBusyForWheels(grey); }).share();
        // Each setting's transform on a thread of its own, once the picture
        // is known not to be too busy; their circles are then taken
        // strictest first, as if they had run one after another.
        for (const TransformSettings& settings : settingsStrictToLoose) {
            transforms->circlesOfSetting.push_back(
                StartUnwaited([grey, settings, tooBusy = transforms->tooBusy] {
                    if (tooBusy.get())
                        return std::vector<Circle>{};
                    return FindCircles(settings.lifted ? Lifted(grey) : grey, settings);
                }));
        }
        transforms_ = std::move(transforms);
    } catch (const std::exception&) {
        // Out of memory or of threads: no search, like a picture without
        // wheels. Transforms already started finish on their own.
    }
}

HoughSearch::~HoughSearch() = default;
HoughSearch::HoughSearch(HoughSearch&&) noexcept = default;
HoughSearch& HoughSearch::operator=(HoughSearch&&) noexcept = default;

int HoughSearch::Finish(std::array<int, 2>& wheelX, std::array<int, 2>& wheelY, std::array<int, 2>& wheelRadius,
                        std::chrono::steady_clock::time_point deadline)
{
    if (!transforms_)
        return 0;
    const std::unique_ptr<Transforms> transforms = std::move(transforms_);
    try {
        if (transforms->tooBusy.get())
            return 0;
        const int w = transforms->luma.w;
        const cv::Mat& grey = transforms->smoothed;
        // The lifted picture is made when a lifted setting's pairs are
        // first checked.
        std::optional<GreyPicture8> liftedLuma;
        const auto lumaFor = [&](bool lifted) -> const GreyPicture8& {
            if (!lifted)
                return transforms->luma;
            if (!liftedLuma)
                liftedLuma = Lifted(transforms->luma);
            return *liftedLuma;
        };
        // A circle is often in several pairs: each is refined once.
        std::map<std::tuple<double, double, double>, Circle> refinedCircles;
        const auto refined = [&](const Circle& circle) {
            const auto key = std::tuple(circle.x, circle.y, circle.radius);
            auto known = refinedCircles.find(key);
            if (known == refinedCircles.end())
                known = refinedCircles.emplace(key, RefineToRim(grey, circle)).first;
            return known->second;
        };
        const auto taken = [&](const WheelCircles& wheels) {
            wheelX = wheels.x;
            wheelY = wheels.y;
            wheelRadius = wheels.radius;
            return 2;
        };
        for (size_t setting = 0; setting < transforms->circlesOfSetting.size(); ++setting) {
            const TransformSettings& settings = settingsStrictToLoose[setting];
            const GreyPicture8& luma = lumaFor(settings.lifted);
            const std::vector<WheelPair> pairs =
                PairsBestFirst(transforms->circlesOfSetting[setting].get(), w, settings.smallWheels);
            // Pairs whose refined circles failed, and whether each was the
            // best of the setting.
            std::vector<std::pair<WheelPair, bool>> failedPairs;
            for (size_t tried = 0; tried < pairs.size(); ++tried) {
                // The best pair of each setting is always tried, so that a
                // busy machine does not change what a photo gives.
                if (tried > 0 && std::chrono::steady_clock::now() > deadline)
                    break;
                const WheelPair& pair = pairs[tried];
                const Circle rims[2] = {refined(pair.left), refined(pair.right)};
                if (settings.smallWheels && std::min(rims[0].radius, rims[1].radius) < leastSmallRim) {
                    failedPairs.push_back({pair, tried == 0});
                    continue;
                }
                std::optional<WheelCircles> checked = CheckedPair(luma, rims, false);
                // The ring search may have settled on one tyre and the other
                // rim: the look's rim edge is where metal meets rubber, unless
                // it lies inside the rim, where the tyres are the better marks.
                if (!checked) {
                    checked = CheckedPair(luma, rims, true);
                    if (checked && InsideTheRim(*checked, pair)) {
                        if (std::optional<WheelCircles> tyres = CheckedTyres(transforms->luma, pair, rims))
                            checked = tyres;
                    }
                }
                if (!checked) {
                    failedPairs.push_back({pair, tried == 0});
                    continue;
                }
                return taken(*checked);
            }
            // The ring search may also have settled on one rim and the other
            // tyre, two radii no pair of wheels has: the circles as the
            // transform found them, tyre to tyre, are the setting's last try,
            // under the same time rule as the refined ones, and come before
            // any looser setting's, whose circles are more often no wheels.
            for (const auto& [pair, bestOfSetting] : failedPairs) {
                if (!bestOfSetting && std::chrono::steady_clock::now() > deadline)
                    continue;
                const Circle rims[2] = {refined(pair.left), refined(pair.right)};
                const std::optional<WheelCircles> checked = CheckedTyres(transforms->luma, pair, rims);
                if (!checked)
                    continue;
                return taken(*checked);
            }
        }
    } catch (const std::exception&) {
        // Out of memory, or a picture OpenCV refuses: no pair, like any other
        // picture without wheels.
    }
    return 0;
}

int FindWheelsByHough(const uint8_t* source, int w, int h, std::array<int, 2>& wheelX,
                      std::array<int, 2>& wheelY, std::array<int, 2>& wheelRadius,
                      std::chrono::steady_clock::time_point deadline)
{
    if (source == nullptr || w <= 0 || h <= 0)
        return 0;
    return HoughSearch(source, LumaPicture(source, w, h)).Finish(wheelX, wheelY, wheelRadius, deadline);
}

bool CoresToSpareForHoughSearch(int w, int h)
{
    // The check for a busy picture and one thread per setting.
    constexpr int searchThreads = 1 + static_cast<int>(std::size(settingsStrictToLoose));
    const auto cores = static_cast<int>(std::min(std::thread::hardware_concurrency(), 1024u));
    return ThreadCount(h, w) + searchThreads <= cores;
}

}  // namespace korvane
