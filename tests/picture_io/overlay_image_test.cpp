// Resampling a decoded bitmap into the layers' 32-bit working image.
#include "picture_io/overlay_image.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Builds a tightly packed picture, four bytes a pixel and rows in call order, by asking
// colourOf(column, row) for the first three bytes of each pixel.
Bitmap32 Filled(int width, int height, auto colourOf)
{
    Bitmap32 bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            uint8_t* p = bitmap.pixels.data() + (static_cast<size_t>(row) * width + column) * 4;
            const std::array<uint8_t, 3> bgr = colourOf(column, row);
            // The fourth byte is set to 0 here, and the same-size test compares it too, since it
            // matches whole buffers.
            p[0] = bgr[0], p[1] = bgr[1], p[2] = bgr[2], p[3] = 0;
        }
    return bitmap;
}

TEST(ResampleToOverlay, AtItsOwnSizeIsAnExactCopy)
{
    // The first channel differs for every pixel (37 a column outweighs the 0 to 4 a row adds), so
    // a moved pixel shows; the largest values, 226, 204 and 216, fit a byte without wrapping.
    const Bitmap32 bitmap = Filled(7, 5, [](int c, int r) {
        return std::array<uint8_t, 3>{uint8_t(c * 37 + r), uint8_t(r * 51), uint8_t(c * r * 9)};
    });
    const std::optional<OverlayImage> image = ResampleToOverlay(bitmap, 7, 5);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 7);
    EXPECT_EQ(image->height, 5);
    EXPECT_EQ(image->pixels, bitmap.pixels);
}

// Halving a picture of 2 x 2 blocks gives each block's mean; the rows keep
// their order (the top row stays first).
TEST(ResampleToOverlay, ReducingByTwoAveragesEachBlock)
{
    const Bitmap32 bitmap = Filled(4, 4, [](int c, int r) {
        // Each 2 x 2 block holds its base twice and base + 10 twice, so its mean is base + 5 with
        // no rounding: the top right block has 40, 50, 50, 40 and gives 45.
        const uint8_t level = static_cast<uint8_t>((r < 2 ? 0 : 100) + (c < 2 ? 0 : 40) + (c + r) % 2 * 10);
        return std::array<uint8_t, 3>{level, uint8_t(255 - level), 7};
    });
    const std::optional<OverlayImage> image = ResampleToOverlay(bitmap, 2, 2);
    ASSERT_TRUE(image);
    const uint8_t expected[2][2] = {{5, 45}, {105, 145}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            const uint8_t* p = image->PixelAt(column, row);
            EXPECT_EQ(p[0], expected[row][column]);
            EXPECT_EQ(p[1], 255 - expected[row][column]);
            EXPECT_EQ(p[2], 7);
        }
}

TEST(ResampleToOverlay, AUniformColourStaysExactAtAnySize)
{
    const Bitmap32 bitmap = Filled(165, 146, [](int, int) { return std::array<uint8_t, 3>{3, 23, 153}; });
    // The sizes shrink both sides, widen while flattening, reduce all to one pixel, and enlarge
    // both; weights that did not sum to exactly one could shift a level.
    for (const auto& [width, height] : {std::pair{2, 60}, {331, 17}, {1, 1}, {500, 400}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const std::optional<OverlayImage> image = ResampleToOverlay(bitmap, width, height);
        ASSERT_TRUE(image);
        for (size_t i = 0; i < image->pixels.size(); i += 4) {
            ASSERT_EQ(image->pixels[i], 3);
            ASSERT_EQ(image->pixels[i + 1], 23);
            ASSERT_EQ(image->pixels[i + 2], 153);
        }
    }
}

TEST(ResampleToOverlay, RefusesEmptyAndAbsurdSizes)
{
    const Bitmap32 bitmap = Filled(3, 3, [](int, int) { return std::array<uint8_t, 3>{1, 2, 3}; });
    // The sides are 64-bit so that 2^40 reaches the call's argument whole; its low 32 bits are all
    // zero. One past maxBitmapSide is paired with 1, so the side alone must cause the refusal, not
    // the area.
    for (const auto& [width, height] :
         {std::pair<int64_t, int64_t>{0, 5}, {5, 0}, {-2, 4}, {maxBitmapSide + 1, 1}, {int64_t{1} << 40, 1 << 20}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        EXPECT_FALSE(ResampleToOverlay(bitmap, width, height));
    }
    // Still claims 3 x 3 but holds 35 bytes instead of 36.
    Bitmap32 inconsistent = bitmap;
    inconsistent.pixels.pop_back();
    EXPECT_FALSE(ResampleToOverlay(inconsistent, 3, 3));
    EXPECT_FALSE(ResampleToOverlay(Bitmap32{}, 3, 3));
}

}  // namespace
}  // namespace korvane
