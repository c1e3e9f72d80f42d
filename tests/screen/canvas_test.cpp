// Where the picture is drawn, which buffer is shown, the background, the
// overlay hit test and the drag.
#include "screen/canvas.h"
#include "screen/mark_drag.h"
#include "tests/support/recording_desktop.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Checks drawing and pointer code against an editing state with a photo of a chosen size and a
// desktop that keeps a record of what is drawn on it. The screen works on the state and desktop
// beside it, so a test changes the state, makes a call and reads the effect back from those two;
// that is why `screen` is declared after them. Tests that aim the pointer call DrawPicture first,
// because it stores the canvas's place, which they add to their points. The source and composite
// buffers are told apart by address, and markedPixels stays empty.
struct Canvas {
    EditState state;
    RecordingDesktop desktop;
    Screen screen{state, desktop, "http://site.test/"};

    Canvas(int w, int h, Size client)
    {
        state.imageWidth = w;
        state.imageHeight = h;
        // Three bytes per pixel; the cast comes first so that the whole product is computed in
        // size_t rather than int.
        state.sourcePixels.assign(static_cast<size_t>(w) * h * 3, 1);
        state.compositePixels.assign(state.sourcePixels.size(), 2);
        desktop.client = client;
        desktop.screen = client;
    }
};

// Heights keep the picture's proportions and are truncated: 600 * 666 / 1000 = 399.6 gives 399,
// and 1080 * 1000 / 666 = 1621.6 gives 1621. In the last case the picture is taller than its
// 864-pixel band, so centring puts the top above the client area: 86 + (-757) / 2 = 86 - 378 =
// -292.
TEST(CanvasGeometry, FollowsTheClientRectangle)
{
    struct Case {
        Size client;
        int w, h;
        CanvasGeometry expected;
    };
    const Case cases[] = {
        {{1280, 1000}, 1000, 666, {160, 278, 600, 399}},
        {{1280, 1024}, 1000, 666, {160, 80 + (819 - 399) / 2, 600, 399}},
        {{1920, 1080}, 666, 1000, {240, 86 + (864 - 1621) / 2, 1080, 1621}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.width);
        const CanvasGeometry g = ComputeCanvasGeometry(c.client, c.w, c.h);
        EXPECT_EQ(g.left, c.expected.left);
        EXPECT_EQ(g.top, c.expected.top);
        EXPECT_EQ(g.width, c.expected.width);
        EXPECT_EQ(g.height, c.expected.height);
    }
}

// Drawing also writes to the state: the first draw moves state 0 on to 1 and stores the canvas
// top, 278 for this client size. Later draws append to the same record, hence back() for the
// newest picture.
TEST(DrawPicture, ShowsTheStatesBufferAndTurnsStateZeroIntoOne)
{
    Canvas c(1000, 666, {1280, 1000});
    c.state.uiState = uiNoPhoto;
    DrawPicture(c.screen);
    ASSERT_EQ(c.desktop.pictures.size(), 1u);
    EXPECT_EQ(c.desktop.pictures[0].pixels, c.state.sourcePixels.data());
    EXPECT_EQ(c.desktop.pictures[0].where.width, 600);
    EXPECT_EQ(c.state.uiState, uiPhotoShown);
    EXPECT_EQ(c.state.canvasTop, 278);

    c.state.uiState = uiSepia;
    DrawPicture(c.screen);
    EXPECT_EQ(c.desktop.pictures.back().pixels, c.state.compositePixels.data());

    // markedPixels was released by a new photo: state 3 shows the photo.
    c.state.uiState = uiAdjustingWheels;
    DrawPicture(c.screen);
    EXPECT_EQ(c.desktop.pictures.back().pixels, c.state.sourcePixels.data());
}

// In this state the buffer depends on the layer switches, so each is turned on alone and off again
// before the next; a switch left on would hide a failure of those after it.
TEST(DrawPicture, TheMenuShowsTheCompositeWhileAnyLayerIsOn)
{
    using LayerSwitch = int EditState::*;
    const LayerSwitch layers[] = {&EditState::rimsOn, &EditState::loweringOn, &EditState::stickerOn,
                                  &EditState::flapOn, &EditState::antennaOn};
    Canvas c(1000, 666, {1280, 1000});
    c.state.uiState = uiWheelsConfirmed;
    DrawPicture(c.screen);
    EXPECT_EQ(c.desktop.pictures.back().pixels, c.state.sourcePixels.data());
    for (const LayerSwitch layer : layers) {
        c.state.*layer = 1;
        DrawPicture(c.screen);
        EXPECT_EQ(c.desktop.pictures.back().pixels, c.state.compositePixels.data());
        c.state.*layer = 0;
    }
    // The layers switched on before the photo do not make the photo's
    // released composite shown.
    c.state.stickerOn = 1;
    // An empty composite outweighs a switch that is on: the draw must fall back to the source
    // buffer rather than pass on a buffer without pixels.
    c.state.compositePixels.clear();
    DrawPicture(c.screen);
    EXPECT_EQ(c.desktop.pictures.back().pixels, c.state.sourcePixels.data());
}

TEST(DrawPicture, WithoutAPhotoDoesNothing)
{
    // Built without the Canvas helper, which would fill the pixel buffers; here they stay empty,
    // and so state 0 must not turn into 1.
    EditState state;
    RecordingDesktop desktop;
    Screen screen{state, desktop, ""};
    DrawPicture(screen);
    EXPECT_TRUE(desktop.pictures.empty());
    EXPECT_EQ(state.uiState, uiNoPhoto);
}

// The decision rests on the state and the active layer together: uiDetectionFailed paints nothing
// with layer 0 but does with 8, 14, 15 or 17. Where the background is painted the picture is drawn
// once as well, except in uiNoPhoto with layer 0, although the buffers hold a photo there too.
TEST(Background, PaintsTheCanvasRectanglesWhenTheStateCallsForIt)
{
    struct Case {
        int uiState, activeLayer;
        bool painted;
        int pictures;
    };
    const Case cases[] = {{uiNoPhoto, 0, true, 0},         {uiDetectionFailed, 0, false, 0},
                          {uiDetectionFailed, 14, true, 1}, {uiComposite, 0, false, 0},
                          {uiWheelsConfirmed, 0, true, 1},  {uiNoPhoto, 16, true, 1},
                          {uiPhotoShown, 0, true, 1},       {uiAdjustingWheels, 0, true, 1},
                          {uiComparing, 0, true, 1},        {uiSepia, 0, true, 1},
                          {uiAfterReset, 0, true, 1},       {uiDetectionFailed, 8, true, 1},
                          {uiDetectionFailed, 15, true, 1}, {uiDetectionFailed, 17, true, 1},
                          {uiComposite, 12, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.uiState << "/" << k.activeLayer);
        // A new canvas for each row, since a draw can change the state and would add to the counts
        // of the next row.
        Canvas c(1000, 666, {1280, 1024});
        c.state.uiState = k.uiState;
        c.state.activeLayer = k.activeLayer;
        PaintCanvasBackground(c.screen);
        // Stops the test on a wrong count, because the first entry is read below.
        ASSERT_EQ(c.desktop.backgrounds.size(), k.painted ? 1u : 0u);
        EXPECT_EQ(static_cast<int>(c.desktop.pictures.size()), k.pictures);
        if (k.painted) {
            // The picture is 600 wide at left 160 here. The second rectangle reaches 10 pixels
            // past it on both sides (150 to 770) and ends at the client's bottom edge, 774 + 250 =
            // 1024.
            const auto& [first, second] = c.desktop.backgrounds[0];
            EXPECT_EQ(first.top, 80);
            EXPECT_EQ(first.width, 920);
            EXPECT_EQ(first.height, 824);
            EXPECT_EQ(second.left, 150);
            EXPECT_EQ(second.top, 774);
            EXPECT_EQ(second.width, 620);
            EXPECT_EQ(second.height, 250);
        }
    }
}

// Overlay positions count upwards from the picture's bottom edge, while client y runs down. The
// sticker at y 200, 20 high, therefore has its bottom edge at 500 - 200 = 300 and its top edge at
// 280. A point exactly on one of the four edges misses.
TEST(HitTest, EdgesOfTheOverlayCountAsOutside)
{
    Canvas c(1000, 500, {1812, 1000});  // canvas 1000 x 500: one client pixel per picture pixel
    DrawPicture(c.screen);
    ASSERT_EQ(c.screen.canvasWidth, 1000);
    c.state.activeLayer = layerSticker;
    c.state.stickerPos = {100, 200};
    c.state.stickerSize = {50, 20};
    const int left = c.state.canvasLeft;
    const int top = c.state.canvasTop;
    // Box in client pixels: x in (100, 150), y in (280, 300) from the canvas top.
    EXPECT_TRUE(PointerOverActiveOverlay(c.screen, {left + 101, top + 299}));
    EXPECT_TRUE(PointerOverActiveOverlay(c.screen, {left + 149, top + 281}));
    EXPECT_FALSE(PointerOverActiveOverlay(c.screen, {left + 100, top + 290}));
    EXPECT_FALSE(PointerOverActiveOverlay(c.screen, {left + 150, top + 290}));
    EXPECT_FALSE(PointerOverActiveOverlay(c.screen, {left + 120, top + 300}));
    EXPECT_FALSE(PointerOverActiveOverlay(c.screen, {left + 120, top + 280}));
    // The sticker's box is still set and the point lies inside it, so only the change of active
    // layer can make this a miss.
    c.state.activeLayer = layerRims;
    EXPECT_FALSE(PointerOverActiveOverlay(c.screen, {left + 120, top + 290}));
}

// Rounding order decides one row of pixels. Truncating the scaled offset first would give 399 - 59
// = 340 and put y 339 inside the box; subtracting first gives 339.09, so 339 is the edge itself
// and counts as outside. The x used, 80, is well within 60 to 120.
TEST(HitTest, TheBottomEdgeIsTruncatedAfterItsSubtraction)
{
    Canvas c(1000, 666, {1280, 1000});  // canvas 600 x 399
    DrawPicture(c.screen);
    c.state.activeLayer = layerFlap;
    c.state.flapPos = {100, 100};
    c.state.flapSize = {100, 100};
    const int left = c.state.canvasLeft;
    const int top = c.state.canvasTop;
    // Bottom edge 399 - 399 * 100 / 666 = 339.09, so 339; top edge 339 - 59 = 280.
    EXPECT_FALSE(PointerOverActiveOverlay(c.screen, {left + 80, top + 339}));
    EXPECT_TRUE(PointerOverActiveOverlay(c.screen, {left + 80, top + 338}));
    EXPECT_TRUE(PointerOverActiveOverlay(c.screen, {left + 80, top + 281}));
    EXPECT_FALSE(PointerOverActiveOverlay(c.screen, {left + 80, top + 280}));
}

// The pointer goes from y 500 to 450, which is 50 up, so the sign is turned round. Both results
// are truncated: 166.67 to 166 and 83.46 to 83.
TEST(Drag, DisplacementIsScaledToPicturePixels)
{
    Canvas c(1000, 666, {1280, 1000});  // canvas 600 x 399, 0.6 of the picture
    DrawPicture(c.screen);
    const Point moved = DragInPicturePixels(c.screen, {300, 500}, {400, 450});
    EXPECT_EQ(moved.x, 166);  // 100 * 1000 / 600
    EXPECT_EQ(moved.y, 83);   // 50 * 666 / 399, up is positive
}

TEST(MarkDrag, PressInsideMovesAndOnTheRimResizes)
{
    Canvas c(1000, 500, {1812, 1000});  // one client pixel per picture pixel
    c.state.uiState = uiAdjustingWheels;
    DrawPicture(c.screen);
    c.state.wheelCirclesExist = true;
    c.state.wheelX = {200, 800};
    c.state.wheelY = {100, 100};
    c.state.wheelRadius = {50, 60};
    // Turns a picture point with y counted from the bottom into a client point; 500 is the canvas
    // height, equal to the picture's here.
    const auto client = [&](int x, int y) { return Point{c.state.canvasLeft + x, c.state.canvasTop + 500 - y}; };

    MarkGrab grab = MarkGrabAt(c.screen, client(210, 110));
    EXPECT_EQ(grab.wheel, 0);
    EXPECT_EQ(grab.grip, MarkGrip::move);
    // The circle moves by the pointer's displacement, not to the pointer: 20 right and 10 down
    // takes (200, 100) to (220, 90).
    EXPECT_TRUE(ApplyMarkDrag(c.screen, grab, client(210, 110), client(230, 100)));
    EXPECT_EQ(c.state.wheelX[0], 220);
    EXPECT_EQ(c.state.wheelY[0], 90);

    // 62 pixels from the second centre, just outside its radius of 60, still counts as the rim.
    grab = MarkGrabAt(c.screen, client(862, 100));
    EXPECT_EQ(grab.wheel, 1);
    EXPECT_EQ(grab.grip, MarkGrip::resize);
    // The new radius is the pointer's distance from the centre, 870 - 800 = 70, not the old radius
    // plus the 8 pixels dragged, which would be 68.
    EXPECT_TRUE(ApplyMarkDrag(c.screen, grab, client(862, 100), client(870, 100)));
    EXPECT_EQ(c.state.wheelRadius[1], 70);

    EXPECT_EQ(MarkGrabAt(c.screen, client(500, 400)).grip, MarkGrip::none);
    // The point is still inside the first circle, now at (220, 90), so it is the state alone that
    // stops the grab.
    c.state.uiState = uiComposite;
    EXPECT_EQ(MarkGrabAt(c.screen, client(210, 110)).grip, MarkGrip::none);
}

}  // namespace
}  // namespace korvane
