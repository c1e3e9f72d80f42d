/*
 * Places the photo in the window, draws it, and turns pointer positions back into picture pixels.
 * DrawPicture takes its pixels from ShownBuffer and its rectangle from ComputeCanvasGeometry, then
 * stores that rectangle in the state and the screen. The hit test and the conversions read the
 * stored rectangle, so they answer for the last DrawPicture, not for a window resized since.
 * Client y grows downwards while picture rows count upwards, hence the flips of y.
 */
#include "screen/canvas.h"

#include "core/arithmetic.h"

#include <cstdint>

namespace korvane {
namespace {

// uiComposite is not listed: in that state the background is painted only while one of the layers
// below is active.
bool BackgroundStateHolds(int uiState)
{
    switch (uiState) {
    case uiNoPhoto: case uiPhotoShown: case uiAdjustingWheels: case uiWheelsConfirmed:
    case uiComparing: case uiSepia: case uiAfterReset: return true;
    default: return false;
    }
}

bool BackgroundLayerHolds(int layer)
{
    switch (layer) {
    case layerLowering: case layerSticker: case layerFlap: case layerRims: case layerAntenna: return true;
    default: return false;
    }
}

// One picture-to-canvas scale step: the integer product, then the
// floating-point quotient. The product is taken in 64 bits so that far-away
// overlay positions cannot overflow.
double ScaleToCanvas(int64_t canvasLength, int64_t pictureValue, int pictureLength)
{
    return static_cast<double>(canvasLength * pictureValue) / pictureLength;
}

}  // namespace

// The result points into `state`, so it must not be kept across a change to the buffers.
const std::vector<uint8_t>* ShownBuffer(const EditState& state)
{
    if (!HasPhoto(state))
        return nullptr;
    const std::vector<uint8_t>* buffer = &state.sourcePixels;
    if (state.uiState == uiAdjustingWheels)
        buffer = &state.markedPixels;
    else if (state.uiState == uiComposite || state.uiState == uiSepia)
        buffer = &state.compositePixels;
    // The menu must not hide the work: with a layer on it shows the composite.
    else if (state.uiState == uiWheelsConfirmed && AnyLayerOn(state))
        buffer = &state.compositePixels;
    // A state whose buffer was released by a new photo shows the photo.
    if (buffer->size() != state.sourcePixels.size())
        buffer = &state.sourcePixels;
    return buffer;
}

// For a 1600 x 1000 client and an 800 x 600 picture: margin 200, width 1600 - 360 - 400 = 840,
// height 630, top 78 + (800 - 630) / 2 = 163. A narrow client gives a negative width (400 wide
// gives -60), which DrawPicture must test before showing anything.
CanvasGeometry ComputeCanvasGeometry(Size client, int imageWidth, int imageHeight)
{
    const int right = client.width;
    const int bottom = client.height;
    const int margin = right / 8;
    CanvasGeometry geometry;
    geometry.left = margin;
    geometry.width = right - 360 - 2 * margin;
    if (imageWidth > 0)
        geometry.height = static_cast<int>(static_cast<int64_t>(geometry.width) * imageHeight / imageWidth);
    geometry.top = (bottom - 215) / 10 + ((4 * bottom) / 5 - geometry.height) / 2;
    return geometry;
}

void DrawPicture(Screen& screen)
{
    EditState& state = screen.state;
    const std::vector<uint8_t>* buffer = ShownBuffer(state);
    if (!buffer)
        return;
    const CanvasGeometry geometry = ComputeCanvasGeometry(screen.desktop.ClientSize(), state.imageWidth,
                                                          state.imageHeight);
    // Stored even when the size is not positive; DragInPicturePixels and ClientToPicture test for
    // that before dividing.
    state.canvasLeft = geometry.left;
    state.canvasTop = geometry.top;
    screen.canvasWidth = geometry.width;
    screen.canvasHeight = geometry.height;
    if (geometry.width > 0 && geometry.height > 0) {
        CanvasPicture picture;
        picture.pixels = buffer->data();
        picture.width = state.imageWidth;
        picture.height = state.imageHeight;
        picture.where = {geometry.left, geometry.top, geometry.width, geometry.height};
        screen.desktop.ShowPicture(picture);
    }
    if (state.uiState == uiNoPhoto)
        state.uiState = uiPhotoShown;
}

void PaintCanvasBackground(Screen& screen)
{
    const EditState& state = screen.state;
    const bool stateHolds = BackgroundStateHolds(state.uiState);
    const bool layerHolds = BackgroundLayerHolds(state.activeLayer);
    if (!stateHolds && !layerHolds)
        return;
    const Size screenSize = screen.desktop.ScreenSize();
    const int w = screenSize.width;
    const int h = screenSize.height;
    // The background goes first, since painting it after DrawPicture could cover the picture.
    screen.desktop.PaintBackground({0, 80, w - 360, h - 200}, {150, h - 250, w - 660, 250});
    // In uiNoPhoto the background alone is painted, unless a layer calls for the picture.
    if (state.uiState != uiNoPhoto || layerHolds)
        DrawPicture(screen);
}

Point* ActiveOverlayPosToMove(EditState& state)
{
    switch (state.activeLayer) {
    case layerSticker: return &state.stickerPos;
    case layerFlap: return &state.flapPos;
    case layerAntenna: return &state.antennaPos;
    default: return nullptr;
    }
}

const Point* ActiveOverlayPos(const EditState& state)
{
    // The cast only lets both versions share one switch; nothing is written, and the result is
    // const again.
    return ActiveOverlayPosToMove(const_cast<EditState&>(state));
}

const OverlaySize* ActiveOverlaySize(const EditState& state)
{
    switch (state.activeLayer) {
    case layerSticker: return &state.stickerSize;
    case layerFlap: return &state.flapSize;
    case layerAntenna: return &state.antennaSize;
    default: return nullptr;
    }
}

// With an 840 x 630 canvas and an 800 x 600 picture, an 80 x 40 overlay at (100, 50) has left 105,
// width 84, bottom 577 and height 42. It is hit for x from 106 to 188 and y from 536 to 576,
// relative to the canvas; the edges themselves miss.
bool PointerOverActiveOverlay(const Screen& screen, Point client)
{
    const EditState& state = screen.state;
    const Point* pos = ActiveOverlayPos(state);
    const OverlaySize* size = ActiveOverlaySize(state);
    if (!pos || !size || state.imageWidth <= 0 || state.imageHeight <= 0)
        return false;
    const int64_t x = int64_t{client.x} - state.canvasLeft;
    const int64_t y = int64_t{client.y} - state.canvasTop;
    // Each edge is truncated once, the bottom after its subtraction.
    const int64_t left = TruncateToInt(ScaleToCanvas(screen.canvasWidth, pos->x, state.imageWidth));
    // Here 630 - 52.5 truncates to 577; truncating 52.5 first would give 578.
    const int64_t bottom =
        TruncateToInt(screen.canvasHeight - ScaleToCanvas(screen.canvasHeight, pos->y, state.imageHeight));
    const int64_t width = TruncateToInt(ScaleToCanvas(screen.canvasWidth, size->width, state.imageWidth));
    const int64_t height = TruncateToInt(ScaleToCanvas(screen.canvasHeight, size->height, state.imageHeight));
    return left < x && x < left + width && bottom - height < y && y < bottom;
}

// Only differences count, so the canvas's place cancels out. At 840 canvas pixels for 800, a drag
// of 84 to the right gives 80; one of a single pixel truncates to 0.
Point DragInPicturePixels(const Screen& screen, Point pressed, Point released)
{
    const EditState& state = screen.state;
    if (screen.canvasWidth <= 0 || screen.canvasHeight <= 0)
        return {};
    // Client pixels scaled to picture pixels so the overlay follows the
    // pointer; y is inverted because picture rows count from the bottom.
    const double dx = static_cast<double>(int64_t{released.x} - pressed.x) * state.imageWidth / screen.canvasWidth;
    const double dy = static_cast<double>(int64_t{pressed.y} - released.y) * state.imageHeight / screen.canvasHeight;
    return {TruncateToInt(dx), TruncateToInt(dy)};
}

// The result is not clamped: a pointer on the canvas's top edge gives y equal to imageHeight, one
// past the last row, and one left of the canvas can give a negative x.
Point ClientToPicture(const Screen& screen, Point client)
{
    const EditState& state = screen.state;
    if (screen.canvasWidth <= 0 || screen.canvasHeight <= 0)
        return {};
    const double x = static_cast<double>(int64_t{client.x} - state.canvasLeft) * state.imageWidth / screen.canvasWidth;
    const double fromTop =
        static_cast<double>(int64_t{client.y} - state.canvasTop) * state.imageHeight / screen.canvasHeight;
    return {TruncateToInt(x), TruncateToInt(state.imageHeight - fromTop)};
}

}  // namespace korvane
