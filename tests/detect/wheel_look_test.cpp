// The wheel look on drawn cars: the rim edge where metal meets rubber and
// the end of the dark ring around it, whichever of the two radii it is given.
#include "detect/wheel_look.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace korvane {
namespace {

// The look samples radii in steps of a 25th of the given radius, and a drawn
// disc's rounded edge falls within a pixel: a tenth of the radius is what the
// rims need (they are drawn at the found rim radius).
constexpr double kRadiusTolerance = 0.1;

TEST(WheelLook, FindsTheRimEdgeAndTheTyreEdgeOfDrawnWheels)
{
    const struct {
        const char* name;
        fixtures::SyntheticCarOptions options;
    } cars[] = {
        {"five spokes", {}},
        {"many spokes, large wheels", {.tyreShare = 0.08, .spokes = 9}},
        {"small rim in a deep tyre", {.rimShare = 0.52}},
        {"noisy photo", {.noise = 20}},
    };
    for (const auto& car : cars) {
        SCOPED_TRACE(car.name);
        const fixtures::SyntheticPicture picture = fixtures::MakeSyntheticCar(car.options);
        const GreyPicture8 grey = LumaPicture(picture.pixels.data(), picture.width, picture.height);
        for (const fixtures::SyntheticWheel& wheel : picture.wheels) {
            for (const int given : {wheel.rimRadius, wheel.tyreRadius}) {
                SCOPED_TRACE(given == wheel.rimRadius ? "given the rim radius" : "given the tyre radius");
                const WheelLook look = LookAtWheel(grey, wheel.x, wheel.y, given);
                EXPECT_NEAR(look.rimRadius, wheel.rimRadius, kRadiusTolerance * wheel.rimRadius);
                // The dark ring ends at the tyre or, around it, at the arch.
                EXPECT_GE(look.tyreRadius, (1.0 - kRadiusTolerance) * wheel.tyreRadius);
                EXPECT_LE(look.tyreRadius, (1.0 + kRadiusTolerance) * wheel.archRadius);
                EXPECT_GT(look.rimEdge, 0.8) << "the rim edge runs all round";
            }
        }
    }
}

void FillDisc(GreyPicture8& grey, int cx, int cy, int r, uint8_t level)
{
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                grey.pixels[static_cast<size_t>(y) * grey.w + x] = level;
}

TEST(WheelLook, TheRimEdgeIsTheOutermostStepNotTheHubs)
{
    // A light rim with five dark windows between its spokes, round a bright
    // hub: along the rays through a window the hub's edge is the sharpest
    // step from light to dark, along the others the rim's edge is.
    GreyPicture8 grey{400, 300, std::vector<uint8_t>(400 * 300, 150)};
    FillDisc(grey, 200, 150, 80, 30);   // tyre
    FillDisc(grey, 200, 150, 52, 190);  // rim
    FillDisc(grey, 200, 150, 31, 230);  // hub
    for (int y = 150 - 40; y <= 150 + 40; ++y) {
        for (int x = 200 - 40; x <= 200 + 40; ++x) {
            const double r = std::hypot(x - 200, y - 150);
            const double angle = std::atan2(y - 150, x - 200) + std::numbers::pi;
            if (r > 31 && r <= 40 && static_cast<int>(angle / (std::numbers::pi / 5.5)) % 2 == 0)
                grey.pixels[static_cast<size_t>(y) * grey.w + x] = 20;
        }
    }
    for (const int given : {52, 80}) {
        SCOPED_TRACE(given);
        EXPECT_NEAR(LookAtWheel(grey, 200, 150, given).rimRadius, 52, kRadiusTolerance * 52);
    }
}

TEST(WheelLook, SeesNoWheelInAFlatPicture)
{
    const fixtures::SyntheticPicture flat = fixtures::UniformPicture(400, 300, {90, 90, 90});
    const GreyPicture8 grey = LumaPicture(flat.pixels.data(), flat.width, flat.height);
    EXPECT_EQ(LookAtWheel(grey, 200, 150, 40).score, 0.0);
}

}  // namespace
}  // namespace korvane
