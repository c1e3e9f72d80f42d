// A drag shown while the button is held: the overlay or wheel mark is drawn
// where releasing at the pointer would put it. The edit state keeps its
// fields until the release, which alone applies the drag.
#pragma once

#include "app/editor.h"

namespace korvane {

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
