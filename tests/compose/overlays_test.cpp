#include "compose/compose_overlay.h"
#include "compose/overlays.h"
#include "tests/compose/compose_fixture.h"

#include <random>

namespace korvane {
namespace {

using test::Rgb;
using test::RgbPicture;

OverlayImage OnePixel(Rgb colour)
{
    return {1, 1, {colour.blue, colour.green, colour.red, 0}};
}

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
    EditState state = test::PhotoState(1, 1, [&](int, int) { return c.photo; });
    ComposeOverlay(state, OnePixel(c.overlay), {0, 0}, false, c.rule);
    EXPECT_EQ(test::PixelOf(state, 0, 0), c.expected);
}

constexpr Rgb photo{200, 200, 200};
constexpr Rgb whitePixel{255, 255, 255};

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
        RuleCase{"multiplyPerChannel", antennaRule, {255, 204, 153}, {100, 50, 255}, {100, 40, 153}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Columns 10, 20, 30 and rows 1, 2 of a 3 x 2 image, all dark enough to copy.
OverlayImage Numbered()
{
    OverlayImage image{3, 2, {}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            image.pixels.insert(image.pixels.end(), {uint8_t(row + 1), 0, uint8_t(10 * (column + 1)), 0});
    return image;
}

TEST(ComposeOverlay, FirstStoredRowLowestAndMirroring)
{
    EditState state = test::PhotoState(8, 6, [](int, int) { return photo; });
    ComposeOverlay(state, Numbered(), {2, 3}, false, stickerRule);
    EXPECT_EQ(test::PixelOf(state, 2, 3), (Rgb{10, 0, 1}));
    EXPECT_EQ(test::PixelOf(state, 4, 3), (Rgb{30, 0, 1}));
    EXPECT_EQ(test::PixelOf(state, 2, 4), (Rgb{10, 0, 2}));
    EXPECT_EQ(test::PixelOf(state, 5, 3), photo);
    EXPECT_EQ(test::PixelOf(state, 2, 5), photo);

    EditState mirrored = test::PhotoState(8, 6, [](int, int) { return photo; });
    ComposeOverlay(mirrored, Numbered(), {2, 3}, true, stickerRule);
    EXPECT_EQ(test::PixelOf(mirrored, 2, 3), (Rgb{30, 0, 1})) << "the last column lands on x0";
    EXPECT_EQ(test::PixelOf(mirrored, 4, 4), (Rgb{10, 0, 2}));
}

// The clipped loop against every pixel of the box tested one by one.
TEST(ComposeOverlay, BoxesPastAnyEdgeAreClipped)
{
    std::mt19937 random(11);
    OverlayImage image{7, 5, {}};
    for (int i = 0; i < 7 * 5; ++i)
        image.pixels.insert(image.pixels.end(), {uint8_t(random() % 256), uint8_t(random() % 90), uint8_t(random() % 256), 0});
    const Point origins[] = {{-3, 1}, {6, -2}, {-6, -4}, {8, 7}, {-7, 0}, {10, 2}, {2, 9}, {-100, -100}, {INT32_MAX, 0}, {0, INT32_MIN}};
    for (const Point origin : origins)
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << origin.x << ", " << origin.y << (mirrored ? " mirrored" : ""));
            EditState state = test::PhotoState(10, 9, test::Pattern);
            EditState reference = state;
            ComposeOverlay(state, image, origin, mirrored, antennaRule);
            for (int r = 0; r < image.height; ++r)
                for (int cx = 0; cx < image.width; ++cx) {
                    const int64_t x = int64_t{origin.x} + cx, y = int64_t{origin.y} + r;
                    if (x < 0 || x >= 10 || y < 0 || y >= 9)
                        continue;
                    const uint8_t* p = image.PixelAt(mirrored ? image.width - 1 - cx : cx, r);
                    test::SetPixel(reference, int(x), int(y), {p[2], p[1], p[0]});
                }
            EXPECT_EQ(state.compositePixels, reference.compositePixels);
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

struct TintCase {
    int colour;
    Rgb black;  // what the exact black block shows over the photo
};

class StickerTint : public testing::TestWithParam<TintCase> {};

TEST_P(StickerTint, OnlyExactBlackTakesTheColour)
{
    const std::string file = test::WriteBmp(test::TestFolder(), "sticker.bmp", StickerPicture());
    EditState state = test::PhotoState(10, 4, [](int, int) { return photo; });
    state.stickerColour = GetParam().colour;
    state.stickerAdjusted = 1;
    state.stickerSize = {8, 2};
    state.stickerPos = {1, 1};
    DrawSticker(state, file);
    EXPECT_EQ(test::PixelOf(state, 1, 1), GetParam().black);
    EXPECT_EQ(test::PixelOf(state, 3, 2), (Rgb{1, 0, 0})) << "near black is copied as it is";
    EXPECT_EQ(test::PixelOf(state, 5, 1), photo) << "white multiplies and leaves the photo";
    EXPECT_EQ(test::PixelOf(state, 7, 2), (Rgb{10, 200, 30}));
}

INSTANTIATE_TEST_SUITE_P(Colours, StickerTint,
                         testing::Values(TintCase{colourBlack, {0, 0, 0}}, TintCase{colourBlue, {0, 0, 255}},
                                         TintCase{colourRed, {255, 0, 0}}, TintCase{colourGreen, {0, 255, 0}},
                                         TintCase{colourYellow, {255, 255, 0}}, TintCase{colourCyan, {0, 255, 255}},
                                         TintCase{colourMagenta, {255, 0, 255}}));

TEST(StickerTint, WhiteModeCopiesTheDesignAndDropsTheBackground)
{
    const std::string file = test::WriteBmp(test::TestFolder(), "sticker.bmp", StickerPicture());
    EditState state = test::PhotoState(10, 4, [](int, int) { return photo; });
    state.stickerColour = colourWhite;
    state.stickerAdjusted = 1;
    state.stickerSize = {8, 2};
    state.stickerPos = {1, 1};
    DrawSticker(state, file);
    EXPECT_EQ(test::PixelOf(state, 1, 1), whitePixel);
    EXPECT_EQ(test::PixelOf(state, 3, 1), photo);
    EXPECT_EQ(test::PixelOf(state, 5, 1), photo) << "the white background became grey and is left out";
    EXPECT_EQ(test::PixelOf(state, 7, 1), photo);
    EXPECT_EQ(state.stickerBitmap.width, 8);
    EXPECT_EQ(state.stickerBitmap.bitsPerPixel, 32) << "the tinted copy is described";
}

TEST(OverlayDefaults, SizesFollowTheLeftWheelWhileNotAdjusted)
{
    const std::string folder = test::TestFolder();
    const std::string sticker = test::WriteBmp(folder, "sticker.bmp", RgbPicture(400, 100, whitePixel));
    const std::string flap = test::WriteBmp(folder, "flap.bmp", RgbPicture(90, 120, whitePixel));
    EditState state = test::PhotoState(300, 200, [](int, int) { return photo; });
    state.savedWheelRadius = {100, 7};
    state.stickerColour = colourBlack;
    DrawSticker(state, sticker);
    DrawFuelFlap(state, flap);
    DrawAntenna(state, flap);
    EXPECT_EQ(state.stickerSize.width, 200u);
    EXPECT_EQ(state.stickerSize.height, 50u);
    EXPECT_EQ(state.flapSize.width, 66u);
    EXPECT_EQ(state.flapSize.height, 88u);
    EXPECT_EQ(state.antennaSize.width, 66u);
    EXPECT_EQ(state.antennaSize.height, 88u);
    EXPECT_EQ(state.flapBitmap.width, 90);
    EXPECT_EQ(state.flapBitmap.height, 120);
    EXPECT_EQ(state.flapBitmap.bitsPerPixel, 24);
    EXPECT_EQ(state.flapBitmap.bytesPerRow, 272);

    state.flapAdjusted = 1;
    state.flapSize = {30, 40};
    DrawFuelFlap(state, flap);
    EXPECT_EQ(state.flapSize.width, 30u) << "an adjusted size is kept";
}

TEST(OverlayDefaults, ADefaultSizeOfZeroDrawsNothing)
{
    const std::string file = test::WriteBmp(test::TestFolder(), "black.bmp", RgbPicture(40, 10));
    EditState state = test::PhotoState(60, 20, [](int, int) { return photo; });
    state.stickerColour = colourBlack;
    DrawSticker(state, file);
    DrawAntenna(state, file);
    EXPECT_EQ(state.stickerSize.width, 0u);
    EXPECT_EQ(state.compositePixels, state.sourcePixels);
    EXPECT_EQ(state.stickerBitmap.width, 40) << "the description is still refreshed";
}

TEST(OverlayFiles, AMissingOrBrokenFileDrawsNothingAndChangesNoField)
{
    const std::string folder = test::TestFolder();
    test::WriteFileBytes(folder + "/broken.bmp", {'B', 'M', 0, 0});
    for (const std::string& file : {folder + "/absent.bmp", folder + "/broken.bmp", folder}) {
        SCOPED_TRACE(file);
        EditState state = test::PhotoState(60, 20, [](int, int) { return photo; });
        state.savedWheelRadius = {10, 10};
        state.flapSize = {3, 4};
        DrawSticker(state, file);
        DrawFuelFlap(state, file);
        DrawAntenna(state, file);
        EXPECT_EQ(state.compositePixels, state.sourcePixels);
        EXPECT_EQ(state.flapSize.width, 3u);
        EXPECT_EQ(state.flapBitmap.width, 0);
    }
}

TEST(OverlayFiles, AbsurdSizesDrawNothing)
{
    const std::string file = test::WriteBmp(test::TestFolder(), "black.bmp", RgbPicture(4, 4));
    EditState state = test::PhotoState(60, 20, [](int, int) { return photo; });
    state.antennaAdjusted = 1;
    state.antennaSize = {UINT32_MAX, 2};
    DrawAntenna(state, file);
    state.antennaSize = {100000, 100000};
    DrawAntenna(state, file);
    state.savedWheelRadius = {UINT32_MAX, 0};
    state.stickerColour = colourBlack;
    DrawSticker(state, file);
    EXPECT_EQ(state.compositePixels, state.sourcePixels);
}

}  // namespace
}  // namespace korvane
