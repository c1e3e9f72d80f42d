// The canvas picture: byte order and row order of the working buffers, and
// a stretch that averages areas when it shrinks.
#include "app/window/canvas_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

korvane::CanvasPicture PictureOf(const std::vector<uint8_t>& pixels, int width, int height, int drawnWidth,
                                 int drawnHeight)
{
    korvane::CanvasPicture picture;
    picture.pixels = pixels.data();
    picture.width = width;
    picture.height = height;
    picture.where = {0, 0, drawnWidth, drawnHeight};
    return picture;
}

TEST(CanvasPicture, BottomRowFirstBlueGreenRedBecomesTopRowFirstRgb)
{
    // Bottom row: pure blue, then a mixed pixel; top row: red, then green.
    const std::vector<uint8_t> pixels = {
        255, 0, 0, /**/ 10, 20, 30,  // bottom row (picture y 0)
        0, 0, 255, /**/ 0, 255, 0,   // top row (picture y 1)
    };
    const wxImage image = PictureImage(PictureOf(pixels, 2, 2, 2, 2));
    ASSERT_TRUE(image.IsOk());
    struct Expected {
        int x, y;
        unsigned char r, g, b;
    };
    for (const Expected& e : {Expected{0, 0, 255, 0, 0}, Expected{1, 0, 0, 255, 0}, Expected{0, 1, 0, 0, 255},
                              Expected{1, 1, 30, 20, 10}}) {
        SCOPED_TRACE(testing::Message() << "image pixel " << e.x << "," << e.y);
        EXPECT_EQ(image.GetRed(e.x, e.y), e.r);
        EXPECT_EQ(image.GetGreen(e.x, e.y), e.g);
        EXPECT_EQ(image.GetBlue(e.x, e.y), e.b);
    }
}

TEST(CanvasPicture, ShrinkingAveragesTheCoveredPixels)
{
    // A 4 x 2 picture of two 2 x 2 blocks, each a checker of two greys; at
    // 2 x 1 every drawn pixel is its block's mean, not one of its samples.
    const uint8_t a = 40, b = 120, c = 200, d = 0;
    const std::vector<uint8_t> pixels = {
        a, a, a, b, b, b, c, c, c, d, d, d,  // bottom row
        b, b, b, a, a, a, d, d, d, c, c, c,  // top row
    };
    const wxImage drawn = StretchedPicture(PictureOf(pixels, 4, 2, 2, 1));
    ASSERT_EQ(drawn.GetWidth(), 2);
    ASSERT_EQ(drawn.GetHeight(), 1);
    // One level of rounding either way.
    EXPECT_NEAR(drawn.GetRed(0, 0), (a + b) / 2, 1);
    EXPECT_NEAR(drawn.GetRed(1, 0), (c + d) / 2, 1);
}

TEST(CanvasPicture, KeepsThePictureWhenDrawnAtItsOwnSize)
{
    std::vector<uint8_t> pixels(3 * 3 * 2);
    for (size_t k = 0; k < pixels.size(); ++k)
        pixels[k] = static_cast<uint8_t>(k * 13);
    const wxImage drawn = StretchedPicture(PictureOf(pixels, 3, 2, 3, 2));
    const wxImage plain = PictureImage(PictureOf(pixels, 3, 2, 3, 2));
    ASSERT_EQ(drawn.GetWidth(), 3);
    EXPECT_EQ(std::vector<unsigned char>(drawn.GetData(), drawn.GetData() + 18),
              std::vector<unsigned char>(plain.GetData(), plain.GetData() + 18));
}

}  // namespace
