// A drag shown while the button is held: the overlay or wheel mark is drawn
// where releasing at the pointer would put it. The edit state keeps its
// fields until the release, which alone applies the drag.
#pragma once

#include "app/editor.h"

namespace korvane {

// A drag is drawn no more often than the screen refreshes, about every
// 16 ms.
inline constexpr int dragFrameMilliseconds = 16;

// How long to wait before drawing the drag again, the last frame having
// begun that many milliseconds ago (negative: never): the rest of its
// 16 ms, at least 1. Counting from the last frame rather than from the
// pointer's next move, the frames follow each other at the screen's rate.
int DragFrameDelay(long long sinceLastFrame);

class LiveDrag {
public:
    explicit LiveDrag(Editor& editor) : editor_(editor) {}

    // The button is held since the last press and the pointer is here.
    void ShowAt(Point client);
    // After the release has been applied: a mark drawn by ShowAt that the
    // release did not redraw is drawn again from the state.
    void Released();

private:
    Editor& editor_;
    bool markShown_ = false;
};

}  // namespace korvane
