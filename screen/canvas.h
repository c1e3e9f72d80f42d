// The canvas: which buffer is shown, where it is drawn, the background
// rectangles, and the geometry of the mouse over it.
#pragma once

#include "screen/screen.h"

#include <cstdint>

namespace korvane {

// The buffer shown in the current state (the menu shows the composite while
// any layer is on); sourcePixels where the state's own buffer does not
// exist. Null without a photo.
const std::vector<uint8_t>* ShownBuffer(const EditState& state);

struct CanvasGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

CanvasGeometry ComputeCanvasGeometry(Size client, int imageWidth, int imageHeight);

// Draws the shown buffer scaled to the canvas; a photo drawn while the
// state is uiNoPhoto moves it on to uiPhotoShown. Does nothing without a
// photo.
void DrawPicture(Screen& screen);

// The background painter: paints the canvas rectangles when the state calls
// for it, then draws the picture.
void PaintCanvasBackground(Screen& screen);

// The overlay of the active layer, or nothing when the active layer has none.
const Point* ActiveOverlayPos(const EditState& state);
const OverlaySize* ActiveOverlaySize(const EditState& state);
Point* ActiveOverlayPosToMove(EditState& state);

// Strict hit test of a client point against the active overlay's box.
bool PointerOverActiveOverlay(const Screen& screen, Point client);

// A drag's displacement in picture pixels (y up), from client points.
Point DragInPicturePixels(const Screen& screen, Point pressed, Point released);

// A client point as a picture pixel (y from the bottom row), by the last drawing.
Point ClientToPicture(const Screen& screen, Point client);

}  // namespace korvane
