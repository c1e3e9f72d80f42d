#include "compose/render.h"
#include "tests/compose/compose_fixture.h"

#include <algorithm>
#include <random>

namespace korvane {
namespace {

using test::Rgb;

struct SepiaCase {
    Rgb before;
    Rgb after;
};

class Sepia : public testing::TestWithParam<SepiaCase> {};

TEST_P(Sepia, ScalesTheBrightestChannel)
{
    EditState state = test::PhotoState(1, 1, [](int, int) { return Rgb{}; });
    test::SetPixel(state, 0, 0, GetParam().before);
    ApplySepiaPixels(state);
    EXPECT_EQ(test::PixelOf(state, 0, 0), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Values, Sepia,
                         testing::Values(SepiaCase{{255, 255, 255}, {199, 149, 99}},
                                         SepiaCase{{255, 0, 0}, {199, 149, 99}},
                                         SepiaCase{{0, 255, 0}, {199, 149, 99}},
                                         SepiaCase{{0, 0, 255}, {199, 149, 99}},
                                         SepiaCase{{0, 0, 0}, {0, 0, 0}}, SepiaCase{{0, 1, 0}, {0, 0, 0}},
                                         SepiaCase{{100, 20, 3}, {78, 58, 39}},
                                         SepiaCase{{5, 128, 60}, {100, 75, 50}}));

TEST(Sepia, ASecondPassDarkensAgain)
{
    EditState state = test::PhotoState(1, 1, [](int, int) { return Rgb{255, 255, 255}; });
    ApplySepiaPixels(state);
    ApplySepiaPixels(state);
    EXPECT_EQ(test::PixelOf(state, 0, 0), (Rgb{156, 117, 78}));
}

// The per-pixel formula as written, against the table-driven pass.
TEST(Sepia, MatchesTheFormulaOnEveryPixel)
{
    std::mt19937 random(7);
    EditState state = test::PhotoState(37, 23, [&](int, int) {
        return Rgb{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
    });
    const EditState before = state;
    ApplySepiaPixels(state);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            const Rgb p = test::PixelOf(before, x, y);
            const int m = std::max({p.red, p.green, p.blue});
            const Rgb expected{static_cast<uint8_t>(static_cast<int>(0.784 * m)),
                               static_cast<uint8_t>(static_cast<int>(0.588 * m)),
                               static_cast<uint8_t>(static_cast<int>(0.392 * m))};
            ASSERT_EQ(test::PixelOf(state, x, y), expected) << x << ", " << y;
        }
}

TEST(Sepia, LeavesABufferOfTheWrongSizeAlone)
{
    EditState state = test::PhotoState(4, 4, [](int, int) { return Rgb{200, 100, 50}; });
    state.imageWidth = 5;
    const std::vector<uint8_t> before = state.compositePixels;
    ApplySepiaPixels(state);
    EXPECT_EQ(state.compositePixels, before);
}

}  // namespace
}  // namespace korvane
