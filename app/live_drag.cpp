/*
 * Previews a drag while the button is held: each frame puts the dragged position into the edit
 * state, has the editor draw it, then restores the old values. Frames therefore never add up, and
 * the release can apply the whole move once. The grab and start points come from
 * Editor::OnLeftButtonDown, which has to run before the first frame.
 */
#include "app/live_drag.h"

#include "core/arithmetic.h"
#include "screen/canvas.h"
#include "screen/mark_drag.h"

#include <algorithm>
#include <utility>

namespace korvane {
namespace {

struct WheelCircles {
    int x[2];
    int y[2];
    int radius[2];
};

WheelCircles CirclesOf(const EditState& state)
{
    return {{state.wheelX[0], state.wheelX[1]},
            {state.wheelY[0], state.wheelY[1]},
            {state.wheelRadius[0], state.wheelRadius[1]}};
}

void PutBack(EditState& state, const WheelCircles& circles)
{
    for (int k = 0; k < 2; ++k) {
        state.wheelX[k] = circles.x[k];
        state.wheelY[k] = circles.y[k];
        state.wheelRadius[k] = circles.radius[k];
    }
}

}  // namespace

int DragFrameDelay(long long sinceLastFrame)
{
    // The range test comes before the cast, so a huge gap cannot overflow int.
    if (sinceLastFrame < 0 || sinceLastFrame >= dragFrameMilliseconds)
        return 1;
    return std::max(1, dragFrameMilliseconds - static_cast<int>(sinceLastFrame));
}

void LiveDrag::ShowAt(Point client)
{
    Screen& screen = editor_.ScreenState();
    EditState& state = editor_.State();
    // The same choice as the release: in the adjustment screen the marks,
    // never an overlay behind them.
    if (state.uiState == uiAdjustingWheels) {
        if (screen.markGrab.grip == MarkGrip::none)
            return;
        const WheelCircles kept = CirclesOf(state);
        ApplyMarkDrag(screen, screen.markGrab, screen.markPressed, client);
        editor_.RedrawWheelOutlines();
        PutBack(state, kept);
        markShown_ = true;
        return;
    }
    Point* pos = ActiveOverlayPosToMove(state);
    // OnLeftButtonDown sets dragStart only while an overlay is on; otherwise it may date from an
    // earlier press.
    if (!pos || !(state.stickerOn || state.flapOn || state.antennaOn))
        return;
    const Point kept = *pos;
    const Point moved = DragInPicturePixels(screen, screen.dragStart, client);
    // With x at 100 and a drag of 12, the frame shows 112 and x returns to 100, so the release
    // also arrives at 112, not 124.
    pos->x = WrappingAdd(kept.x, moved.x);
    pos->y = WrappingAdd(kept.y, moved.y);
    editor_.RenderDragFrame();
    *pos = kept;
}

void LiveDrag::Released()
{
    // Painting from the restored circles replaces the last preview when the release moved nothing.
    // Clearing the flag makes a second call do nothing.
    if (std::exchange(markShown_, false))
        editor_.RedrawWheelOutlines();
}

}  // namespace korvane
