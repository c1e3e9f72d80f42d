// The wheel marks: discs tinted 90 % towards the canvas red, computed from
// the photo only, never on column 0, row 0 or outside the picture.
#include "detect/wheel_marks.h"

#include "core/arithmetic.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <cmath>
#include <vector>

namespace korvane {
namespace {

struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels;

    uint8_t* at(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * w + x) * 3; }
};

Picture Filled(int w, int h, uint8_t blue, uint8_t green, uint8_t red)
{
    Picture p{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        p.pixels.insert(p.pixels.end(), {blue, green, red});
    return p;
}

// Marks only the left wheel; the right one has radius 0.
Picture Mark(const Picture& source, int x, int y, int radius)
{
    Picture marked = source;
    PaintWheelDiscs(source.pixels.data(), marked.pixels.data(), {x, 0}, {y, 0}, {radius, 0}, source.w, source.h);
    return marked;
}

struct ColourCase {
    uint8_t blue, green, red;
    uint8_t markedBlue, markedGreen, markedRed;
};

class MarkColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(MarkColour, IsNinetyPercentCanvasRed)
{
    const ColourCase c = GetParam();
    Picture marked = Mark(Filled(50, 40, c.blue, c.green, c.red), 25, 20, 10);
    const uint8_t* pixel = marked.at(25, 20);
    EXPECT_EQ(pixel[0], c.markedBlue);
    EXPECT_EQ(pixel[1], c.markedGreen);
    EXPECT_EQ(pixel[2], c.markedRed);
}

INSTANTIATE_TEST_SUITE_P(Sources, MarkColour,
                         ::testing::Values(ColourCase{0, 0, 0, 1, 21, 136}, ColourCase{255, 255, 255, 27, 47, 162},
                                           ColourCase{2, 24, 152, 2, 24, 152}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) {
                             const ColourCase& c = info.param;
                             return "Blue" + std::to_string(c.blue) + "Green" + std::to_string(c.green) + "Red" +
                                    std::to_string(c.red);
                         });

// Every pixel closer than R - 1.5 to the centre is painted. Rays end at
// distance R - 1 and truncation moves a point by less than a pixel along each
// axis, so nothing farther than R + 1 is painted; everything else is the
// photo's.
TEST(PaintWheelDiscs, FilledDiscAndTheRestUntouched)
{
    Picture source = Filled(120, 100, 0, 0, 0);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        source.pixels[i] = static_cast<uint8_t>(i * 7 % 256);
    Picture marked = source;
    PaintWheelDiscs(source.pixels.data(), marked.pixels.data(), {30, 85}, {50, 45}, {25, 12}, source.w, source.h);
    const int cx[2] = {30, 85}, cy[2] = {50, 45}, r[2] = {25, 12};
    for (int y = 0; y < source.h; ++y) {
        for (int x = 0; x < source.w; ++x) {
            bool inside = false, outside = true;
            for (int k = 0; k < 2; ++k) {
                const double d = std::hypot(x - cx[k], y - cy[k]);
                inside = inside || d < r[k] - 1.5;
                outside = outside && d > r[k] + 1;
            }
            const uint8_t* s = source.at(x, y);
            const uint8_t* m = marked.at(x, y);
            const bool painted = m[0] == (s[0] + 18) / 10 && m[1] == (s[1] + 216) / 10 && m[2] == (s[2] + 1368) / 10;
            const bool untouched = m[0] == s[0] && m[1] == s[1] && m[2] == s[2];
            if (inside)
                ASSERT_TRUE(painted) << "at (" << x << ", " << y << ")";
            else if (outside)
                ASSERT_TRUE(untouched) << "at (" << x << ", " << y << ")";
            else
                ASSERT_TRUE(painted || untouched) << "at (" << x << ", " << y << ")";
        }
    }
}

// Overlapping discs and rays that cross the same pixel tint it once.
TEST(PaintWheelDiscs, OverlapsAreTintedOnce)
{
    const Picture source = Filled(80, 60, 200, 100, 50);
    Picture marked = source;
    PaintWheelDiscs(source.pixels.data(), marked.pixels.data(), {40, 45}, {30, 30}, {20, 20}, source.w, source.h);
    const uint8_t* both = marked.at(42, 30);
    EXPECT_EQ(both[0], (200 + 18) / 10);
    EXPECT_EQ(both[1], (100 + 216) / 10);
    EXPECT_EQ(both[2], (50 + 1368) / 10);
}

TEST(PaintWheelDiscs, NoMarkForARadiusOfZeroOrLess)
{
    const Picture source = Filled(40, 30, 90, 90, 90);
    for (const int radius : {0, -1, INT_MIN}) {
        Picture marked = source;
        PaintWheelDiscs(source.pixels.data(), marked.pixels.data(), {20, 10}, {15, 15}, {radius, radius}, source.w,
                        source.h);
        EXPECT_EQ(marked.pixels, source.pixels) << "radius " << radius;
    }
}

// Discs crossing the border are painted inside only, never on column 0 or
// row 0, however far the marks were moved or grown.
TEST(PaintWheelDiscs, NeverColumnZeroRowZeroOrOutside)
{
    const Picture source = Filled(60, 40, 255, 255, 255);
    struct Case {
        int x, y, radius;
    };
    for (const Case c : {Case{0, 0, 15}, Case{59, 39, 15}, Case{-10, 20, 25}, Case{30, 45, 10}, Case{30, 20, 5000},
                         Case{INT_MAX, INT_MIN, INT_MAX}, Case{-2000000000, 10, 5}}) {
        SCOPED_TRACE("centre (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") radius " +
                     std::to_string(c.radius));
        Picture marked = Mark(source, c.x, c.y, c.radius);
        for (int x = 0; x < source.w; ++x)
            EXPECT_EQ(marked.at(x, 0)[2], 255) << "row 0, column " << x;
        for (int y = 0; y < source.h; ++y)
            EXPECT_EQ(marked.at(0, y)[2], 255) << "column 0, row " << y;
    }
    EXPECT_EQ(Mark(source, 0, 0, 15).at(1, 1)[2], 162);
    EXPECT_EQ(Mark(source, 30, 20, 5000).at(59, 39)[2], 162);
}

// The plain painter: every ray from distance 0 to R - 1.
void LiteralDiscs(const Picture& source, Picture& marked, const std::array<int, 2>& X, const std::array<int, 2>& Y,
                  const std::array<int, 2>& R)
{
    const int t[3] = {2, 24, 152};
    for (int k = 0; k < 2; ++k) {
        if (R[k] <= 0)
            continue;
        double angle = 0.0;
        for (int n = 0; n < 629; ++n) {
            for (int i = 0; i <= R[k] - 1; ++i) {
                const int px = TruncateToInt(X[k] + i * std::cos(angle));
                const int py = TruncateToInt(Y[k] + i * std::sin(angle));
                if (0 < px && px < source.w && 0 < py && py < source.h) {
                    const size_t at = (static_cast<size_t>(py) * source.w + px) * 3;
                    for (int c = 0; c < 3; ++c)
                        marked.pixels[at + c] = static_cast<uint8_t>((source.pixels[at + c] + 9 * t[c]) / 10);
                }
            }
            angle = angle + 0.01;
        }
    }
}

// Rays are walked only over the distances that can reach the picture; the
// marks are those of the full rays.
TEST(PaintWheelDiscs, SameAsFullRays)
{
    Picture source = Filled(90, 70, 0, 0, 0);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        source.pixels[i] = static_cast<uint8_t>(i * 13 % 251);
    struct Case {
        std::array<int, 2> x, y, r;
    };
    for (const Case& c : {Case{{20, 70}, {30, 35}, {15, 25}}, Case{{-40, 100}, {20, 80}, {60, 45}},
                          Case{{-900, 45}, {35, -1000}, {1000, 1050}}, Case{{45, 1}, {1, 69}, {200, 3}}}) {
        Picture fast = source;
        Picture literal = source;
        PaintWheelDiscs(source.pixels.data(), fast.pixels.data(), c.x, c.y, c.r, source.w, source.h);
        LiteralDiscs(source, literal, c.x, c.y, c.r);
        EXPECT_EQ(fast.pixels, literal.pixels) << "left (" << c.x[0] << ", " << c.y[0] << ") r " << c.r[0];
    }
}

}  // namespace
}  // namespace korvane
