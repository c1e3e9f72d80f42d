// Sizes, mirror placement and default positions of the overlays.
#include "app/overlay_commands.h"
#include "picture_io/bitmap_file.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ResizeOverlay, HeightFollowsTheBitmapAspectAndWidthStaysInBounds)
{
    EditState state;
    state.stickerBitmap.width = 300;
    state.stickerBitmap.height = 100;
    state.stickerSize = {90, 30};
    // The width becomes 90 + 10 = 100 first, and the height is then derived from it, not from the
    // old height.
    ResizeOverlay(StickerFields(state), 10);
    EXPECT_EQ(state.stickerSize.width, 100u);
    EXPECT_EQ(state.stickerSize.height, 33u);  // 100 * 100 / 300, truncated
    // Twenty steps would take the width from 100 to -100, so the lower bound must hold without
    // unsigned wrap-around.
    for (int i = 0; i < 20; ++i)
        ResizeOverlay(StickerFields(state), -10);
    EXPECT_EQ(state.stickerSize.width, minOverlayWidth);
    EXPECT_EQ(state.stickerSize.height, 3u);

    // With the bitmap cleared there is no aspect to follow, which leaves the width bound alone to
    // stop the step at 3 of its 10 pixels.
    state.stickerBitmap = {};
    state.stickerSize = {maxOverlayWidth - 3, 1};
    ResizeOverlay(StickerFields(state), 10);
    EXPECT_EQ(state.stickerSize.width, maxOverlayWidth);
}

// Grown step by step, a layer stops at the widest box that can still be
// drawn (4096 a side, 2^22 pixels in all), and one "smaller" from a box
// past that brings it back within.
TEST(ResizeOverlay, NeverGrowsPastTheDrawableLimit)
{
    // Which limit stops the growth depends on the shape: 4096 x 1024 and 2048 x 2048 are exactly
    // 2^22 pixels, 3548 x 1182 is the last box below that, and 20 x 4000 is held by its height,
    // since 21 would need 4200.
    struct Case {
        int bitmapWidth, bitmapHeight;
        uint32_t widest;
    } cases[] = {{400, 100, 4096}, {300, 300, 2048}, {300, 100, 3548}, {20, 4000, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitmapWidth << " x " << c.bitmapHeight);
        EditState state;
        state.stickerBitmap.width = c.bitmapWidth;
        state.stickerBitmap.height = c.bitmapHeight;
        state.stickerSize = {10, 0};
        // 1100 steps of 10 ask for about 11000 pixels, well past every limit in the table.
        for (int press = 0; press < 1100; ++press)
            ResizeOverlay(StickerFields(state), 10);
        EXPECT_EQ(state.stickerSize.width, c.widest);
        EXPECT_TRUE(IsAcceptableBitmapSize(state.stickerSize.width, state.stickerSize.height));
        // One pixel wider, with the height truncated the same way, is refused, which proves the
        // expected width is the true maximum.
        EXPECT_FALSE(IsAcceptableBitmapSize(c.widest + 1, static_cast<uint32_t>(c.bitmapHeight) * (c.widest + 1) /
                                                              static_cast<uint32_t>(c.bitmapWidth)));

        // A single step lands on the widest drawable box, not on 8990.
        state.stickerSize = {9000, 9000u * c.bitmapHeight / c.bitmapWidth};
        ResizeOverlay(StickerFields(state), -10);
        EXPECT_EQ(state.stickerSize.width, c.widest);
    }
}

TEST(ResizeOverlay, UnknownBitmapKeepsTheHeight)
{
    EditState state;
    state.flapSize = {40, 17};
    ResizeOverlay(FlapFields(state), 5);
    ResizeOverlay(FlapFields(state), -2);
    EXPECT_EQ(state.flapSize.width, 43u);  // plus 5, minus 2
    EXPECT_EQ(state.flapSize.height, 17u);
}

TEST(ResizeOverlay, HeightUsesUnsignedThirtyTwoBitArithmetic)
{
    EditState state;
    state.antennaBitmap.width = 7;
    state.antennaBitmap.height = 1000000;
    state.antennaSize = {5000, 0};
    ResizeOverlay(AntennaFields(state), 5);
    // 5005000000 wraps to 710032704, giving a height of 101433243; 64-bit arithmetic would give
    // 715000000.
    const uint32_t product = 1000000u * 5005u;  // wraps modulo 2^32
    EXPECT_EQ(state.antennaSize.height, product / 7u);
}

// The two wheels differ in position, height and radius, so an expected value shows which wheel it
// came from.
struct Confirmed : EditState {
    Confirmed()
    {
        savedWheelX = {200, 800};
        savedWheelY = {120, 124};
        savedWheelRadius = {50, 52};
    }
};

TEST(Mirror, PlacesTheLayerByTheConfirmedWheelsEveryTime)
{
    Confirmed state;
    state.stickerSize = {60, 20};
    MirrorSticker(state);
    EXPECT_EQ(state.stickerMirrored, 1);
    EXPECT_EQ(state.stickerPos.x, 800 - 104 - 60);
    EXPECT_EQ(state.stickerPos.y, 124 + 52);
    // The second call flips the flag back but recomputes the same place, 636, from the wheels; it
    // does not reflect the current position.
    MirrorSticker(state);
    EXPECT_EQ(state.stickerMirrored, 0);
    EXPECT_EQ(state.stickerPos.x, 800 - 104 - 60);

    MirrorFlap(state);
    // The flap goes one radius beyond the right wheel's centre, 800 + 52.
    EXPECT_EQ(state.flapPos.x, 852);
    EXPECT_EQ(state.flapPos.y, 176);
    MirrorAntenna(state);
    // The antenna sits midway between the wheels, (200 + 800) / 2, and four left radii above the
    // left centre's 120.
    EXPECT_EQ(state.antennaPos.x, 500);
    EXPECT_EQ(state.antennaPos.y, 120 + 200);
}

TEST(DefaultPosition, FromTheConfirmedLeftWheel)
{
    Confirmed state;
    // An odd radius makes the flap's 1.5 * 51 = 76.5 show its truncation. The sticker starts two
    // radii right of the left wheel, 200 + 102, and the flap one radius left of it, 200 - 51.
    state.savedWheelRadius[0] = 51;
    EXPECT_EQ(DefaultPosition(state, CatalogueKind::sticker).x, 302);
    EXPECT_EQ(DefaultPosition(state, CatalogueKind::sticker).y, 171);
    EXPECT_EQ(DefaultPosition(state, CatalogueKind::flap).x, 149);
    EXPECT_EQ(DefaultPosition(state, CatalogueKind::flap).y, 120 + 76);  // 1.5 * 51 truncated
    EXPECT_EQ(DefaultPosition(state, CatalogueKind::antenna).x, 500);
    EXPECT_EQ(DefaultPosition(state, CatalogueKind::antenna).y, 120 + 204);

    // Before any confirmation everything is computed from zeros.
    EditState fresh;
    EXPECT_EQ(DefaultPosition(fresh, CatalogueKind::flap).x, 0);
    EXPECT_EQ(DefaultPosition(fresh, CatalogueKind::sticker).y, 0);
}

}  // namespace
}  // namespace korvane
