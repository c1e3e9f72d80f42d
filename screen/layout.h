// Where the four panes sit on a screen of a given size.
#pragma once

#include "core/desktop.h"

namespace korvane {

struct PaneLayout {
    Rect side;     // control 1000
    Rect command;  // control 1002
    Rect left;     // control 1003
    Rect right;    // control 1004
};

PaneLayout LayoutPanes(Size screen);

}  // namespace korvane
