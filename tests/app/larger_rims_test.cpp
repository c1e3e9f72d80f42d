// The larger-rim commands' field changes.
#include "app/overlay_commands.h"
#include "compose/lowering.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Saved and current radii start equal, so a test can tell growth from the saved ones only after a
// first enlargement has moved the current ones.
EditState Confirmed17Inch()
{
    EditState state;
    state.rimSizeIndex = 4;
    state.rimSizeInches = 17;
    state.savedWheelRadius = {100, 90};
    state.wheelCirclesExist = true;
    state.wheelRadius = {100, 90};
    return state;
}

TEST(EnlargeRims, GrowsFromTheConfirmedRadius)
{
    struct Case {
        int inches;
        // Radii scale by new over old inches and are truncated: 100 * 18 / 17 = 105.88 gives 105,
        // and 90 * 19 / 17 = 100.59 gives 100.
        int radius0, radius1, rimSize;
    } cases[] = {{1, 105, 95, 18}, {2, 111, 100, 19}, {3, 117, 105, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        EditState state = Confirmed17Inch();
        EnlargeRims(state, c.inches);
        EXPECT_EQ(state.wheelRadius[0], c.radius0);
        EXPECT_EQ(state.wheelRadius[1], c.radius1);
        EXPECT_EQ(state.rimSizeInches, c.rimSize);
        EXPECT_EQ(state.activeLayer, layerRims);
    }
}

TEST(EnlargeRims, DoesNotAddUp)
{
    EditState state = Confirmed17Inch();
    EnlargeRims(state, 1);
    // Growing on from the first result would give 20 inches and a radius of about 116; starting
    // from the saved 100 gives 19 and 111.
    EnlargeRims(state, 2);
    EXPECT_EQ(state.wheelRadius[0], 111);
    EXPECT_EQ(state.rimSizeInches, 19);
}

TEST(EnlargeRims, ThenTheSameLoweringMovesMore)
{
    EditState state = Confirmed17Inch();
    // Taken first, because EnlargeRims changes the radius in place.
    const std::optional<int> before = LoweringAmount(state.wheelRadius[0], state.rimSizeIndex, 1);
    EnlargeRims(state, 2);
    EXPECT_EQ(before, 13);
    EXPECT_EQ(LoweringAmount(state.wheelRadius[0], state.rimSizeIndex, 1), 15);
}

TEST(EnlargeRims, WithoutAUsableRimSizeChangesNothing)
{
    EditState state = Confirmed17Inch();
    // An unusable index leaves the whole state alone, the active layer included.
    state.rimSizeIndex = -13;
    EnlargeRims(state, 1);
    EXPECT_EQ(state.wheelRadius[0], 100);
    EXPECT_EQ(state.rimSizeInches, 17);
    EXPECT_EQ(state.activeLayer, layerNone);
}

}  // namespace
}  // namespace korvane
