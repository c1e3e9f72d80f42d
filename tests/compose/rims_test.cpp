#include "compose/render.h"
#include "compose/rims.h"
#include "picture_io/overlay_image.h"
#include "resources/builtin.h"
#include "tests/compose/compose_fixture.h"

#include <climits>

namespace korvane {
namespace {

using test::Rgb;
using test::RgbPicture;
using test::TestPicture;

constexpr Rgb grey{90, 90, 90};

Bitmap32 BuiltinArtwork(int resource)
{
    const std::span<const uint8_t> file = BuiltinBitmap(resource);
    std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
    EXPECT_TRUE(bitmap);
    return bitmap ? std::move(*bitmap) : Bitmap32{};
}

// Two wheels of the given circles and no discs.
RimParams RimsAt(WheelCircle left, WheelCircle right)
{
    return {{left, right}, {0, 0}};
}

// The rim, and the disc when there is one, stretched to each wheel's
// squares as the render stretches them, then composed.
void Compose(TestPicture& picture, const RimParams& rims, const Bitmap32& rim, const Bitmap32* disc = nullptr)
{
    std::array<std::optional<OverlayImage>, 2> rimImages, discImages;
    RimImages images;
    for (int wheel = 0; wheel < 2; ++wheel) {
        const int64_t side = 2 * int64_t{rims.wheels[wheel].radius};
        rimImages[wheel] = ResampleToOverlay(rim, side, side);
        images.rims[wheel] = rimImages[wheel] ? &*rimImages[wheel] : nullptr;
        if (disc) {
            const int64_t discSide = 2 * int64_t{rims.discRadius[wheel]};
            discImages[wheel] = ResampleToOverlay(*disc, discSide, discSide);
            images.discs[wheel] = discImages[wheel] ? &*discImages[wheel] : nullptr;
        }
    }
    Picture view = picture.View();
    ComposeRims(view, rims, images);
}

// A rim picture whose every pixel tells its column and row as a viewer
// shows them; it has no black pixel.
RgbPicture NumberedRim(int side)
{
    RgbPicture rim(side, side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            rim.at(column, row) = {static_cast<uint8_t>(10 + column), static_cast<uint8_t>(10 + row), 200};
    return rim;
}

TEST(DiscRadius, FollowsTheDiameterAgainstTheRimSize)
{
    struct Case {
        int rimSizeIndex;
        uint32_t savedRadius;
        double diameter;
        int radius;
    } cases[] = {{4, 100, 294, 68}, {4, 100, 380, 88}, {0, 80, 294, 71}, {4, 0, 294, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rimSizeIndex << " " << c.savedRadius << " " << c.diameter);
        EXPECT_EQ(DiscRadius(c.diameter, c.savedRadius, c.rimSizeIndex), c.radius);
    }
}

// With R = 3 the circle holds dx, dy from -3 to 2 with dx^2 + dy^2 <= 9: 27
// pixels, the boundary included, and the rim's top row lands lowest.
TEST(DrawRims, CopiesTheInscribedDiscUpsideDown)
{
    TestPicture picture(30, 20, test::Plain(grey));
    Compose(picture, RimsAt({8, 9, 3}, {22, 9, 3}), test::ArtworkOf(NumberedRim(6)));
    int drawn = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 15; ++x) {
            const int dx = x - 8, dy = y - 9;
            const bool inside = dx >= -3 && dx <= 2 && dy >= -3 && dy <= 2 && dx * dx + dy * dy <= 9;
            SCOPED_TRACE(testing::Message() << "dx " << dx << " dy " << dy);
            const Rgb expected = inside ? Rgb{static_cast<uint8_t>(13 + dx), static_cast<uint8_t>(13 + dy), 200} : grey;
            EXPECT_EQ(picture.At(x, y), expected);
            drawn += inside;
        }
    EXPECT_EQ(drawn, 27);
    EXPECT_EQ(picture.At(5, 9), (Rgb{10, 13, 200})) << "dx = -R is drawn";
    EXPECT_EQ(picture.At(11, 9), grey) << "dx = +R is not";
    EXPECT_EQ(picture.At(8, 12), grey) << "dy = +R is not";
    EXPECT_EQ(picture.At(19, 9), (Rgb{10, 13, 200})) << "the right wheel too";
}

// The clipped loop against the loop as written: every offset of the square,
// tested for the circle and for the picture one by one.
TEST(DrawRims, CircleCrossingAnyEdgeIsDrawnUpToIt)
{
    const Bitmap32 rim = test::ArtworkOf(NumberedRim(10));
    struct Case {
        int cx, cy;
    } cases[] = {{1, 8}, {18, 3}, {10, 0}, {-4, 14}, {23, 17}, {10, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "centre " << c.cx << ", " << c.cy);
        TestPicture picture(20, 16, test::Plain(grey));
        TestPicture reference = picture;
        Compose(picture, RimsAt({c.cx, c.cy, 5}, {-1000, -1000, 5}), rim);
        const int R = 5;
        for (int dx = -R; dx <= R - 1; ++dx)
            for (int dy = -R; dy <= R - 1; ++dy) {
                const int x = c.cx + dx, y = c.cy + dy;
                if (dx * dx + dy * dy <= R * R && x >= 0 && x < 20 && y >= 0 && y < 16)
                    reference.Set(x, y, {static_cast<uint8_t>(10 + R + dx), static_cast<uint8_t>(10 + R + dy), 200});
            }
        EXPECT_EQ(picture.pixels, reference.pixels);
    }
}

// The disc image of a wheel as it must appear: the brake bitmap squeezed to
// 2r x 2r, its top row lowest.
void ExpectDisc(const EditState& state, int wheel, int resource, int r)
{
    const std::optional<OverlayImage> disc = ResampleToOverlay(BuiltinArtwork(resource), 2 * r, 2 * r);
    ASSERT_TRUE(disc);
    for (int dy = -r; dy < r; ++dy)
        for (int dx = -r; dx < r; ++dx) {
            if (dx * dx + dy * dy > r * r)
                continue;
            const uint8_t* p = disc->PixelAt(r + dx, r + dy);
            ASSERT_EQ(test::PixelOf(state, state.wheelX[wheel] + dx, state.wheelY[wheel] + dy), (Rgb{p[2], p[1], p[0]}))
                << "wheel " << wheel << " dx " << dx << " dy " << dy;
        }
}

// Through the render: it picks each wheel's disc of the pair.
EditState BlackRimsWithDiscs(bool swapped)
{
    EditState state = test::PhotoState(400, 80, test::Plain(grey));  // the watermark lies right of the wheels
    state.wheelCirclesExist = true;
    state.rimsOn = 1;
    state.rimSizeIndex = 4;
    state.wheelX = {45, 150};
    state.wheelY = {40, 40};
    state.wheelRadius = {36, 36};
    // 17-inch rims: radii 50 and 40 give discs of 34 and 27 pixels.
    state.savedWheelRadius = {50, 40};
    state.brakeBitmapA = brakeRedFirst;
    state.brakeBitmapB = brakeBlueSecond;
    state.caliperSwapped = swapped;
    CatalogueArtwork artwork;
    artwork.rim = std::make_shared<const Bitmap32>(test::ArtworkOf(RgbPicture(8, 8)));
    RenderLayers(state, artwork);
    return state;
}

TEST(DrawBrakes, EachWheelTakesItsBitmapOfThePairAndKeepsItsOwnSize)
{
    {
        SCOPED_TRACE("not swapped");
        const EditState state = BlackRimsWithDiscs(false);
        ExpectDisc(state, 0, brakeRedFirst, 34);
        ExpectDisc(state, 1, brakeBlueSecond, 27);
    }
    {
        SCOPED_TRACE("swapped");
        const EditState state = BlackRimsWithDiscs(true);
        ExpectDisc(state, 0, brakeBlueSecond, 34);
        ExpectDisc(state, 1, brakeRedFirst, 27);
    }
}

TEST(DrawBrakes, ShowOnlyThroughExactlyBlackRimPixels)
{
    // Left half of the rim exact black, right half one level off black in
    // one channel, a column each; the disc's own black background stays
    // black.
    const Rgb nearBlack[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    RgbPicture rim(8, 8);
    for (int row = 0; row < 8; ++row)
        for (int column = 4; column < 8; ++column)
            rim.at(column, row) = nearBlack[column - 4];
    const Bitmap32 disc = BuiltinArtwork(brakeRedFirst);
    TestPicture picture(120, 60, test::Plain(grey));
    const int r = 20;
    Compose(picture, {{WheelCircle{30, 30, 24}, WheelCircle{90, 30, 24}}, {r, r}}, test::ArtworkOf(rim), &disc);
    int discPixels = 0;
    for (int dy = -r; dy < r; ++dy)
        for (int dx = -r; dx < r; ++dx) {
            if (dx * dx + dy * dy > r * r)
                continue;
            const Rgb pixel = picture.At(30 + dx, 30 + dy);
            // The rim is stretched 6 times, so each of its columns covers 6.
            if (dx >= 0)
                ASSERT_EQ(pixel, nearBlack[dx / 6]) << dx << ", " << dy;
            else
                discPixels += pixel != Rgb{};
        }
    EXPECT_GT(discPixels, 400);
    EXPECT_EQ(picture.At(30 - r, 30), Rgb{}) << "the disc's background is black";
}

TEST(DrawRimsAndBrakes, DrawsNothingWithoutARimOrWheelCircles)
{
    EditState state = test::PhotoState(30, 20, test::Plain(grey));
    state.rimsOn = 1;
    state.wheelX = {8, 22};
    state.wheelY = {9, 9};
    state.wheelRadius = {3, 3};
    EditState watermarkOnly = state;
    watermarkOnly.rimsOn = 0;
    RenderLayers(watermarkOnly, {});
    CatalogueArtwork artwork;
    artwork.rim = std::make_shared<const Bitmap32>(test::ArtworkOf(NumberedRim(6)));
    RenderLayers(state, artwork);
    EXPECT_EQ(state.compositePixels, watermarkOnly.compositePixels) << "no circles yet";
    state.wheelCirclesExist = true;
    RenderLayers(state, {});
    EXPECT_EQ(state.compositePixels, watermarkOnly.compositePixels) << "no rim";
}

// A black rim of radius 4 (47 pixels) stays black when its disc cannot be
// made; a rim that cannot be stretched is not drawn.
TEST(DrawRimsAndBrakes, AbsurdCirclesAndDiscsDrawNothingAndDoNotCrash)
{
    CatalogueArtwork artwork;
    artwork.rim = std::make_shared<const Bitmap32>(test::ArtworkOf(RgbPicture(8, 8)));
    struct Case {
        int x, y, radius;
        uint32_t saved;
        double diameter;
        int blackPixels;
    } cases[] = {{10, 10, INT_MAX, 0, 294, 0},   {INT_MIN, INT_MAX, 5, 0, 294, 0},
                 {10, 10, -7, 0, 294, 0},        {10, 10, 0, UINT32_MAX, 294, 0},
                 {10, 10, 4, 100, 1e300, 47},    {10, 10, 4, 100, -1.0 / 0.0, 47},
                 {10, 10, 4, 100, 0.0 / 0.0, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.radius << " " << c.saved << " " << c.diameter);
        EditState state = test::PhotoState(30, 20, test::Plain(grey));
        state.rimsOn = 1;
        state.wheelCirclesExist = true;
        state.rimSizeIndex = 4;
        state.brakeBitmapA = brakeBlackFirst;
        state.brakeBitmapB = brakeBlackSecond;
        state.wheelX = {c.x, c.x};
        state.wheelY = {c.y, c.y};
        state.wheelRadius = {c.radius, c.radius};
        state.savedWheelRadius = {c.saved, c.saved};
        state.brakeDiscDiameter = c.diameter;
        RenderLayers(state, artwork);
        int black = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                const Rgb pixel = test::PixelOf(state, x, y);
                black += pixel == Rgb{};
                ASSERT_TRUE(pixel == Rgb{} || pixel == grey) << x << ", " << y;
            }
        EXPECT_EQ(black, c.blackPixels);
    }
}

// An image that is not of its wheel's square is not drawn: the layer never
// reads past an image.
TEST(DrawRims, AnImageOfTheWrongSizeIsNotDrawn)
{
    const std::optional<OverlayImage> small = ResampleToOverlay(test::ArtworkOf(NumberedRim(6)), 4, 4);
    ASSERT_TRUE(small);
    TestPicture picture(30, 20, test::Plain(grey));
    const TestPicture before = picture;
    Picture view = picture.View();
    ComposeRims(view, RimsAt({8, 9, 3}, {22, 9, 3}), {{&*small, &*small}, {&*small, &*small}});
    EXPECT_EQ(picture.pixels, before.pixels);
}

}  // namespace
}  // namespace korvane
