/*
 * Tests RenderLayers as a whole: it builds compositePixels anew from sourcePixels, drawing the
 * layers that are switched on in a fixed order, with the watermark after the lowering. The tests
 * start from a common photo with its switches off and a small catalogue, turn on what they need,
 * then compare whole pictures or chosen pixels. Two of them deal with artwork kept between
 * renders: one checks that a render with kept artwork equals a fresh one, the other asks
 * ResampledArtwork directly when it hands back the same image.
 */
#include "compose/render.h"
#include "compose/resampled_artwork.h"
#include "tests/compose/compose_fixture.h"

#include <functional>
#include <iterator>

namespace korvane {
namespace {

using test::Rgb;
using test::RgbPicture;

// A rim of grey spokes with black openings, and three accessories.
struct Catalogue {
    CatalogueArtwork artwork;

    Catalogue()
    {
        artwork.rim = Decoded(test::Chequered(40, 40, 5, {180, 180, 185}, {}));
        // The empty braces give exact black, the one shade that takes the sticker colour, so the
        // whole sticker turns red with CarPhoto's settings. Flap and antenna are dark enough to be
        // copied as they are, and their greys differ so that a pixel tells which of them is on
        // top.
        artwork.sticker = Decoded(RgbPicture(20, 5, {}));
        artwork.flap = Decoded(RgbPicture(6, 6, {30, 30, 30}));
        artwork.antenna = Decoded(RgbPicture(3, 12, {10, 10, 10}));
    }

    static std::shared_ptr<const Bitmap32> Decoded(const RgbPicture& picture)
    {
        return std::make_shared<const Bitmap32>(test::ArtworkOf(picture));
    }
};

// A 400 x 200 photo with wheels of radius 40 whose lowest points are on
// row 20, confirmed as 17-inch rims.
EditState CarPhoto()
{
    // Everything is placed but no layer is switched on, so a test turns on what it is about. The
    // wheel centres are at (100, 60) and (300, 60).
    EditState state = test::PhotoState(400, 200, test::Pattern);
    test::ConfirmWheels(state, 100, 300, 60, 40);
    state.stickerColour = colourRed;
    state.stickerPos = {150, 80};
    state.flapPos = {320, 130};
    state.antennaPos = {60, 150};
    state.loweringLevel = 4;
    return state;
}

void EveryLayerOn(EditState& state)
{
    state.rimsOn = state.stickerOn = state.flapOn = state.antennaOn = state.loweringOn = 1;
}

TEST(RenderLayers, WithNoLayerIsThePhotoWithTheWatermark)
{
    const Catalogue catalogue;
    EditState state = CarPhoto();
    // Cleared first, so that a pixel the render did not refill from the source would show up as a
    // change outside the corner.
    state.compositePixels.assign(state.compositePixels.size(), 0);
    RenderLayers(state, catalogue.artwork);
    int inCorner = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            // Rows count from the bottom, so this is the lower right quarter of the photo.
            const bool corner = x >= 200 && y < 100;
            const bool changed = test::PixelOf(state, x, y) != test::Pattern(x, y);
            if (!corner) {
                ASSERT_FALSE(changed) << x << ", " << y;
            }
            inCorner += changed;
        }
    // Without a minimum the test would also pass if no watermark were drawn at all.
    EXPECT_GT(inCorner, 1000);
}

// The ground line on row 100 moves the whole corner's strip up, but the
// watermark comes after it: every pixel of the mark stays in its place.
TEST(RenderLayers, TheLoweringNeverMovesTheWatermark)
{
    const Catalogue catalogue;
    EditState plain = CarPhoto();
    // This replaces CarPhoto's wheels: 140 - 40 lifts the ground line from row 20 to row 100, the
    // upper edge of the mark's corner.
    test::ConfirmWheels(plain, 100, 300, 140, 40);
    EditState lowered = plain;
    lowered.loweringOn = 1;
    RenderLayers(plain, catalogue.artwork);
    RenderLayers(lowered, catalogue.artwork);
    // If the lowering had moved nothing, the loop below would prove nothing.
    ASSERT_NE(lowered.compositePixels, plain.compositePixels);
    int markPixels = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 200; x < 400; ++x) {
            // A pixel that differs from the photo in the plain render counts as part of the mark.
            // Above the bottom few rows the photo beneath it has moved in the lowered picture, so
            // equal values also show that the mark covers the photo instead of blending with it.
            const Rgb mark = test::PixelOf(plain, x, y);
            if (mark == test::Pattern(x, y))
                continue;
            ++markPixels;
            ASSERT_EQ(test::PixelOf(lowered, x, y), mark) << x << ", " << y;
        }
    EXPECT_GT(markPixels, 1000);
}

TEST(RenderLayers, TwoRendersInARowAreIdentical)
{
    const Catalogue catalogue;
    EditState state = CarPhoto();
    EveryLayerOn(state);
    RenderLayers(state, catalogue.artwork);
    const std::vector<uint8_t> first = state.compositePixels;
    EXPECT_NE(first, state.sourcePixels);
    // A render that started from the last composite instead of the source would lower the ground a
    // second time and differ here.
    RenderLayers(state, catalogue.artwork);
    EXPECT_EQ(state.compositePixels, first);
    EXPECT_EQ(state.loweringApplied, 1);
    // Twice the left radius of 40, with the height following the 20 x 5 artwork.
    EXPECT_EQ(state.stickerSize.width, 80u);
    EXPECT_EQ(state.stickerSize.height, 20u);
}

TEST(RenderLayers, SwitchingALayerOffRemovesItCompletely)
{
    const Catalogue catalogue;
    EditState plain = CarPhoto();
    RenderLayers(plain, catalogue.artwork);
    EditState state = CarPhoto();
    EveryLayerOn(state);
    RenderLayers(state, catalogue.artwork);
    // The sizes written back by the first render stay in the state; with the switches off they
    // must have no effect.
    state.rimsOn = state.stickerOn = state.flapOn = state.antennaOn = state.loweringOn = 0;
    RenderLayers(state, catalogue.artwork);
    EXPECT_EQ(state.compositePixels, plain.compositePixels);
}

TEST(RenderLayers, TheStickerCoversTheRimsAndTheAntennaTheFlap)
{
    const Catalogue catalogue;
    EditState state = CarPhoto();
    state.rimsOn = state.stickerOn = state.flapOn = state.antennaOn = 1;
    // At its default 80 x 20 the sticker covers columns 90 to 169 and rows 50 to 69, across the
    // left wheel's centre.
    state.stickerPos = {90, 50};
    state.flapPos = {200, 150};
    state.antennaPos = {202, 150};
    // The sizes are fixed at the artwork's own: the flap fills columns 200 to 205 and the antenna
    // 202 to 204, so column 203 has both and column 200 the flap alone.
    state.flapAdjusted = state.antennaAdjusted = 1;
    state.flapSize = {6, 6};
    state.antennaSize = {3, 12};
    RenderLayers(state, catalogue.artwork);
    EXPECT_EQ(test::PixelOf(state, 100, 60), (Rgb{255, 0, 0})) << "sticker over the rim";
    EXPECT_EQ(test::PixelOf(state, 203, 152), (Rgb{10, 10, 10})) << "antenna over the flap";
    EXPECT_EQ(test::PixelOf(state, 200, 152), (Rgb{30, 30, 30}));
}

TEST(RenderLayers, WithoutAPhotoNothingHappens)
{
    const Catalogue catalogue;
    EditState empty;
    EveryLayerOn(empty);
    RenderLayers(empty, catalogue.artwork);
    EXPECT_TRUE(empty.compositePixels.empty());

    EditState mismatched = CarPhoto();
    // The buffers still hold 200 rows, so a render that trusted this height would read past their
    // end. Such a state must be turned down before the composite is touched.
    mismatched.imageHeight = 201;
    const std::vector<uint8_t> before = mismatched.compositePixels;
    RenderLayers(mismatched, catalogue.artwork);
    EXPECT_EQ(mismatched.compositePixels, before);
}

TEST(RenderLayers, LayersWithoutArtworkAreSkipped)
{
    EditState state = CarPhoto();
    EveryLayerOn(state);
    // The lowering needs no artwork and would still change the picture.
    state.loweringOn = 0;
    RenderLayers(state, CatalogueArtwork{});
    EditState plain = CarPhoto();
    RenderLayers(plain, CatalogueArtwork{});
    EXPECT_EQ(state.compositePixels, plain.compositePixels);
}

// A render that keeps its stretched artwork from the last one gives exactly
// the picture a fresh render gives, whatever changed in between.
TEST(RenderLayers, KeptArtworkGivesTheSamePictureAsAFreshRender)
{
    const Catalogue catalogue;
    const std::shared_ptr<const Bitmap32> otherSticker = Catalogue::Decoded(RgbPicture(30, 9, {0, 0, 0}));
    EditState state = CarPhoto();
    EveryLayerOn(state);
    CatalogueArtwork artwork = catalogue.artwork;
    KeptFromLastRender kept;
    // The changes pile up on one state while kept lives through all of them. The empty first step
    // fills it. Switching the rims off and on again checks that kept artwork still fits after a
    // render that did not draw them.
    const std::function<void()> changes[] = {
        [] {},
        [&] { state.stickerColour = colourWhite; },
        [&] { state.wheelRadius = {44, 38}; },
        [&] { state.savedWheelY = {64, 58}, state.loweringLevel = 2; },
        [&] { state.stickerAdjusted = 1, state.stickerSize = {50, 12}; },
        [&] { state.caliperSwapped = 1; },
        [&] { state.brakeDiscDiameter = 380; },
        [&] { artwork.sticker = otherSticker; },
        [&] { state.flapMirrored = 1, state.antennaPos = {61, 149}; },
        [&] { state.rimsOn = 0; },
        [&] { state.rimsOn = 1; },
    };
    for (size_t step = 0; step < std::size(changes); ++step) {
        SCOPED_TRACE(step);
        changes[step]();
        // Copied before either render runs, because a render writes sizes and descriptions back
        // into its state.
        EditState fresh = state;
        RenderLayers(state, artwork, kept);
        RenderLayers(fresh, artwork);
        EXPECT_EQ(state.compositePixels, fresh.compositePixels);
    }
}

TEST(ResampledArtwork, ReusesAnImageOnlyForTheSamePictureColourAndSize)
{
    const std::shared_ptr<const Bitmap32> picture = Catalogue::Decoded(RgbPicture(20, 5, {}));
    // The same pixels in a separate object, to tell a picture's identity from its content.
    const std::shared_ptr<const Bitmap32> other = Catalogue::Decoded(RgbPicture(20, 5, {}));
    ResampledArtwork kept;
    const OverlayImage* first = kept.TintedSticker(picture, colourRed, 40, 10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kept.TintedSticker(picture, colourRed, 40, 10), first);
    // Copied out because first points to an image held by kept, which the next call with another
    // colour may replace.
    const std::vector<uint8_t> red = first->pixels;
    EXPECT_NE(kept.TintedSticker(picture, colourBlue, 40, 10)->pixels, red);
    EXPECT_EQ(kept.TintedSticker(picture, colourBlue, 41, 10)->width, 41);
    // The last request was for blue at width 41, so this image has to be made again, and equal
    // source pixels must give the same red result.
    EXPECT_EQ(kept.TintedSticker(other, colourRed, 40, 10)->pixels, red);
    // A width of 0 or a null picture gives a null pointer, not an empty image, so a caller must
    // check before using the result.
    EXPECT_EQ(kept.TintedSticker(other, colourRed, 0, 10), nullptr);
    EXPECT_EQ(kept.Resampled(ArtworkSlot::flap, nullptr, 40, 10), nullptr);
}

}  // namespace
}  // namespace korvane
