// The check that two circles are the wheels of a side view, on a drawn car:
// its true circles pass, and each way a finder goes wrong fails.
#include "detect/wheel_pair_check.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace korvane {
namespace {

using fixtures::MakeSyntheticCar;
using fixtures::SyntheticCarOptions;
using fixtures::SyntheticPicture;

WheelCircles TrueCircles(const SyntheticPicture& car, bool onTheRim)
{
    WheelCircles circles;
    for (int k = 0; k < 2; ++k) {
        const fixtures::SyntheticWheel& wheel = car.wheels.at(k);
        circles.x[k] = wheel.x;
        circles.y[k] = wheel.y;
        circles.radius[k] = onTheRim ? wheel.rimRadius : wheel.tyreRadius;
    }
    return circles;
}

bool Check(const SyntheticPicture& car, const WheelCircles& circles)
{
    return IsPlausibleWheelPair(LumaPicture(car.pixels.data(), car.width, car.height), circles);
}

// Every channel scaled by `share`: the same car in a dark showroom, its rims
// and tyres a few grey levels apart.
SyntheticPicture Dimmed(SyntheticPicture picture, double share)
{
    for (uint8_t& channel : picture.pixels)
        channel = static_cast<uint8_t>(channel * share);
    return picture;
}

TEST(WheelPairCheck, TheTrueCirclesOfDrawnCarsPass)
{
    const struct {
        const char* name;
        SyntheticCarOptions options;
    } cars[] = {
        {"default car", {}},
        {"small wheels on a noisy photo", {.tyreShare = 0.035, .noise = 20}},
        {"large wheels, many spokes, no shadow", {.tyreShare = 0.08, .spokes = 9, .shadow = false}},
        {"white body", {.bodyColour = {230, 230, 230}}},
        // Small cars have their wheels six or seven tyre radii apart.
        {"a short car", {.leftAt = 0.3, .rightAt = 0.7}},
    };
    for (const auto& car : cars) {
        SCOPED_TRACE(car.name);
        const SyntheticPicture picture = MakeSyntheticCar(car.options);
        EXPECT_TRUE(Check(picture, TrueCircles(picture, true))) << "circles on the rims";
        EXPECT_TRUE(Check(picture, TrueCircles(picture, false))) << "circles on the tyres";
    }
}


// The right half of the picture moved up by `rows`: the right wheel is then
// as round as before but higher than the left.
SyntheticPicture RightHalfRaised(SyntheticPicture picture, int rows)
{
    const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
    const size_t halfBytes = (picture.width / 2) * 3;
    for (int y = picture.height - 1; y >= rows; --y)
        std::memcpy(&picture.pixels[y * rowBytes + halfBytes], &picture.pixels[(y - rows) * rowBytes + halfBytes],
                    rowBytes - halfBytes);
    picture.wheels[1].y += rows;
    return picture;
}

// Rows in the opposite order: the wheels at the top of the picture.
SyntheticPicture UpsideDown(SyntheticPicture picture)
{
    const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(picture.pixels.begin() + y * rowBytes, picture.pixels.begin() + (y + 1) * rowBytes,
                         picture.pixels.begin() + (picture.height - 1 - y) * rowBytes);
    for (fixtures::SyntheticWheel& wheel : picture.wheels)
        wheel.y = picture.height - 1 - wheel.y;
    return picture;
}

// Columns taken at even steps so the picture is `share` as wide: what a slant
// does to the wheels, which become upright ellipses.
SyntheticPicture SqueezedSideways(const SyntheticPicture& picture, double share)
{
    SyntheticPicture squeezed = picture;
    squeezed.width = static_cast<int>(picture.width * share);
    squeezed.pixels.assign(static_cast<size_t>(squeezed.width) * squeezed.height * 3, 0);
    for (int y = 0; y < squeezed.height; ++y) {
        for (int x = 0; x < squeezed.width; ++x) {
            const int from = std::min(picture.width - 1, static_cast<int>(x / share));
            std::memcpy(&squeezed.pixels[(static_cast<size_t>(y) * squeezed.width + x) * 3],
                        &picture.pixels[(static_cast<size_t>(y) * picture.width + from) * 3], 3);
        }
    }
    for (fixtures::SyntheticWheel& wheel : squeezed.wheels)
        wheel.x = static_cast<int>(wheel.x * share);
    return squeezed;
}

// Each rim painted one flat grey, as light as a chrome rim, tyres kept: a
// light disc in a dark ring, with nothing of a rim inside.
SyntheticPicture FlatRims(SyntheticPicture picture)
{
    for (const fixtures::SyntheticWheel& wheel : picture.wheels) {
        for (int y = wheel.y - wheel.rimRadius; y <= wheel.y + wheel.rimRadius; ++y) {
            for (int x = wheel.x - wheel.rimRadius; x <= wheel.x + wheel.rimRadius; ++x) {
                const int dx = x - wheel.x, dy = y - wheel.y;
                if (dx * dx + dy * dy <= wheel.rimRadius * wheel.rimRadius)
                    std::memset(&picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 3], 210, 3);
            }
        }
    }
    return picture;
}

struct BrokenPair {
    const char* name;
    std::function<SyntheticPicture()> picture;
    std::function<WheelCircles(const SyntheticPicture&)> circles;
};

const SyntheticPicture defaultCar = MakeSyntheticCar({});

WheelCircles OnTheRims(const SyntheticPicture& car)
{
    return TrueCircles(car, true);
}

TEST(WheelPairCheck, EachWayOfBeingWrongFails)
{
    const BrokenPair cases[] = {
        {"one circle on the rim, the other on the tyre: radii differ by a third", [] { return defaultCar; },
         [](const SyntheticPicture& car) {
             WheelCircles circles = TrueCircles(car, true);
             circles.radius[1] = car.wheels[1].tyreRadius;
             return circles;
         }},
        {"the right wheel a fifth of the spacing higher", [] { return RightHalfRaised(defaultCar, 120); }, OnTheRims},
        // Wheels of real side views lie level within a thirtieth of their
        // spacing; a circle on the body behind a wheel has been an eighth higher.
        {"the right wheel an eighth of the spacing higher", [] { return RightHalfRaised(defaultCar, 75); }, OnTheRims},
        {"wheels nearly touching",
         [] { return MakeSyntheticCar({.leftAt = 0.42, .rightAt = 0.58, .tyreShare = 0.07}); },
         OnTheRims},
        // A finder that cannot go below some radius puts circles on the
        // arches of small wheels; only the spacing gives them away.
        {"a short car's circles half as large again as its tyres",
         [] { return MakeSyntheticCar({.leftAt = 0.3, .rightAt = 0.7}); },
         [](const SyntheticPicture& car) {
             WheelCircles circles = TrueCircles(car, false);
             for (int k = 0; k < 2; ++k)
                 circles.radius[k] = car.wheels[k].tyreRadius * 3 / 2;
             return circles;
         }},
        {"wheels in the upper part of the picture", [] { return UpsideDown(defaultCar); }, OnTheRims},
        {"both circles on the body above the wheels", [] { return defaultCar; },
         [](const SyntheticPicture& car) {
             WheelCircles circles = TrueCircles(car, true);
             for (int k = 0; k < 2; ++k)
                 circles.y[k] += 2 * car.wheels[k].tyreRadius;
             return circles;
         }},
        {"the right circle on the road beside its wheel", [] { return defaultCar; },
         [](const SyntheticPicture& car) {
             WheelCircles circles = TrueCircles(car, true);
             circles.x[1] -= 2 * car.wheels[1].tyreRadius;
             return circles;
         }},
        {"the circles of a car on a picture without one",
         [] { return fixtures::UniformPicture(1000, 666, {90, 90, 90}); },
         [](const SyntheticPicture&) { return TrueCircles(defaultCar, true); }},
        {"the car seen at a slant: wheels seven tenths as wide as tall, circles on the tyres",
         [] { return SqueezedSideways(defaultCar, 0.7); },
         [](const SyntheticPicture& car) { return TrueCircles(car, false); }},
        {"two flat light discs in dark rings where the wheels are", [] { return FlatRims(defaultCar); }, OnTheRims},
        {"the same discs in the dark", [] { return Dimmed(FlatRims(defaultCar), 0.06); }, OnTheRims},
        {"the circles of a car on dark noise",
         [] { return Dimmed(fixtures::NoisePicture(1000, 666, 3), 0.15); },
         [](const SyntheticPicture&) { return TrueCircles(defaultCar, true); }},
        {"the body above the wheels in the dark", [] { return Dimmed(defaultCar, 0.06); },
         [](const SyntheticPicture& car) {
             WheelCircles circles = TrueCircles(car, true);
             for (int k = 0; k < 2; ++k)
                 circles.y[k] += 2 * car.wheels[k].tyreRadius;
             return circles;
         }},
        {"left and right swapped", [] { return defaultCar; },
         [](const SyntheticPicture& car) {
             WheelCircles circles = TrueCircles(car, true);
             std::swap(circles.x[0], circles.x[1]);
             return circles;
         }},
    };
    for (const BrokenPair& broken : cases) {
        SCOPED_TRACE(broken.name);
        const SyntheticPicture picture = broken.picture();
        EXPECT_FALSE(Check(picture, broken.circles(picture)));
    }
}

TEST(WheelPairCheck, AWheelBarelyNarrowerThanTallStillPasses)
{
    // A photo taken a little off the side; it also shows the slanted case
    // above fails for its shape and not for the squeezing.
    const SyntheticPicture picture = SqueezedSideways(defaultCar, 0.95);
    EXPECT_TRUE(Check(picture, TrueCircles(picture, true)));
    EXPECT_TRUE(Check(picture, TrueCircles(picture, false)));
}

TEST(WheelPairCheck, RaisingTheRightHalfKeepsAPairThatIsStillLevelEnough)
{
    // The same shift as above, a quarter as large: a photo taken slightly from
    // one end. Without this, the failing case above could fail for any reason.
    const SyntheticPicture picture = RightHalfRaised(defaultCar, 30);
    EXPECT_TRUE(Check(picture, TrueCircles(picture, true)));
}

TEST(WheelPairCheck, TheTrueCirclesOfACarInTheDarkPass)
{
    for (const double share : {0.1, 0.06, 0.04}) {
        SCOPED_TRACE(share);
        const SyntheticPicture picture = Dimmed(defaultCar, share);
        EXPECT_TRUE(Check(picture, TrueCircles(picture, true))) << "circles on the rims";
        EXPECT_TRUE(Check(picture, TrueCircles(picture, false))) << "circles on the tyres";
    }
}

}  // namespace
}  // namespace korvane
