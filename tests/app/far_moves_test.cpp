// Moves far beyond the picture: a script can drag to any int coordinate and
// a page can send a nudge or a move any number of times. Overlay positions
// and wheel circles then wrap around as 32-bit two's complement ints (the
// positions computed from unsigned sums already do), with no signed
// overflow for the sanitizers to stop on.
#include "screen/canvas.h"
#include "screen/mark_drag.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/recorded_editor.h"

#include <gtest/gtest.h>

#include <climits>

namespace korvane {
namespace {

// The sum as an x86-64 add leaves it: reduced into the int range modulo 2^32.
int Wrapped(int64_t sum)
{
    while (sum > INT_MAX)
        sum -= int64_t{1} << 32;
    while (sum < INT_MIN)
        sum += int64_t{1} << 32;
    return static_cast<int>(sum);
}

struct Session : test::RecordedEditor {
    // A photo on the canvas with the sticker on, its wheels detected.
    Session()
    {
        desktop.fetch = [](const std::string&, const std::string& file) {
            return test::WriteFileBytes(file, test::EncodeTrueColourBmp(test::RgbPicture(40, 20)));
        };
        const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar({.width = 700, .height = 350});
        const std::string photo = folder.FileNamed("car.bmp");
        EXPECT_TRUE(WriteBmpFile(car.pixels.data(), photo, car.width, car.height));
        EXPECT_TRUE(editor.LoadPhoto(photo));
        editor.HandleAppCommand("detect");
        EXPECT_EQ(state.uiState, uiAdjustingWheels);
        editor.HandleAppCommand("stick_bandes.bmpx");
        EXPECT_EQ(state.stickerOn, 1);
    }
};

TEST(FarMoves, DraggingTheStickerToTheEndsOfTheIntRangeWrapsAround)
{
    Session s;
    const Point from{600, 500};
    for (const Point to : {Point{INT_MIN, INT_MIN}, Point{INT_MAX, INT_MAX}}) {
        for (int drag = 0; drag < 3; ++drag) {
            SCOPED_TRACE(drag);
            const Point before = s.state.stickerPos;
            const Point moved = DragInPicturePixels(s.editor.ScreenState(), from, to);
            s.editor.OnLeftButtonDown(from);
            s.editor.OnLeftButtonUp(to);
            EXPECT_EQ(s.state.stickerPos.x, Wrapped(int64_t{before.x} + moved.x));
            EXPECT_EQ(s.state.stickerPos.y, Wrapped(int64_t{before.y} + moved.y));
        }
    }
}

TEST(FarMoves, MovesAndNudgesPastTheIntRangeWrapAround)
{
    Session s;
    s.state.stickerPos = {INT_MAX - 1, INT_MIN + 1};
    s.editor.HandleAppCommand("stick_right");
    s.editor.HandleAppCommand("stick_down");
    EXPECT_EQ(s.state.stickerPos.x, INT_MIN);
    EXPECT_EQ(s.state.stickerPos.y, INT_MAX);

    s.state.wheelX[0] = INT_MAX;
    s.state.wheelY[1] = INT_MIN;
    s.state.wheelRadius[1] = INT_MAX;
    s.editor.HandleAppCommand("left_right");
    s.editor.HandleAppCommand("right_down");
    s.editor.HandleAppCommand("right_plus");
    EXPECT_EQ(s.state.wheelX[0], INT_MIN);
    EXPECT_EQ(s.state.wheelY[1], INT_MAX);
    EXPECT_EQ(s.state.wheelRadius[1], INT_MAX) << "a radius does not wrap";
}

// A radius never goes below 1, however often "minus" is pressed; one that a
// detection left at 0 is not made smaller, and "plus" brings it back.
TEST(FarMoves, MinusNudgesStopAtARadiusOfOne)
{
    Session s;
    struct Case {
        int radius, minusPresses, after;
    } cases[] = {{3, 1, 2}, {3, 5, 1}, {1, 1, 1}, {0, 2, 0}, {INT_MIN, 1, INT_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " minus " << c.minusPresses);
        s.state.wheelRadius = {c.radius, c.radius};
        for (int press = 0; press < c.minusPresses; ++press) {
            s.editor.HandleAppCommand("left_moins");
            s.editor.HandleAppCommand("right_moins");
        }
        EXPECT_EQ(s.state.wheelRadius, (std::array<int, 2>{c.after, c.after}));
    }
    s.state.wheelRadius = {0, 0};
    s.editor.HandleAppCommand("left_plus");
    EXPECT_EQ(s.state.wheelRadius[0], 1);
}

// Resizing by the rim: let go on the centre the mark keeps a radius of 1;
// let go three billion pixels away it takes the largest radius.
TEST(FarMoves, AMarkResizedByTheMouseKeepsARadiusOfOneOrMore)
{
    Session s;
    Screen& screen = s.editor.ScreenState();
    const Point centre{400, 300};
    s.state.wheelX[0] = ClientToPicture(screen, centre).x;
    s.state.wheelY[0] = ClientToPicture(screen, centre).y;
    EXPECT_TRUE(ApplyMarkDrag(screen, {0, MarkGrip::resize}, centre, centre));
    EXPECT_EQ(s.state.wheelRadius[0], 1);

    s.state.wheelX[0] = INT_MIN;
    s.state.wheelY[0] = INT_MIN;
    EXPECT_TRUE(ApplyMarkDrag(screen, {0, MarkGrip::resize}, centre, centre));
    EXPECT_EQ(s.state.wheelRadius[0], INT_MAX);
}

TEST(FarMoves, DraggingAWheelMarkPastTheIntRangeWrapsAround)
{
    Session s;
    s.state.wheelX[0] = INT_MAX - 5;
    s.state.wheelY[0] = INT_MIN + 5;
    const Point pressed{0, 0};
    const Point released{1000000, 1000000};
    const Point moved = DragInPicturePixels(s.editor.ScreenState(), pressed, released);
    ASSERT_GT(moved.x, 5);
    ASSERT_LT(moved.y, -5);
    EXPECT_TRUE(ApplyMarkDrag(s.editor.ScreenState(), {0, MarkGrip::move}, pressed, released));
    EXPECT_EQ(s.state.wheelX[0], Wrapped(int64_t{INT_MAX} - 5 + moved.x));
    EXPECT_EQ(s.state.wheelY[0], Wrapped(int64_t{INT_MIN} + 5 + moved.y));
}

}  // namespace
}  // namespace korvane
