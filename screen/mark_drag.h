// Dragging the wheel marks with the mouse while they are shown for
// correction: a press inside a mark moves it, a press on its rim resizes it.
#pragma once

#include "screen/screen.h"

namespace korvane {

// How near the rim, in client pixels, a press counts as taking the rim.
constexpr int markRimGripPixels = 5;

// What a press at this client point would take.
MarkGrab MarkGrabAt(const Screen& screen, Point client);

// Applies a drag from `pressed` to `released` to the grabbed wheel's current
// circle. True when a circle changed.
bool ApplyMarkDrag(Screen& screen, MarkGrab grab, Point pressed, Point released);

}  // namespace korvane
