#include "compose/lowering.h"
#include "tests/compose/compose_fixture.h"

#include <cmath>

namespace korvane {
namespace {

using test::Rgb;

// The warp exactly as its steps are written: every pixel compared with the
// real height of the ground line, every ray walked to its full reach.
void ReferenceWarp(EditState& state, int a)
{
    const std::vector<uint8_t> snapshot = state.compositePixels;
    const int W = state.imageWidth, H = state.imageHeight;
    const auto copy = [&](int toX, int toY, int fromX, int fromY) {
        for (int k = 0; k < 3; ++k)
            state.compositePixels[(static_cast<size_t>(toY) * W + toX) * 3 + k] =
                snapshot[(static_cast<size_t>(fromY) * W + fromX) * 3 + k];
    };
    const double X0 = state.savedWheelX[0], X1 = state.savedWheelX[1];
    const double Y0 = state.savedWheelY[0], Y1 = state.savedWheelY[1];
    const double R0 = state.wheelRadius[0], R1 = state.wheelRadius[1];
    if (X0 != X1) {
        const double m = ((Y1 - R1) - (Y0 - R0)) / (X1 - X0);
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y)
                if (y < (Y0 - R0) + m * (x - X0) && y + a < H)
                    copy(x, y + a, x, y);
    }
    const int t = state.wheelRadius[0] / 3;
    for (int w = 0; w < 2; ++w) {
        const double Xw = state.savedWheelX[w], Yw = state.savedWheelY[w];
        const int reach = state.wheelRadius[w] + t;
        double angle = 0;
        for (int direction = 0; direction < 629; ++direction) {
            if (direction > 0)
                angle += 0.01;
            for (int j = 0; j < reach; ++j) {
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

class WarpBodyTwin : public testing::TestWithParam<WarpCase> {};

TEST_P(WarpBodyTwin, MatchesTheStepsAsWritten)
{
    const WarpCase& c = GetParam();
    EditState state = test::PhotoState(c.width, c.height, test::Pattern);
    state.savedWheelX = {c.x0, c.x1};
    state.savedWheelY = {c.y0, c.y1};
    state.wheelRadius = {c.r0, c.r1};
    EditState reference = state;
    WarpBody(state, c.amount);
    ReferenceWarp(reference, c.amount);
    EXPECT_EQ(state.compositePixels, reference.compositePixels);
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, WarpBodyTwin,
    testing::Values(WarpCase{"flat", 120, 80, 30, 90, 30, 30, 20, 20, 7},
                    WarpCase{"rising", 120, 80, 30, 90, 25, 40, 20, 18, 5},
                    // The line falls by a third of a row per column: many
                    // columns meet it between two rows.
                    WarpCase{"fractionalSlope", 97, 61, 10, 85, 21, 20, 11, 13, 4},
                    WarpCase{"rightToLeft", 120, 80, 100, 20, 30, 22, 15, 25, 6},
                    WarpCase{"wheelsPastTheEdges", 60, 40, 2, 57, 3, 38, 14, 16, 9},
                    WarpCase{"centreFarOutside", 50, 40, 10, 4000000000u, -300, 10, 330, 8, 3},
                    WarpCase{"sameColumn", 80, 60, 40, 40, 20, 30, 10, 12, 5},
                    WarpCase{"amountZero", 80, 60, 20, 60, 20, 20, 12, 12, 0},
                    WarpCase{"amountPastTheTop", 40, 30, 10, 30, 15, 15, 8, 8, 45}),
    [](const testing::TestParamInfo<WarpCase>& info) { return std::string(info.param.name); });

// Two wheels with their lowest points on row 10 and small reaches, and a
// column far from both to look at.
EditState FlatGroundAtRow10()
{
    EditState state = test::PhotoState(100, 40, test::Pattern);
    state.savedWheelX = {10, 90};
    state.savedWheelY = {15, 15};
    state.wheelRadius = {5, 5};
    return state;
}

TEST(WarpBody, APixelOnTheGroundLineStaysWhereItIs)
{
    EditState state = FlatGroundAtRow10();
    WarpBody(state, 3);
    const int x = 50;
    EXPECT_EQ(test::PixelOf(state, x, 12), test::Pattern(x, 9));
    EXPECT_EQ(test::PixelOf(state, x, 13), test::Pattern(x, 13)) << "row 10 lies on the line and must not move";
}

TEST(WarpBody, TheBottomRowsBelowTheAmountKeepTheirPixels)
{
    EditState state = FlatGroundAtRow10();
    state.wheelRadius = {5, 5};
    state.savedWheelY = {25, 25};
    WarpBody(state, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 80; ++x)
            ASSERT_EQ(test::PixelOf(state, x, y), test::Pattern(x, y)) << x << ", " << y;
    EXPECT_EQ(test::PixelOf(state, 50, 10), test::Pattern(50, 0));
}

TEST(WarpBody, ARisingLineMovesMoreRowsOnTheRight)
{
    EditState state = test::PhotoState(100, 60, test::Pattern);
    state.savedWheelX = {20, 80};
    state.savedWheelY = {10, 40};
    state.wheelRadius = {2, 2};
    WarpBody(state, 4);
    const auto changedRows = [&](int x) {
        int changed = 0;
        for (int y = 0; y < 60; ++y)
            changed += test::PixelOf(state, x, y) != test::Pattern(x, y);
        return changed;
    };
    // Columns where the line is at or below row 0 move nothing.
    EXPECT_EQ(changedRows(1), 0);
    EXPECT_LT(changedRows(35), changedRows(65));
}

TEST(WarpBody, WheelRaysNeverWriteRowOrColumnZero)
{
    // Centre in the corner; the ground line lies below the picture.
    EditState state = test::PhotoState(50, 50, test::Pattern);
    state.savedWheelX = {0, 40};
    state.savedWheelY = {0, 30};
    state.wheelRadius = {20, 5};
    WarpBody(state, 5);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(test::PixelOf(state, i, 0), test::Pattern(i, 0));
        EXPECT_EQ(test::PixelOf(state, 0, i), test::Pattern(0, i));
    }
    EXPECT_EQ(test::PixelOf(state, 5, 10), test::Pattern(5, 5));
}

TEST(WarpBody, ANegativeAmountOrAWrongBufferDoesNothing)
{
    EditState state = FlatGroundAtRow10();
    WarpBody(state, -1);
    EXPECT_EQ(state.compositePixels, state.sourcePixels);
    state.compositePixels.pop_back();
    const std::vector<uint8_t> cut = state.compositePixels;
    WarpBody(state, 3);
    EXPECT_EQ(state.compositePixels, cut);
}

TEST(LoweringAmount, FromTheLeftRadiusAndTheConfirmedRimSize)
{
    struct Case {
        int level, rimSizeIndex, radius, amount;
    } cases[] = {{1, 4, 100, 13}, {2, 4, 100, 18}, {3, 4, 100, 23}, {4, 4, 100, 27}, {1, 0, 80, 14},
                 {0, 4, 100, 0},  {5, 4, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " index " << c.rimSizeIndex);
        EditState state;
        state.rimSizeIndex = c.rimSizeIndex;
        state.wheelRadius = {c.radius, 999};
        EXPECT_EQ(LoweringAmount(state, c.level), c.amount);
    }
}

TEST(LowerBody, MarksTheLoweringAppliedEvenWhenNothingMoves)
{
    EditState state = FlatGroundAtRow10();
    state.wheelRadius = {0, 0};
    LowerBody(state, 1);
    EXPECT_EQ(state.loweringApplied, 1);
    EXPECT_EQ(state.compositePixels, state.sourcePixels);

    EditState untouched = FlatGroundAtRow10();
    LowerBody(untouched, 7);
    EXPECT_EQ(untouched.loweringApplied, 0);
}

TEST(LowerBody, WarpsByTheLevelsAmount)
{
    EditState state = FlatGroundAtRow10();
    state.rimSizeIndex = 0;
    state.wheelRadius = {80, 80};
    state.savedWheelY = {90, 90};  // lowest points on row 10 again
    EditState reference = state;
    LowerBody(state, 1);
    ReferenceWarp(reference, 14);
    EXPECT_EQ(state.compositePixels, reference.compositePixels);
}

}  // namespace
}  // namespace korvane
