#include "compose/lowering.h"
#include "compose/render.h"
#include "tests/compose/compose_fixture.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace korvane {
namespace {

using test::Rgb;
using test::TestPicture;

void Lower(TestPicture& picture, const LoweringParams& lowering)
{
    Picture view = picture.View();
    LowerBody(view, lowering);
}

// The warp exactly as its steps are written: every pixel compared with the
// real height of the ground line, every ray walked to its full reach, or to
// `longestRay` where the rest of a ray is known to lie outside the picture.
void ReferenceWarp(TestPicture& picture, const LoweringParams& lowering, int64_t longestRay = INT64_MAX)
{
    const std::vector<uint8_t> snapshot = picture.pixels;
    const int W = picture.width, H = picture.height, a = lowering.amount;
    const auto copy = [&](int toX, int toY, int fromX, int fromY) {
        for (int k = 0; k < 3; ++k)
            picture.pixels[(static_cast<size_t>(toY) * W + toX) * 3 + k] =
                snapshot[(static_cast<size_t>(fromY) * W + fromX) * 3 + k];
    };
    const double X0 = lowering.centreX[0], X1 = lowering.centreX[1];
    const double Y0 = lowering.centreY[0], Y1 = lowering.centreY[1];
    const double R0 = lowering.radius[0], R1 = lowering.radius[1];
    if (X0 != X1) {
        const double m = ((Y1 - R1) - (Y0 - R0)) / (X1 - X0);
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y)
                if (y < (Y0 - R0) + m * (x - X0) && y + a < H)
                    copy(x, y + a, x, y);
    }
    const int t = lowering.radius[0] / 3;
    for (int w = 0; w < 2; ++w) {
        const double Xw = lowering.centreX[w], Yw = lowering.centreY[w];
        const int64_t reach = std::min(int64_t{lowering.radius[w]} + t, longestRay);
        double angle = 0;
        for (int direction = 0; direction < 629; ++direction) {
            if (direction > 0)
                angle += 0.01;
            for (int64_t j = 0; j < reach; ++j) {
                const int x = static_cast<int>(Xw + j * std::cos(angle));
                const int y = static_cast<int>(Yw + j * std::sin(angle));
                if (0 < x && x < W && 0 < y && y < H && y - a >= 0)
                    copy(x, y, x, y - a);
            }
        }
    }
}

struct WarpCase {
    const char* name;
    int width, height;
    uint32_t x0, x1;
    int y0, y1, r0, r1;
    int amount;
};

class LowerBodyTwin : public testing::TestWithParam<WarpCase> {};

TEST_P(LowerBodyTwin, MatchesTheStepsAsWritten)
{
    const WarpCase& c = GetParam();
    TestPicture picture(c.width, c.height, test::Pattern);
    TestPicture reference = picture;
    const LoweringParams lowering{{c.x0, c.x1}, {c.y0, c.y1}, {c.r0, c.r1}, c.amount};
    Lower(picture, lowering);
    ReferenceWarp(reference, lowering);
    EXPECT_EQ(picture.pixels, reference.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, LowerBodyTwin,
    testing::Values(WarpCase{"flat", 120, 80, 30, 90, 30, 30, 20, 20, 7},
                    WarpCase{"rising", 120, 80, 30, 90, 25, 40, 20, 18, 5},
                    // The line falls by a third of a row per column: many
                    // columns meet it between two rows.
                    WarpCase{"fractionalSlope", 97, 61, 10, 85, 21, 20, 11, 13, 4},
                    WarpCase{"rightToLeft", 120, 80, 100, 20, 30, 22, 15, 25, 6},
                    WarpCase{"wheelsPastTheEdges", 60, 40, 2, 57, 3, 38, 14, 16, 9},
                    WarpCase{"centreFarOutside", 50, 40, 10, 4000000000u, -300, 10, 330, 8, 3},
                    // Rays that travel thousands of pixels before they meet the picture.
                    WarpCase{"centreFarBelow", 90, 50, 45, 80, -3000, 20, 4000, 9, 5},
                    WarpCase{"centreFarRight", 90, 50, 5000, 30, 25, 20, 6000, 9, 2},
                    WarpCase{"sameColumn", 80, 60, 40, 40, 20, 30, 10, 12, 5},
                    WarpCase{"amountZero", 80, 60, 20, 60, 20, 20, 12, 12, 0},
                    WarpCase{"amountPastTheTop", 40, 30, 10, 30, 15, 15, 8, 8, 45}),
    [](const testing::TestParamInfo<WarpCase>& info) { return std::string(info.param.name); });

// The circles a person can make: a centre dragged off the left edge is -1,
// which the confirmed column reads as 4294967295, and a radius shrunk below
// zero then enlarged becomes the largest int; the other wheel takes a third
// of that as its widening. Every ray is walked only where it can meet the
// picture (a walk to the full reach would take hours); beyond 1000 steps no
// ray of these two meets this picture.
TEST(LowerBody, FarCentresAndTheLargestRadiusAreWalkedOnlyInsideThePicture)
{
    const LoweringParams cases[] = {{{4294967295u, 60}, {20, 25}, {INT_MAX, 10}, 4},
                                    {{2147483648u, 30}, {INT_MIN, 20}, {INT_MAX, 10}, 3},
                                    {{30, 4294967295u}, {-40, 20}, {70, INT_MAX}, 6}};
    for (const LoweringParams& lowering : cases) {
        SCOPED_TRACE(testing::Message() << lowering.centreX[0] << ", " << lowering.centreY[0]);
        TestPicture picture(100, 60, test::Pattern);
        TestPicture reference = picture;
        Lower(picture, lowering);
        ReferenceWarp(reference, lowering, 1000);
        EXPECT_EQ(picture.pixels, reference.pixels);
    }
}

// Two wheels with their lowest points on row 10 and small reaches, and a
// column far from both to look at.
constexpr LoweringParams flatGroundAtRow10{{10, 90}, {15, 15}, {5, 5}, 0};

LoweringParams By(LoweringParams lowering, int amount)
{
    lowering.amount = amount;
    return lowering;
}

TEST(LowerBody, APixelOnTheGroundLineStaysWhereItIs)
{
    TestPicture picture(100, 40, test::Pattern);
    Lower(picture, By(flatGroundAtRow10, 3));
    const int x = 50;
    EXPECT_EQ(picture.At(x, 12), test::Pattern(x, 9));
    EXPECT_EQ(picture.At(x, 13), test::Pattern(x, 13)) << "row 10 lies on the line and must not move";
}

TEST(LowerBody, TheBottomRowsBelowTheAmountKeepTheirPixels)
{
    TestPicture picture(100, 40, test::Pattern);
    Lower(picture, {{10, 90}, {25, 25}, {5, 5}, 10});
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 80; ++x)
            ASSERT_EQ(picture.At(x, y), test::Pattern(x, y)) << x << ", " << y;
    EXPECT_EQ(picture.At(50, 10), test::Pattern(50, 0));
}

TEST(LowerBody, ARisingLineMovesMoreRowsOnTheRight)
{
    TestPicture picture(100, 60, test::Pattern);
    Lower(picture, {{20, 80}, {10, 40}, {2, 2}, 4});
    const auto changedRows = [&](int x) {
        int changed = 0;
        for (int y = 0; y < 60; ++y)
            changed += picture.At(x, y) != test::Pattern(x, y);
        return changed;
    };
    // Columns where the line is at or below row 0 move nothing.
    EXPECT_EQ(changedRows(1), 0);
    EXPECT_LT(changedRows(35), changedRows(65));
}

TEST(LowerBody, WheelRaysNeverWriteRowOrColumnZero)
{
    // Centre in the corner; the ground line lies below the picture.
    TestPicture picture(50, 50, test::Pattern);
    Lower(picture, {{0, 40}, {0, 30}, {20, 5}, 5});
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(picture.At(i, 0), test::Pattern(i, 0));
        EXPECT_EQ(picture.At(0, i), test::Pattern(0, i));
    }
    EXPECT_EQ(picture.At(5, 10), test::Pattern(5, 5));
}

TEST(LowerBody, ANegativeAmountDoesNothing)
{
    TestPicture picture(100, 40, test::Pattern);
    const TestPicture before = picture;
    Lower(picture, By(flatGroundAtRow10, -1));
    EXPECT_EQ(picture.pixels, before.pixels);
}

TEST(LoweringAmount, FromTheLeftRadiusAndTheConfirmedRimSize)
{
    struct Case {
        int level, rimSizeIndex, radius;
        std::optional<int> amount;
    } cases[] = {{1, 4, 100, 13}, {2, 4, 100, 18}, {3, 4, 100, 23}, {4, 4, 100, 27}, {1, 0, 80, 14},
                 {1, 4, 0, 0},    {0, 4, 100, {}}, {5, 4, 100, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " index " << c.rimSizeIndex);
        EXPECT_EQ(LoweringAmount(c.radius, c.rimSizeIndex, c.level), c.amount);
    }
}

// Through the render: the flag goes up with any level that lowers, even by
// nothing, and the picture moves by the level's amount.
TEST(LowerBody, TheRenderMarksTheLoweringAppliedAndWarpsByTheLevelsAmount)
{
    EditState state = test::PhotoState(100, 40, test::Pattern);
    state.loweringOn = 1;
    state.loweringLevel = 7;
    RenderLayers(state, {});
    EXPECT_EQ(state.loweringApplied, 0);
    EXPECT_EQ(state.compositePixels, state.sourcePixels);

    state.loweringLevel = 1;
    RenderLayers(state, {});
    EXPECT_EQ(state.loweringApplied, 1);
    EXPECT_EQ(state.compositePixels, state.sourcePixels) << "radius 0 lowers by nothing";

    state.rimSizeIndex = 0;
    state.savedWheelX = {10, 90};
    state.savedWheelY = {90, 90};  // lowest points on row 10 again
    state.wheelRadius = {80, 80};
    RenderLayers(state, {});
    TestPicture reference(100, 40, test::Pattern);
    ReferenceWarp(reference, {state.savedWheelX, state.savedWheelY, state.wheelRadius, 14});
    EXPECT_EQ(state.compositePixels, reference.pixels);
}

}  // namespace
}  // namespace korvane
