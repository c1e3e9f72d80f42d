/*
 * Splits the screen into a 360-wide column, a top strip and two bottom boxes; at width 1280 the
 * right box spans 770 to 920, where the column begins.
 */
#include "screen/layout.h"

namespace korvane {

PaneLayout LayoutPanes(Size screen)
{
    const int cx = screen.width;
    const int cy = screen.height;
    PaneLayout layout;
    layout.side = {cx - 360, 0, 360, cy - 30};
    layout.command = {0, 0, cx - 360, 85};
    layout.left = {0, cy - 150, 150, 120};
    layout.right = {cx - 510, cy - 150, 150, 120};
    return layout;
}

}  // namespace korvane
