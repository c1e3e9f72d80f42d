// The Hough wheel finder on drawn side views and on drawn pictures without
// a wheel pair.
#include "tests/detect/hough_wheel_finder_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace korvane::hough_test {
namespace {

// ---- drawing ---------------------------------------------------------------

Picture PlainPicture(int w, int h, uint8_t grey)
{
    return {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3, grey)};
}

void SetPixel(Picture& picture, int x, int y, uint8_t grey)
{
    if (x < 0 || x >= picture.w || y < 0 || y >= picture.h)
        return;
    uint8_t* pixel = &picture.pixels[(static_cast<size_t>(y) * picture.w + x) * 3];
    pixel[0] = pixel[1] = pixel[2] = grey;
}

void FillDisc(Picture& picture, double cx, double cy, double r, uint8_t grey)
{
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                SetPixel(picture, x, y, grey);
        }
    }
}

void FillRectangle(Picture& picture, int left, int bottom, int width, int height, uint8_t grey)
{
    for (int y = bottom; y < bottom + height; ++y) {
        for (int x = left; x < left + width; ++x)
            SetPixel(picture, x, y, grey);
    }
}

struct WheelLook {
    uint8_t tyre;
    uint8_t rim;
};

void DrawWheel(Picture& picture, const Wheel& wheel, WheelLook look)
{
    FillDisc(picture, wheel.x, wheel.y, wheel.tyreRadius, look.tyre);
    FillDisc(picture, wheel.x, wheel.y, wheel.rimRadius, look.rim);
    FillDisc(picture, wheel.x, wheel.y, wheel.rimRadius * 0.25, look.tyre);
}

// Rectangles of random greys over the whole picture. The raw generator
// output is used because the standard distributions differ between
// libraries; the seed is fixed.
void DrawClutter(Picture& picture, int count, uint32_t seed)
{
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        const int left = static_cast<int>(random() % picture.w);
        const int bottom = static_cast<int>(random() % picture.h);
        const int width = 5 + static_cast<int>(random() % (picture.w / 8));
        const int height = 5 + static_cast<int>(random() % (picture.h / 8));
        FillRectangle(picture, left, bottom, width, height, static_cast<uint8_t>(random() % 256));
    }
}

// Flat discs and rectangles of random greys and sizes, overlapping: round
// patches everywhere, some light on a darker ground as rims are.
void DrawDiscCollage(Picture& picture, int count, uint32_t seed)
{
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(random() % picture.w);
        const int y = static_cast<int>(random() % picture.h);
        const int size = 4 + static_cast<int>(random() % 57);
        const auto grey = static_cast<uint8_t>(random() % 256);
        if (i % 2 == 0)
            FillDisc(picture, x, y, size, grey);
        else
            FillRectangle(picture, x - size, y - size, 2 * size, 2 * size, grey);
    }
}

// ---- drawn side views -------------------------------------------------------

// Where the car stands: before a light wall, or in a dark showroom on a dark
// floor, where a light body around the wheel arches holds the strongest round
// edges and the wheels are dark on dark.
enum class Scene { lightWall, darkShowroom };

struct DrawnCase {
    const char* name;
    int w;
    int h;
    Wheel left;
    Wheel right;
    WheelLook look;
    int clutter;  // rectangles of background clutter, 0 for a plain background
    Scene scene = Scene::lightWall;
};

void PrintTo(const DrawnCase& c, std::ostream* out)
{
    *out << c.name;
}

// The body comes down to the wheels' centres, and each wheel sits low in a
// dark arch cut out of it, as wheels do on a car standing on its wheels.
Picture DrawDarkShowroom(const DrawnCase& c)
{
    constexpr uint8_t kShowroom = 12;
    constexpr uint8_t kBody = 205;
    constexpr uint8_t kWheelWell = 14;
    Picture picture = PlainPicture(c.w, c.h, kShowroom);
    FillRectangle(picture, static_cast<int>(c.left.x - 2.0 * c.left.tyreRadius), static_cast<int>(c.left.y),
                  static_cast<int>(c.right.x - c.left.x + 4.0 * c.right.tyreRadius),
                  static_cast<int>(c.h * 0.3), kBody);
    for (const Wheel& wheel : {c.left, c.right}) {
        FillDisc(picture, wheel.x, wheel.y + 0.4 * wheel.tyreRadius, 1.3 * wheel.tyreRadius, kWheelWell);
        DrawWheel(picture, wheel, c.look);
    }
    AddNoise(picture, 2, 5);
    return picture;
}

Picture DrawSideView(const DrawnCase& c)
{
    if (c.scene == Scene::darkShowroom)
        return DrawDarkShowroom(c);
    Picture picture = PlainPicture(c.w, c.h, 170);
    if (c.clutter > 0)
        DrawClutter(picture, c.clutter, 7);
    // A plain body above the wheels.
    const double bodyBottom = c.left.y + c.left.tyreRadius * 0.3;
    FillRectangle(picture, static_cast<int>(c.left.x - 2.0 * c.left.tyreRadius), static_cast<int>(bodyBottom),
                  static_cast<int>(c.right.x - c.left.x + 4.0 * c.right.tyreRadius),
                  static_cast<int>(c.h * 0.3), 215);
    DrawWheel(picture, c.left, c.look);
    DrawWheel(picture, c.right, c.look);
    return picture;
}

class DrawnSideView : public testing::TestWithParam<DrawnCase> {};

// The drawn circles lie on whole pixels, and so do the found ones; one pixel
// allows for where the rounded edge of a drawn disc falls.
constexpr double kDrawnCentreTolerance = 1.0;
constexpr double kDrawnRimTolerance = 1.0;

TEST_P(DrawnSideView, FindsBothWheelsWithTheRimRadius)
{
    const DrawnCase& c = GetParam();
    const Picture picture = DrawSideView(c);
    const Result result = RunHoughFinder(picture);
    ExpectSideViewPair(result, picture);
    if (result.count != 2)
        return;
    const Wheel* wheels[2] = {&c.left, &c.right};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "left wheel" : "right wheel");
        EXPECT_LE(Distance(result.x[k], result.y[k], wheels[k]->x, wheels[k]->y), kDrawnCentreTolerance)
            << "found (" << result.x[k] << ", " << result.y[k] << ")";
        EXPECT_NEAR(result.radius[k], wheels[k]->rimRadius, kDrawnRimTolerance);
    }
}

constexpr WheelLook kLightRims{30, 190};
constexpr WheelLook kDarkRims{25, 75};
// Faint enough that only the loosest settings of the transform find them.
constexpr WheelLook kFaintWheels{145, 160};
// Black rims on black tyres: less than ten grey levels between them.
constexpr WheelLook kBlackWheels{5, 13};

INSTANTIATE_TEST_SUITE_P(
    HoughFinder, DrawnSideView,
    testing::Values(
        DrawnCase{"plain", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kLightRims, 0},
        DrawnCase{"dark_rims", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kDarkRims, 0},
        DrawnCase{"faint_wheels", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kFaintWheels, 0},
        DrawnCase{"small_wheels", 1000, 600, {300, 70, 34, 22}, {700, 70, 34, 22}, kLightRims, 0},
        DrawnCase{"busy_background", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kLightRims, 60},
        DrawnCase{"slightly_uneven", 800, 500, {160, 100, 60, 40}, {600, 130, 55, 36}, kLightRims, 0},
        DrawnCase{"bottoms_cut_off", 1000, 600, {220, 40, 75, 48}, {780, 40, 75, 48}, kLightRims, 0},
        DrawnCase{"dark_showroom", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kDarkRims, 0,
                  Scene::darkShowroom},
        DrawnCase{"black_wheels_in_a_dark_showroom", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48},
                  kBlackWheels, 0, Scene::darkShowroom}),
    [](const testing::TestParamInfo<DrawnCase>& info) { return std::string(info.param.name); });

// ---- pictures without a wheel pair ------------------------------------------

struct NoPairCase {
    const char* name;
    Picture (*draw)();
};

void PrintTo(const NoPairCase& c, std::ostream* out)
{
    *out << c.name;
}

Picture TwoWheels(Wheel left, Wheel right)
{
    Picture picture = PlainPicture(1000, 600, 170);
    DrawWheel(picture, left, kLightRims);
    DrawWheel(picture, right, kLightRims);
    return picture;
}

const NoPairCase kNoPairCases[] = {
    {"plain", [] { return PlainPicture(1000, 600, 128); }},
    {"gradient",
     [] {
         Picture picture = PlainPicture(1000, 600, 0);
         for (int y = 0; y < picture.h; ++y) {
             for (int x = 0; x < picture.w; ++x)
                 SetPixel(picture, x, y, static_cast<uint8_t>((x * 255) / picture.w));
         }
         return picture;
     }},
    {"noise",
     [] {
         Picture picture = PlainPicture(1000, 600, 128);
         AddNoise(picture, 60, 11);
         return picture;
     }},
    {"clutter",
     [] {
         Picture picture = PlainPicture(1000, 600, 170);
         DrawClutter(picture, 150, 13);
         return picture;
     }},
    {"disc_collage",
     [] {
         Picture picture = PlainPicture(1000, 1000, 128);
         DrawDiscCollage(picture, 3000, 1);
         return picture;
     }},
    // Grain over the discs lets unrelated patches pass for a wheel each; a
    // car's two wheels also look alike.
    {"noisy_disc_collage",
     [] {
         Picture picture = PlainPicture(1000, 1000, 128);
         DrawDiscCollage(picture, 3000, 29);
         AddNoise(picture, 10, 29);
         return picture;
     }},
    {"one_wheel",
     [] {
         Picture picture = PlainPicture(1000, 600, 170);
         DrawWheel(picture, {300, 110, 75, 48}, kLightRims);
         return picture;
     }},
    {"not_level", [] { return TwoWheels({220, 110, 75, 48}, {780, 110 + 0.25 * 560, 75, 48}); }},
    {"too_close", [] { return TwoWheels({380, 110, 75, 48}, {620, 110, 75, 48}); }},
    {"unequal_sizes", [] { return TwoWheels({220, 110, 80, 52}, {780, 110, 32, 21}); }},
    {"top_third", [] { return TwoWheels({220, 480, 75, 48}, {780, 480, 75, 48}); }},
    // Wheels the grey of the wheel wells: two light arches round nothing.
    {"empty_arches",
     [] {
         return DrawSideView({"empty_arches", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, {14, 14}, 0,
                              Scene::darkShowroom});
     }},
};

class NoWheelPair : public testing::TestWithParam<NoPairCase> {};

TEST_P(NoWheelPair, AnswersNoPairAndLeavesTheCircles)
{
    const Picture picture = GetParam().draw();
    const std::array<int, 2> before{-7, -7};
    std::array<int, 2> x = before, y = before, radius = before;
    EXPECT_NE(FindWheelsByHough(picture.pixels.data(), picture.w, picture.h, x, y, radius), 2);
    EXPECT_EQ(x, before);
    EXPECT_EQ(y, before);
    EXPECT_EQ(radius, before);
}

INSTANTIATE_TEST_SUITE_P(HoughFinder, NoWheelPair, testing::ValuesIn(kNoPairCases),
                         [](const testing::TestParamInfo<NoPairCase>& info) { return std::string(info.param.name); });

TEST(HoughFinder, RefusesAMissingOrEmptyPicture)
{
    std::array<int, 2> x{}, y{}, radius{};
    EXPECT_EQ(FindWheelsByHough(nullptr, 1000, 600, x, y, radius), 0);
    const uint8_t pixel[3] = {0, 0, 0};
    EXPECT_EQ(FindWheelsByHough(pixel, 0, 1, x, y, radius), 0);
    EXPECT_EQ(FindWheelsByHough(pixel, 1, 0, x, y, radius), 0);
    EXPECT_EQ(FindWheelsByHough(pixel, 1, 1, x, y, radius), 0);
}

TEST(HoughFinder, GivesTheSameCirclesOnEveryRun)
{
    const Picture picture = DrawSideView(
        {"busy", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kDarkRims, 60});
    const Result first = RunHoughFinder(picture);
    for (int run = 0; run < 3; ++run) {
        const Result again = RunHoughFinder(picture);
        EXPECT_EQ(again.count, first.count);
        EXPECT_EQ(again.x, first.x);
        EXPECT_EQ(again.y, first.y);
        EXPECT_EQ(again.radius, first.radius);
    }
}

}  // namespace
}  // namespace korvane::hough_test

namespace korvane::hough_test {
namespace {

TEST(HoughFinder, APassedDeadlineStillTriesTheBestPairOfEachSetting)
{
    // A busy machine must not change what a plain side view gives.
    const Picture picture =
        DrawSideView({"plain", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kLightRims, 0});
    const Result unhurried = RunHoughFinder(picture);
    ASSERT_EQ(unhurried.count, 2);
    Result hurried;
    hurried.count = FindWheelsByHough(picture.pixels.data(), picture.w, picture.h, hurried.x, hurried.y,
                                      hurried.radius, std::chrono::steady_clock::time_point::min());
    EXPECT_EQ(hurried.count, 2);
    EXPECT_EQ(hurried.x, unhurried.x);
    EXPECT_EQ(hurried.y, unhurried.y);
    EXPECT_EQ(hurried.radius, unhurried.radius);
}

// Pictures with edges nearly everywhere are declined at once; their pairs
// would be no wheels (and the transform on them takes seconds).
TEST(HoughFinder, DeclinesPicturesWithEdgesEverywhere)
{
    Picture stripes = PlainPicture(1000, 1000, 40);
    for (int y = 0; y < stripes.h; ++y)
        for (int x = 0; x < stripes.w; x += 12)
            for (int dx = 0; dx < 6; ++dx)
                SetPixel(stripes, x + dx, y, 210);
    Picture noise = PlainPicture(1000, 1000, 0);
    std::mt19937 random(11);
    for (uint8_t& channel : noise.pixels)
        channel = static_cast<uint8_t>(random() & 0xff);
    for (const Picture* picture : {&stripes, &noise}) {
        std::array<int, 2> x{}, y{}, radius{};
        EXPECT_EQ(FindWheelsByHough(picture->pixels.data(), picture->w, picture->h, x, y, radius), 0);
    }
}

}  // namespace
}  // namespace korvane::hough_test
