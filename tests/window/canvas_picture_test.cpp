// The canvas picture: byte order and row order of the working buffers, and
// a stretch that averages areas when it shrinks.
#include "app/window/canvas_picture.h"
#include "screen/canvas.h"
#include "tests/support/photo_fixture.h"
#include "tests/support/thread_limit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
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

// What the canvas drew before its stretch was its own: the toolkit's
// high-quality rescale of the picture as an image.
wxImage ToolkitStretch(const korvane::CanvasPicture& picture)
{
    wxImage image = PictureImage(picture);
    image.Rescale(picture.where.width, picture.where.height, wxIMAGE_QUALITY_HIGH);
    return image;
}

void ExpectSameAsToolkit(const std::vector<uint8_t>& pixels, int width, int height, int drawnWidth, int drawnHeight)
{
    SCOPED_TRACE(testing::Message() << width << " x " << height << " drawn at " << drawnWidth << " x "
                                    << drawnHeight);
    const korvane::CanvasPicture picture = PictureOf(pixels, width, height, drawnWidth, drawnHeight);
    const wxImage expected = ToolkitStretch(picture);
    const wxImage drawn = StretchedPicture(picture);
    ASSERT_EQ(drawn.GetWidth(), drawnWidth);
    ASSERT_EQ(drawn.GetHeight(), drawnHeight);
    const size_t bytes = static_cast<size_t>(drawnWidth) * drawnHeight * 3;
    const unsigned char* want = expected.GetData();
    const unsigned char* got = drawn.GetData();
    size_t differing = 0;
    for (size_t k = 0; k < bytes; ++k)
        differing += want[k] != got[k];
    EXPECT_EQ(differing, 0u) << "bytes differ from the toolkit's stretch";
}

// The drawn sizes of a picture: the canvas of common screens (growing or
// shrinking), one side growing while the other shrinks, single rows and
// columns, one pixel.
std::vector<std::pair<int, int>> DrawnSizesOf(int width, int height)
{
    std::vector<std::pair<int, int>> sizes;
    for (const korvane::Size screen : {korvane::Size{1920, 1080}, korvane::Size{1280, 1024}, korvane::Size{2560, 1440},
                                       korvane::Size{1024, 768}}) {
        const korvane::CanvasGeometry geometry = korvane::ComputeCanvasGeometry(screen, width, height);
        sizes.emplace_back(geometry.width, geometry.height);
    }
    sizes.insert(sizes.end(), {{width + 37, height - 5}, {width - 3, height + 11}, {width, height / 2},
                               {1, height + 1}, {width * 2, 1}, {1, 1}, {width - 1, height - 1}});
    return sizes;
}

TEST(CanvasPicture, StretchIsTheToolkitsToTheByteOnEverySharedPhoto)
{
    const std::vector<std::string> files = korvane::fixtures::SharedPhotoFiles();
    if (files.empty())
        GTEST_SKIP() << "no shared photos";
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const korvane::fixtures::PhotoPixels photo = korvane::fixtures::LoadWorkingPicture(file);
        ASSERT_GT(photo.width, 0);
        for (const auto& [drawnWidth, drawnHeight] : DrawnSizesOf(photo.width, photo.height))
            ExpectSameAsToolkit(photo.pixels, photo.width, photo.height, drawnWidth, drawnHeight);
    }
}

TEST(CanvasPicture, StretchIsTheToolkitsToTheByteOnSmallAndNoisyPictures)
{
    // Every byte value, the edges clamped, odd factors both ways; cut into
    // runs of a few rows so that the rows drawn on other threads are
    // checked too.
    const korvane::test::ThreadLimit limit(8, 64);
    std::mt19937 random(7);
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{7, 1}, std::pair{1, 9},
                                        std::pair{13, 11}, std::pair{64, 48}}) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
        for (uint8_t& byte : pixels)
            byte = static_cast<uint8_t>(random());
        for (const auto& [drawnWidth, drawnHeight] :
             {std::pair{1, 1}, std::pair{width * 3 + 1, height * 2 + 1}, std::pair{width * 7, height},
              std::pair{(width + 1) / 2, (height + 1) / 2}, std::pair{width + 1, std::max(1, height - 1)},
              std::pair{97, 5}, std::pair{3, 89}})
            ExpectSameAsToolkit(pixels, width, height, drawnWidth, drawnHeight);
    }
}

}  // namespace
