// A wheel seen from the side, read along rays from its centre: each ray
// crosses the rim (metal, light or dark with spokes), steps down into the
// rubber of the tyre and steps up again where the tyre ends. What makes it a
// wheel rather than any round patch is that the steps lie at one radius all
// round, so the look counts the directions that agree.
#include "detect/wheel_look.h"

#include "core/arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace korvane {
namespace {

constexpr int rayCount = 64;
// Samples along a ray in steps of a 25th of the given radius, out to 2.4 radii.
constexpr int stepsPerRadius = 25;
constexpr int sampleCount = 61;

// The given radius lies between the rim's edge and a little beyond the tyre,
// and rims fill half to three quarters of a tyre.
constexpr int rimFrom = 11;  // 0.44 radii
constexpr int rimTo = 33;    // 1.32 radii
constexpr double tyreFromRim = 1.25;  // of the rim radius
constexpr double tyreToRim = 2.1;

// A step counts from this many grey levels on (JPEG noise stays below it).
constexpr int clearStep = 10;
// A wheel whose light parts stay darker than this (black rims on black
// tyres, a dark showroom) shows all its steps smaller in the same proportion:
// its steps and its structure are read against its own brightness, down to
// four tenths of the usual, and never below what its noise makes: that
// many times the typical step between neighbouring samples.
constexpr int ordinaryBrightness = 50;
constexpr double leastContrastScale = 0.4;
constexpr double noiseSteps = 3.0;
// The wheel's brightness: the grey that this share of its inside stays under.
constexpr double brightnessShare = 0.9;
// A ray is read when this much of it lies inside the picture; a wheel cut by
// the picture's edge still shows most of its directions.
constexpr double leastRayShare = 0.6;
// A rim step this close to the strongest counts as strong.
constexpr double nearlyBest = 0.8;

struct Ray {
    std::array<int, sampleCount> grey{};
    int valid = 0;  // samples inside the picture, from the centre out
};

std::array<Ray, rayCount> ReadRays(const GreyPicture8& picture, double cx, double cy, double radius)
{
    std::array<Ray, rayCount> rays;
    const double step = radius / stepsPerRadius;
    for (int k = 0; k < rayCount; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / rayCount;
        const double dx = std::cos(angle) * step;
        const double dy = std::sin(angle) * step;
        Ray& ray = rays[k];
        for (int i = 0; i < sampleCount; ++i) {
            const double x = std::round(cx + dx * i);
            const double y = std::round(cy + dy * i);
            if (!(x >= 0 && y >= 0 && x < picture.w && y < picture.h))
                break;
            ray.grey[i] = picture.pixels[static_cast<size_t>(y) * picture.w + static_cast<size_t>(x)];
            ray.valid = i + 1;
        }
    }
    return rays;
}

// Grey just inside sample i minus grey just outside: positive where light
// metal meets dark rubber.
int StepDown(const Ray& ray, int i)
{
    return ray.grey[i - 1] - ray.grey[i + 1];
}

int Quantile(std::vector<int>& values, double share)
{
    const auto at = values.begin() + TruncateToInt(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// 1 for a wheel of ordinary brightness, less for a dark one: how much
// smaller than usual its steps are, as far as its noise lets them be read.
double ContrastScale(const std::array<Ray, rayCount>& rays)
{
    std::vector<int> inside, steps;
    for (const Ray& ray : rays) {
        const int last = std::min(ray.valid - 1, stepsPerRadius);
        for (int i = 0; i <= last; ++i)
            inside.push_back(ray.grey[i]);
        for (int i = 1; i < last; ++i)
            steps.push_back(std::abs(StepDown(ray, i)));
    }
    if (inside.empty() || steps.empty())
        return 1.0;
    const double brightness = Quantile(inside, brightnessShare);
    if (brightness >= ordinaryBrightness)
        return 1.0;
    const double noise = noiseSteps * Quantile(steps, 0.5) / clearStep;
    return std::min(1.0, std::max({brightness / ordinaryBrightness, leastContrastScale, noise}));
}

// Share of the rays reaching `last` whose strongest step (down when sign is
// 1, up when -1) between searchFirst and searchLast lies in first .. last and
// is at least `least`: an edge there that is the ray's main one.
double ShareStepping(const std::array<Ray, rayCount>& rays, int searchFirst, int searchLast, int first, int last,
                     int sign, double least, int& counted)
{
    int stepping = 0;
    counted = 0;
    for (const Ray& ray : rays) {
        if (ray.valid <= std::max(last, searchLast) + 1)
            continue;
        ++counted;
        int strongest = 0, at = -1;
        for (int i = std::max(searchFirst, 1); i <= searchLast; ++i) {
            const int step = sign * StepDown(ray, i);
            if (step > strongest) {
                strongest = step;
                at = i;
            }
        }
        stepping += strongest >= least && at >= first && at <= last;
    }
    return counted == 0 ? 0.0 : static_cast<double>(stepping) / counted;
}

// The inside of the rim cut into rings around the hub, the spokes and the
// lip, and into sectors; each region's mean grey is read from many samples,
// so the grain of the picture hardly moves it.
constexpr int structureRings = 3;
constexpr int structureSectors = 12;
constexpr int structureDirections = 360;
// Samples from a tenth of the rim radius to the lip, in 40ths of it; the
// rings start at 0.1, 0.35 and 0.6 of the radius.
constexpr int structureFrom = 4;
constexpr int structureTo = 33;
constexpr int structureRingStarts[structureRings] = {4, 14, 24};

double RimStructure(const GreyPicture8& picture, double cx, double cy, double rimRadius)
{
    std::array<double, structureRings * structureSectors> sums{};
    std::array<int, structureRings * structureSectors> counts{};
    for (int k = 0; k < structureDirections; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / structureDirections;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        const int sector = k * structureSectors / structureDirections;
        for (int i = structureFrom; i <= structureTo; ++i) {
            const double distance = rimRadius * i / 40.0;
            const double x = std::round(cx + dx * distance);
            const double y = std::round(cy + dy * distance);
            if (!(x >= 0 && y >= 0 && x < picture.w && y < picture.h))
                continue;
            int ring = structureRings - 1;
            while (i < structureRingStarts[ring])
                --ring;
            const int region = ring * structureSectors + sector;
            sums[region] += picture.pixels[static_cast<size_t>(y) * picture.w + static_cast<size_t>(x)];
            ++counts[region];
        }
    }
    double total = 0.0, totalSquares = 0.0;
    int regions = 0;
    for (size_t r = 0; r < sums.size(); ++r) {
        if (counts[r] == 0)
            continue;
        const double mean = sums[r] / counts[r];
        total += mean;
        totalSquares += mean * mean;
        ++regions;
    }
    if (regions == 0)
        return 0.0;
    const double mean = total / regions;
    return std::sqrt(std::max(0.0, totalSquares / regions - mean * mean));
}

}  // namespace

GreyPicture8 LumaPicture(const uint8_t* source, int w, int h)
{
    GreyPicture8 grey{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h)};
    for (size_t i = 0; i < grey.pixels.size(); ++i) {
        const uint8_t* pixel = source + 3 * i;
        grey.pixels[i] = static_cast<uint8_t>((29 * pixel[0] + 150 * pixel[1] + 77 * pixel[2]) >> 8);
    }
    return grey;
}

WheelLook LookAtWheel(const GreyPicture8& grey, double cx, double cy, double radius)
{
    WheelLook look;
    if (!(radius >= 4.0) || !(radius <= grey.w + grey.h))
        return look;
    const std::array<Ray, rayCount> rays = ReadRays(grey, cx, cy, radius);
    const double unit = radius / stepsPerRadius;
    look.contrastScale = ContrastScale(rays);
    const double least = clearStep * look.contrastScale;
    int counted = 0;
    std::array<double, rimTo + 1> rimShare{};
    double bestRimShare = 0.0;
    for (int j = rimFrom; j <= rimTo; ++j) {
        const double share = ShareStepping(rays, rimFrom - 1, rimTo + 1, j - 1, j + 1, 1, least, counted);
        rimShare[j] = counted >= leastRayShare * rayCount ? share : 0.0;
        bestRimShare = std::max(bestRimShare, rimShare[j]);
    }
    // Hubs, spokes and the rim's edge all step down from light to dark; the
    // rim's edge is the outermost of the strong ones.
    int rim = 0;
    for (int j = rimTo; j >= rimFrom && rim == 0; --j) {
        if (bestRimShare > 0.0 && rimShare[j] >= nearlyBest * bestRimShare)
            rim = j;
    }
    if (rim == 0)
        return look;
    look.rimEdge = rimShare[rim];
    look.rimAtInnerLimit = rim == rimFrom;
    int tyre = 0;
    const int tyreFrom = TruncateToInt(std::ceil(tyreFromRim * rim));
    const int tyreTo = std::min(sampleCount - 3, TruncateToInt(tyreToRim * rim));
    if (tyreTo < tyreFrom)
        return look;
    for (int j = tyreFrom; j <= tyreTo; ++j) {
        const double share = ShareStepping(rays, tyreFrom - 1, tyreTo + 1, j - 1, j + 1, -1, least, counted);
        if (counted >= leastRayShare * rayCount && share > look.tyreEdge) {
            look.tyreEdge = share;
            tyre = j;
        }
    }
    look.rimRadius = rim * unit;
    look.tyreRadius = tyre * unit;
    look.score = look.rimEdge + look.tyreEdge;
    look.rimStructure = RimStructure(grey, cx, cy, look.rimRadius);
    return look;
}

}  // namespace korvane
