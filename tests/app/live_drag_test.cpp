// A drag shown while the button is held draws exactly what the release
// leaves and changes no field before it; the keys move and resize what the
// strip's buttons would.
#include "app/keyboard_moves.h"
#include "app/live_drag.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/recorded_editor.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Work : test::RecordedEditor {
    LiveDrag drag{editor};

    Work()
    {
        desktop.fetch = [](const std::string&, const std::string& file) {
            return test::WriteFileBytes(file, test::EncodeTrueColourBmp(test::RgbPicture(80, 40, {20, 90, 230})));
        };
        OpenCar(fixtures::MakeSyntheticCar({}));
    }

    // The client point of a wheel's centre, by the last drawing.
    Point WheelCentre(int wheel)
    {
        const Screen& screen = editor.ScreenState();
        return {state.canvasLeft + screen.canvasWidth * state.wheelX[wheel] / state.imageWidth,
                state.canvasTop + screen.canvasHeight - screen.canvasHeight * state.wheelY[wheel] / state.imageHeight};
    }
};

TEST(LiveDrag, TheHeldStickerIsDrawnWhereTheReleaseLeavesIt)
{
    Work work;
    // Confirmed wheels give the sticker its size.
    work.editor.HandleAppCommand("detect");
    work.desktop.rimSizeAnswers.push_back({false, 4, "17"});
    work.editor.HandleAppCommand("dialog_taille");
    work.editor.HandleAppCommand("stick_flamme.bmpx");
    ASSERT_EQ(work.state.uiState, uiComposite);
    const Point before = work.state.stickerPos;
    const std::vector<uint8_t> still = work.state.compositePixels;

    work.editor.OnLeftButtonDown({300, 500});
    work.drag.ShowAt({350, 480});
    work.drag.ShowAt({400, 450});
    EXPECT_EQ(work.state.stickerPos, before) << "the state moved before the release";
    const std::vector<uint8_t> shown = work.state.compositePixels;
    EXPECT_TRUE(shown != still) << "nothing was drawn while held";

    work.editor.OnLeftButtonUp({400, 450});
    work.drag.Released();
    EXPECT_EQ(work.state.stickerPos.x, before.x + 166);
    EXPECT_EQ(work.state.stickerPos.y, before.y + 83);
    EXPECT_TRUE(work.state.compositePixels == shown);
}

TEST(LiveDrag, TheHeldWheelMarkIsDrawnWhereTheReleaseLeavesIt)
{
    Work work;
    work.editor.HandleAppCommand("detect");
    ASSERT_EQ(work.state.uiState, uiAdjustingWheels);
    const int x = work.state.wheelX[0], y = work.state.wheelY[0];
    const Point centre = work.WheelCentre(0);

    work.editor.OnLeftButtonDown(centre);
    work.drag.ShowAt({centre.x + 30, centre.y - 20});
    EXPECT_EQ(work.state.wheelX[0], x) << "the state moved before the release";
    EXPECT_EQ(work.state.wheelY[0], y);
    const std::vector<uint8_t> shown = work.state.markedPixels;

    work.editor.OnLeftButtonUp({centre.x + 30, centre.y - 20});
    work.drag.Released();
    EXPECT_NE(work.state.wheelX[0], x);
    EXPECT_TRUE(work.state.markedPixels == shown);

    // Back where it was pressed: the release changes nothing, and the mark
    // drawn meanwhile is taken down.
    const std::vector<uint8_t> settled = work.state.markedPixels;
    const Point moved = work.WheelCentre(0);
    work.editor.OnLeftButtonDown(moved);
    work.drag.ShowAt({moved.x + 40, moved.y});
    work.editor.OnLeftButtonUp(moved);
    work.drag.Released();
    EXPECT_TRUE(work.state.markedPixels == settled);
}

// Rims on (whose render shows the wait cursor) and a sticker, as a person
// has them when dragging the sticker.
void PutOnRimsAndASticker(Work& work)
{
    work.editor.HandleAppCommand("detect");
    work.desktop.rimSizeAnswers.push_back({false, 4, "17"});
    work.editor.HandleAppCommand("dialog_taille");
    work.editor.HandleAppCommand("jante_chrome.bmpx");
    work.editor.HandleAppCommand("stick_flamme.bmpx");
    ASSERT_EQ(work.state.uiState, uiComposite);
}

std::vector<std::string> Addresses(const std::vector<Navigation>& navigations)
{
    std::vector<std::string> addresses;
    for (const Navigation& navigation : navigations)
        addresses.push_back(std::to_string(static_cast<int>(navigation.pane)) + " " + navigation.address + " " +
                            std::to_string(navigation.flags));
    return addresses;
}

TEST(LiveDrag, AFrameRedrawsTheCanvasAloneAndTheReleaseThePanesAsWithoutFrames)
{
    // The same drag twice, with frames drawn while held and without: the
    // frames reload no pane and show no wait cursor (a drag draws some
    // sixty a second), and the release leaves the same pages, picture and
    // fields either way.
    Work held, released;
    PutOnRimsAndASticker(held);
    PutOnRimsAndASticker(released);
    for (Work* work : {&held, &released}) {
        work->desktop.TakeNavigations();
        work->editor.OnLeftButtonDown({300, 500});
    }
    const int waitCursors = held.desktop.waitCursorShown;
    const size_t pictures = held.desktop.pictures.size();
    for (const Point at : {Point{320, 490}, Point{350, 480}, Point{400, 450}})
        held.drag.ShowAt(at);
    EXPECT_TRUE(held.desktop.TakeNavigations().empty()) << "a frame reloaded a pane";
    EXPECT_EQ(held.desktop.waitCursorShown, waitCursors);
    EXPECT_EQ(held.desktop.pictures.size(), pictures + 3) << "each frame draws the canvas once";
    const std::vector<uint8_t> lastFrame = held.state.compositePixels;

    for (Work* work : {&held, &released}) {
        work->editor.OnLeftButtonUp({400, 450});
        work->drag.Released();
    }
    EXPECT_EQ(Addresses(held.desktop.TakeNavigations()), Addresses(released.desktop.TakeNavigations()));
    EXPECT_TRUE(held.state.compositePixels == lastFrame);
    EXPECT_TRUE(held.state.compositePixels == released.state.compositePixels);
    EXPECT_EQ(held.state.stickerPos, released.state.stickerPos);
    EXPECT_EQ(held.state.uiState, released.state.uiState);
    EXPECT_EQ(held.editor.HasUnsavedChanges(), released.editor.HasUnsavedChanges());
}

TEST(KeyboardMoves, TheKeysActOnTheActiveOverlayOrTheWheelMark)
{
    Work work;
    EXPECT_EQ(ResizeCommandForKeys(work.state, 0, true), "") << "nothing active";

    work.editor.HandleAppCommand("stick_flamme.bmpx");
    const Point sticker = work.state.stickerPos;
    work.editor.ApplyChange([](Editor& editor) { MoveByKeys(editor, 0, 1, -10); });
    EXPECT_EQ(work.state.stickerPos.x, sticker.x + 1);
    EXPECT_EQ(work.state.stickerPos.y, sticker.y - 10);
    EXPECT_EQ(work.state.stickerAdjusted, 1);
    // A key's move is a step of the history.
    work.editor.Undo();
    EXPECT_EQ(work.state.stickerPos, sticker);
    work.editor.Redo();
    EXPECT_EQ(work.state.stickerPos.x, sticker.x + 1);
    EXPECT_EQ(ResizeCommandForKeys(work.state, 0, true), "stick_plus");
    EXPECT_EQ(ResizeCommandForKeys(work.state, 0, false), "stick_moins");

    work.editor.HandleAppCommand("detect");
    ASSERT_EQ(work.state.uiState, uiAdjustingWheels);
    const int right = work.state.wheelX[1];
    const Point stickerNow = work.state.stickerPos;
    MoveByKeys(work.editor, 1, -10, 0);
    EXPECT_EQ(work.state.wheelX[1], right - 10);
    EXPECT_EQ(work.state.stickerPos, stickerNow) << "the marks, never the overlay behind them";
    EXPECT_EQ(ResizeCommandForKeys(work.state, 1, true), "right_plus");
    EXPECT_EQ(ResizeCommandForKeys(work.state, 0, false), "left_moins");
}

TEST(LiveDrag, FramesFollowAtTheScreensRateAndNoFaster)
{
    // However long ago the last frame began, the next one begins no sooner
    // than 16 ms after it, and no later than needed: right away once those
    // 16 ms have passed (or with no frame since the press), never more than
    // 16 ms from now.
    for (long long since = -1; since <= 40; ++since) {
        SCOPED_TRACE(since);
        const int delay = DragFrameDelay(since);
        EXPECT_GE(delay, 1);
        EXPECT_LE(delay, dragFrameMilliseconds);
        if (since >= 0 && since < dragFrameMilliseconds)
            EXPECT_EQ(since + delay, dragFrameMilliseconds);
        else
            EXPECT_EQ(delay, 1);
    }
}

}  // namespace
}  // namespace korvane
