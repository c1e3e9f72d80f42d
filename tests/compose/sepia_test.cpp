/*
 * Checks the in-place sepia pass, which takes a pixel's brightest channel and scales it by 0.784,
 * 0.588 and 0.392 into red, green and blue. One-pixel pictures pin down chosen colours and a
 * repeated pass. A larger random picture is then compared with the formula pixel by pixel.
 */
#include "compose/sepia.h"
#include "tests/compose/compose_fixture.h"

#include <algorithm>
#include <random>

namespace korvane {
namespace {

using test::Rgb;
using test::TestPicture;

void Sepia(TestPicture& picture)
{
    Picture view = picture.View();
    SepiaInPlace(view);
}

struct SepiaCase {
    Rgb before;
    Rgb after;
};

class SepiaPixel : public testing::TestWithParam<SepiaCase> {};

TEST_P(SepiaPixel, ScalesTheBrightestChannel)
{
    TestPicture picture(1, 1, test::Plain(GetParam().before));
    Sepia(picture);
    EXPECT_EQ(picture.At(0, 0), GetParam().after);
}

// Only the maximum counts, so white and the pure primaries give the same result: 0.784 * 255 =
// 199.92, cut to 199, not rounded. A maximum of 1 gives 0.784 and so falls to black.
INSTANTIATE_TEST_SUITE_P(Values, SepiaPixel,
                         testing::Values(SepiaCase{{255, 255, 255}, {199, 149, 99}},
                                         SepiaCase{{255, 0, 0}, {199, 149, 99}},
                                         SepiaCase{{0, 255, 0}, {199, 149, 99}},
                                         SepiaCase{{0, 0, 255}, {199, 149, 99}},
                                         SepiaCase{{0, 0, 0}, {0, 0, 0}}, SepiaCase{{0, 1, 0}, {0, 0, 0}},
                                         SepiaCase{{100, 20, 3}, {78, 58, 39}},
                                         SepiaCase{{5, 128, 60}, {100, 75, 50}}));

TEST(Sepia, ASecondPassOverTheLookDarkensAgain)
{
    TestPicture picture(1, 1, test::Plain({255, 255, 255}));
    Sepia(picture);
    Sepia(picture);
    // The first pass leaves 199 as the maximum; 0.784 * 199 = 156.016 makes the second red 156.
    EXPECT_EQ(picture.At(0, 0), (Rgb{156, 117, 78}));
}

// The per-pixel formula as written, against the table-driven pass.
TEST(Sepia, MatchesTheFormulaOnEveryPixel)
{
    // The fixed seed repeats the same picture on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    TestPicture picture(37, 23, [&](int, int) {
        return Rgb{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
    });
    // The pass overwrites its input, so the formula needs this copy.
    const TestPicture before = picture;
    Sepia(picture);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            const Rgb p = before.At(x, y);
            const int m = std::max({p.red, p.green, p.blue});
            const Rgb expected{static_cast<uint8_t>(static_cast<int>(0.784 * m)),
                               static_cast<uint8_t>(static_cast<int>(0.588 * m)),
                               static_cast<uint8_t>(static_cast<int>(0.392 * m))};
            ASSERT_EQ(picture.At(x, y), expected) << x << ", " << y;
        }
}

}  // namespace
}  // namespace korvane
