// The desktop's text size and the panes made to a size. WebKit enlarges a
// whole page by the desktop's font resolution (large text, a font DPI of
// 120 or 144), while the command strip and the two button boxes keep the
// size the layout gives them, so their buttons were cut off.
#pragma once

// The zoom that shows a page at the size it was designed for under a font
// resolution of `dotsPerInch`: 1 for an unknown or absurd resolution.
double ZoomForDesignSize(double dotsPerInch);

// The same for the screen's font resolution now.
double DesignSizeZoom();
