/*
 * Checks how small pictures are laid over a photo, at two levels. Some tests call ComposeOverlay
 * or ComposeSticker on a bare TestPicture with small made-up images, to pin down when a pixel is
 * copied, multiplied or left out, and where placing, mirroring and clipping put it. Others go
 * through RenderLayers on an EditState and look at what it writes back: bitmap descriptions, and
 * default sizes taken from the saved left wheel radius. Where those compare pictures, the baseline
 * is a second render with the accessories off, so whatever else the render draws is the same on
 * both sides.
 */
#include "compose/compose_overlay.h"
#include "compose/overlays.h"
#include "compose/render.h"
#include "tests/compose/compose_fixture.h"

#include <random>

namespace korvane {
namespace {

using test::Rgb;
using test::RgbPicture;
using test::TestPicture;

OverlayImage OnePixel(Rgb colour)
{
    // An overlay stores four bytes a pixel in the order blue, green, red, with a fourth left at 0
    // here, so the channels of Rgb are written in reverse.
    return {1, 1, {colour.blue, colour.green, colour.red, 0}};
}

// One overlay pixel over one photo pixel under a given rule. The name becomes the end of the
// test's name, so it must be made of letters, digits and underscores.
struct RuleCase {
    const char* name;
    OverlayRule rule;
    Rgb overlay;
    Rgb photo;
    Rgb expected;
};

class ComposeRule : public testing::TestWithParam<RuleCase> {};

TEST_P(ComposeRule, CopiesMultipliesOrLeavesThePhoto)
{
    const RuleCase& c = GetParam();
    // Photo and overlay are one pixel each, both at the origin, so placing and clipping play no
    // part and the rule alone decides the result.
    TestPicture picture(1, 1, test::Plain(c.photo));
    Picture view = picture.View();
    ComposeOverlay(view, OnePixel(c.overlay), {0, 0}, false, c.rule);
    EXPECT_EQ(picture.At(0, 0), c.expected);
}

// Over this grey the three outcomes can be told apart: an overlay of 101 shows 101 when copied,
// 200 * 101 / 255 = 79 when multiplied and 200 when left out.
constexpr Rgb photo{200, 200, 200};
constexpr Rgb whitePixel{255, 255, 255};

// The cases sit on both sides of each threshold. For the sticker, flap and antenna rules one low
// channel is enough to copy the whole pixel: {100, 255, 255} is copied although green and blue are
// white. White mode turns this round and wants all three channels above 200, so {200, 255, 255} is
// left out. A multiplied channel is photo * overlay / 255: 50 under 204 gives 40, and white leaves
// the photo as it was.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ComposeRule,
    testing::Values(
        RuleCase{"stickerMultiplies101", stickerRule, {101, 101, 101}, photo, {79, 79, 79}},
        RuleCase{"stickerCopies100", stickerRule, {100, 255, 255}, photo, {100, 255, 255}},
        RuleCase{"stickerWhiteLeavesThePhoto", stickerRule, whitePixel, {12, 34, 56}, {12, 34, 56}},
        RuleCase{"whiteModeCopiesWhite", stickerWhiteRule, whitePixel, {12, 34, 56}, whitePixel},
        RuleCase{"whiteModeCopies201", stickerWhiteRule, {201, 201, 201}, photo, {201, 201, 201}},
        RuleCase{"whiteModeSkips200", stickerWhiteRule, {200, 255, 255}, {12, 34, 56}, {12, 34, 56}},
        RuleCase{"whiteModeSkipsGrey192", stickerWhiteRule, {192, 192, 192}, {12, 34, 56}, {12, 34, 56}},
        RuleCase{"flapCopies252", flapRule, {252, 255, 255}, photo, {252, 255, 255}},
        RuleCase{"flapMultiplies253", flapRule, {253, 253, 253}, photo, {198, 198, 198}},
        RuleCase{"flapWhiteLeavesThePhoto", flapRule, whitePixel, {12, 34, 56}, {12, 34, 56}},
        RuleCase{"antennaCopies150", antennaRule, {150, 200, 200}, photo, {150, 200, 200}},
        RuleCase{"antennaMultiplies151", antennaRule, {151, 151, 151}, photo, {118, 118, 118}},
        // Each channel with its own: red, green and blue apart.
        RuleCase{"multiplyPerChannel", antennaRule, {255, 204, 153}, {100, 50, 255}, {100, 40, 153}},
        // 99.6, 148.8 and 49.8: the product is truncated, never rounded.
        RuleCase{"multiplyTruncates", flapRule, {254, 253, 254}, {100, 150, 50}, {99, 148, 49}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Columns 10, 20, 30 and rows 1, 2 of a 3 x 2 image, all dark enough to copy.
OverlayImage Numbered()
{
    OverlayImage image{3, 2, {}};
    // Red carries the column and blue the row, so a pixel read back tells where in the image it
    // came from.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            image.pixels.insert(image.pixels.end(), {uint8_t(row + 1), 0, uint8_t(10 * (column + 1)), 0});
    return image;
}

TEST(ComposeOverlay, FirstStoredRowLowestAndMirroring)
{
    TestPicture picture(8, 6, test::Plain(photo));
    Picture view = picture.View();
    // The box starts at column 2, row 3 and fills columns 2 to 4 and rows 3 and 4.
    ComposeOverlay(view, Numbered(), {2, 3}, false, stickerRule);
    EXPECT_EQ(picture.At(2, 3), (Rgb{10, 0, 1}));
    EXPECT_EQ(picture.At(4, 3), (Rgb{30, 0, 1}));
    EXPECT_EQ(picture.At(2, 4), (Rgb{10, 0, 2}));
    // Column 5 and row 5 are the first ones past the box and must keep the photo.
    EXPECT_EQ(picture.At(5, 3), photo);
    EXPECT_EQ(picture.At(2, 5), photo);

    TestPicture mirrored(8, 6, test::Plain(photo));
    Picture mirroredView = mirrored.View();
    ComposeOverlay(mirroredView, Numbered(), {2, 3}, true, stickerRule);
    EXPECT_EQ(mirrored.At(2, 3), (Rgb{30, 0, 1})) << "the last column lands on x0";
    // Mirroring swaps columns and leaves rows alone: the first column of the second row lands on x
    // = 2 + 2 = 4, still on row 4.
    EXPECT_EQ(mirrored.At(4, 4), (Rgb{10, 0, 2}));
}

// The clipped loop against every pixel of the box tested one by one.
TEST(ComposeOverlay, BoxesPastAnyEdgeAreClipped)
{
    std::mt19937 random(11);
    OverlayImage image{7, 5, {}};
    // Green stays below 90, under the antenna rule's limit of 150, so each pixel is copied
    // whatever its blue and red are. The reference can then be a plain copy that knows nothing of
    // the rule.
    for (int i = 0; i < 7 * 5; ++i)
        image.pixels.insert(image.pixels.end(), {uint8_t(random() % 256), uint8_t(random() % 90), uint8_t(random() % 256), 0});
    // The box is 7 x 5 and the picture 10 x 9. {-6, -4} leaves a single pixel in the corner, {8,
    // 7} leaves 2 x 2, and {-7, 0}, {10, 2} and {2, 9} just miss the picture. {INT32_MAX, 0} has a
    // right edge that no longer fits an int.
    const Point origins[] = {{-3, 1}, {6, -2}, {-6, -4}, {8, 7}, {-7, 0}, {10, 2}, {2, 9}, {-100, -100}, {INT32_MAX, 0}, {0, INT32_MIN}};
    for (const Point origin : origins)
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << origin.x << ", " << origin.y << (mirrored ? " mirrored" : ""));
            TestPicture picture(10, 9, test::Pattern);
            TestPicture reference = picture;
            Picture view = picture.View();
            ComposeOverlay(view, image, origin, mirrored, antennaRule);
            for (int r = 0; r < image.height; ++r)
                for (int cx = 0; cx < image.width; ++cx) {
                    // These sums need 64 bits: INT32_MAX + 1 in an int would be undefined
                    // behaviour.
                    const int64_t x = int64_t{origin.x} + cx, y = int64_t{origin.y} + r;
                    if (x < 0 || x >= 10 || y < 0 || y >= 9)
                        continue;
                    // The place in the box stays the same and the source column is counted from
                    // the far end when mirrored. The bytes come as blue, green, red, hence the
                    // reversed order in Set.
                    const uint8_t* p = image.PixelAt(mirrored ? image.width - 1 - cx : cx, r);
                    reference.Set(int(x), int(y), {p[2], p[1], p[0]});
                }
            EXPECT_EQ(picture.pixels, reference.pixels);
        }
}

// A sticker of exact black, near black, exact white and a colour, each a
// 2 x 2 block so that the sticker drawn at its own size is an exact copy.
RgbPicture StickerPicture()
{
    const Rgb blocks[] = {{0, 0, 0}, {1, 0, 0}, {255, 255, 255}, {10, 200, 30}};
    RgbPicture sticker(8, 2);
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 2; ++row)
            sticker.at(column, row) = blocks[column / 2];
    return sticker;
}

// The sticker tinted as the render tints it, at its own size.
OverlayImage TintedAtItsSize(const RgbPicture& sticker, int colour)
{
    const Bitmap32 tinted = TintSticker(test::ArtworkOf(sticker), colour);
    std::optional<OverlayImage> image = ResampleToOverlay(tinted, tinted.width, tinted.height);
    // This check is non-fatal because an ASSERT cannot be used in a function that returns a value.
    // If resampling fails, the caller gets an empty image and its own checks fail too.
    EXPECT_TRUE(image);
    return image ? std::move(*image) : OverlayImage{};
}

struct TintCase {
    int colour;
    Rgb black;  // what the exact black block shows over the photo
};

class StickerTint : public testing::TestWithParam<TintCase> {};

TEST_P(StickerTint, OnlyExactBlackTakesTheColour)
{
    TestPicture picture(10, 4, test::Plain(photo));
    Picture view = picture.View();
    // With the origin at {1, 1} the four blocks start at columns 1, 3, 5 and 7 and fill rows 1 and
    // 2.
    ComposeSticker(view, {{{1, 1}}, GetParam().colour}, TintedAtItsSize(StickerPicture(), GetParam().colour));
    EXPECT_EQ(picture.At(1, 1), GetParam().black);
    EXPECT_EQ(picture.At(3, 2), (Rgb{1, 0, 0})) << "near black is copied as it is";
    EXPECT_EQ(picture.At(5, 1), photo) << "white multiplies and leaves the photo";
    // A red of 10 is under the sticker's limit of 100, so this colour is copied in spite of its
    // green of 200.
    EXPECT_EQ(picture.At(7, 2), (Rgb{10, 200, 30}));
}

// Each of these tints has at least one channel at 0, so the sticker rule copies the tinted block
// as it stands. White has no such channel and is tested on its own below.
INSTANTIATE_TEST_SUITE_P(Colours, StickerTint,
                         testing::Values(TintCase{colourBlack, {0, 0, 0}}, TintCase{colourBlue, {0, 0, 255}},
                                         TintCase{colourRed, {255, 0, 0}}, TintCase{colourGreen, {0, 255, 0}},
                                         TintCase{colourYellow, {255, 255, 0}}, TintCase{colourCyan, {0, 255, 255}},
                                         TintCase{colourMagenta, {255, 0, 255}}));

// Under the ordinary sticker rule a white tint would multiply and vanish. White mode therefore
// copies the bright pixels and leaves out the rest.
TEST(StickerTint, WhiteModeCopiesTheDesignAndDropsTheBackground)
{
    TestPicture picture(10, 4, test::Plain(photo));
    Picture view = picture.View();
    ComposeSticker(view, {{{1, 1}}, colourWhite}, TintedAtItsSize(StickerPicture(), colourWhite));
    EXPECT_EQ(picture.At(1, 1), whitePixel);
    // Near black is not tinted, so it stays dark and falls below the limit of 200. The block at
    // column 7 is left out as well, for its red of 10.
    EXPECT_EQ(picture.At(3, 1), photo);
    EXPECT_EQ(picture.At(5, 1), photo) << "the white background became grey and is left out";
    EXPECT_EQ(picture.At(7, 1), photo);
}

// The render's part: descriptions and default sizes written back.
CatalogueArtwork Accessories(const RgbPicture& sticker, const RgbPicture& flapAndAntenna)
{
    CatalogueArtwork artwork;
    artwork.sticker = std::make_shared<const Bitmap32>(test::ArtworkOf(sticker));
    // Flap and antenna share one read-only picture, so their default sizes come from the same
    // proportions.
    artwork.flap = artwork.antenna = std::make_shared<const Bitmap32>(test::ArtworkOf(flapAndAntenna));
    return artwork;
}

// No wheel radius is set here, which makes the default sizes 0. A test that needs the accessories
// to be visible must set savedWheelRadius or an adjusted size.
EditState AccessoriesOn(int width, int height)
{
    EditState state = test::PhotoState(width, height, test::Plain(photo));
    state.stickerOn = state.flapOn = state.antennaOn = 1;
    state.stickerColour = colourBlack;
    return state;
}

TEST(StickerTint, TheTintedCopyIsDescribed)
{
    EditState state = AccessoriesOn(10, 4);
    state.stickerColour = colourWhite;
    RenderLayers(state, Accessories(StickerPicture(), StickerPicture()));
    // Tinting produces a 32-bit copy, so a row takes 8 * 4 = 32 bytes, while the flap, which is
    // not tinted, is still described with 24 bits.
    EXPECT_EQ(state.stickerBitmap.width, 8);
    EXPECT_EQ(state.stickerBitmap.bitsPerPixel, 32);
    EXPECT_EQ(state.stickerBitmap.bytesPerRow, 32);
    EXPECT_EQ(state.flapBitmap.bitsPerPixel, 24);
}

// The sticker's default width is twice the left radius; flap and antenna get two thirds of it, cut
// to a whole number. The height keeps the artwork's proportions. Radius 100 turns 400 x 100 into
// 200 x 50 and 90 x 120 into 66 x 88. The right wheel's 7 plays no part.
TEST(OverlayDefaults, SizesFollowTheLeftWheelWhileNotAdjusted)
{
    const CatalogueArtwork artwork = Accessories(RgbPicture(400, 100, whitePixel), RgbPicture(90, 120, whitePixel));
    EditState state = AccessoriesOn(300, 200);
    state.savedWheelRadius = {100, 7};
    RenderLayers(state, artwork);
    EXPECT_EQ(state.stickerSize.width, 200u);
    EXPECT_EQ(state.stickerSize.height, 50u);
    EXPECT_EQ(state.flapSize.width, 66u);
    EXPECT_EQ(state.flapSize.height, 88u);
    EXPECT_EQ(state.antennaSize.width, 66u);
    EXPECT_EQ(state.antennaSize.height, 88u);
    EXPECT_EQ(state.flapBitmap.width, 90);
    EXPECT_EQ(state.flapBitmap.height, 120);
    EXPECT_EQ(state.flapBitmap.bitsPerPixel, 24);
    // 90 pixels of 3 bytes make 270, padded to the next multiple of 4.
    EXPECT_EQ(state.flapBitmap.bytesPerRow, 272);

    state.flapAdjusted = 1;
    state.flapSize = {30, 40};
    RenderLayers(state, artwork);
    EXPECT_EQ(state.flapSize.width, 30u) << "an adjusted size is kept";

    // Confirmed again with another radius, the next render follows it.
    state.savedWheelRadius = {60, 7};
    // Each layer has its own adjusted flag: radius 60 makes the sticker 120 x 30 and the antenna
    // 60 * 2 / 3 = 40 wide, while the flap stays at 30.
    RenderLayers(state, artwork);
    EXPECT_EQ(state.stickerSize.width, 120u);
    EXPECT_EQ(state.stickerSize.height, 30u);
    EXPECT_EQ(state.antennaSize.width, 40u);
    EXPECT_EQ(state.flapSize.width, 30u);
}

// Sticker and antenna are on and have artwork, but with no radius saved their default sizes come
// out as 0, and the picture must equal the one with both off.
TEST(OverlayDefaults, ADefaultSizeOfZeroDrawsNothing)
{
    EditState state = AccessoriesOn(60, 20);
    state.flapOn = 0;
    EditState watermarkOnly = state;
    watermarkOnly.stickerOn = watermarkOnly.antennaOn = 0;
    RenderLayers(state, Accessories(RgbPicture(40, 10), RgbPicture(40, 10)));
    RenderLayers(watermarkOnly, {});
    EXPECT_EQ(state.stickerSize.width, 0u);
    EXPECT_EQ(state.compositePixels, watermarkOnly.compositePixels);
    EXPECT_EQ(state.stickerBitmap.width, 40) << "the description is still refreshed";
}

TEST(OverlayFiles, AMissingOrBrokenFileIsNoArtwork)
{
    const std::string folder = test::TestFolder();
    // Four bytes hold the BMP signature but are too short for the 14-byte file header. The loop
    // also tries the folder itself, a path that exists without being a picture.
    test::WriteFileBytes(folder + "/broken.bmp", {'B', 'M', 0, 0});
    for (const std::string& file : {folder + "/absent.bmp", folder + "/broken.bmp", folder})
        EXPECT_EQ(DecodeArtworkFile(file), nullptr) << file;
}

TEST(OverlayFiles, ALayerWithoutArtworkDrawsNothingAndChangesNoField)
{
    EditState state = AccessoriesOn(60, 20);
    state.savedWheelRadius = {10, 10};
    // With artwork, radius 10 would make the flap 6 wide. That 3 x 4 survives shows the layer is
    // skipped before a default size is written.
    state.flapSize = {3, 4};
    EditState watermarkOnly = state;
    watermarkOnly.stickerOn = watermarkOnly.flapOn = watermarkOnly.antennaOn = 0;
    RenderLayers(state, {});
    RenderLayers(watermarkOnly, {});
    EXPECT_EQ(state.compositePixels, watermarkOnly.compositePixels);
    EXPECT_EQ(state.flapSize.width, 3u);
    EXPECT_EQ(state.flapBitmap.width, 0);
}

TEST(OverlayFiles, AbsurdSizesDrawNothing)
{
    EditState state = AccessoriesOn(60, 20);
    state.flapOn = 0;
    state.antennaAdjusted = 1;
    // Twice this radius does not fit 32 bits, so the sticker's default size is absurd too. The
    // antenna is marked adjusted and takes the sizes from the loop.
    state.savedWheelRadius = {UINT32_MAX, 0};
    EditState watermarkOnly = state;
    watermarkOnly.stickerOn = watermarkOnly.antennaOn = 0;
    RenderLayers(watermarkOnly, {});
    const CatalogueArtwork artwork = Accessories(RgbPicture(4, 4), RgbPicture(4, 4));
    // The first width does not fit an int, though the image would have just two rows. In the
    // second each side fits, but 100000 * 100000 pixels exceed 32 bits.
    for (const OverlaySize size : {OverlaySize{UINT32_MAX, 2}, OverlaySize{100000, 100000}}) {
        state.antennaSize = size;
        RenderLayers(state, artwork);
        EXPECT_EQ(state.compositePixels, watermarkOnly.compositePixels);
    }
}

}  // namespace
}  // namespace korvane
