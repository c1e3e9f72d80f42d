// The box filter's resize is FreeImage's own to the byte: its rescale is
// the reference here, on every shared photo at the sizes a fit or a layer
// asks for, and on noise of small and odd sizes both ways, 3 and 4 bytes a
// pixel, with every row drawn by whichever thread.
#include "picture_io/resample.h"

#include "tests/support/photo_fixture.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <random>
#include <vector>

namespace korvane {
namespace {

std::vector<uint8_t> FreeImageRescale(const std::vector<uint8_t>& source, int width, int height, int targetWidth,
                                      int targetHeight, int bytesPerPixel)
{
    // The source rows are packed while FreeImage pads its own to four bytes: 3 pixels of 3 bytes
    // are 9 bytes here and 12 in the bitmap. The pitch argument describes the packed side.
    FIBITMAP* from = FreeImage_ConvertFromRawBits(const_cast<BYTE*>(source.data()), width, height,
                                                  width * bytesPerPixel, 8 * bytesPerPixel, FI_RGBA_RED_MASK,
                                                  FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    FIBITMAP* to = FreeImage_Rescale(from, targetWidth, targetHeight, FILTER_BOX);
    std::vector<uint8_t> target(static_cast<size_t>(targetWidth) * targetHeight * bytesPerPixel);
    // Copying out with a packed pitch drops the padding again, and the same FALSE as on the way in
    // keeps the bottom row first. Without both, the bytes would not line up with the resampler's
    // output.
    FreeImage_ConvertToRawBits(target.data(), to, targetWidth * bytesPerPixel, 8 * bytesPerPixel, FI_RGBA_RED_MASK,
                               FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    // The rescale returns a new bitmap and leaves its source alone, so both have to be unloaded.
    FreeImage_Unload(to);
    FreeImage_Unload(from);
    return target;
}

void ExpectSameAsFreeImage(const std::vector<uint8_t>& source, int width, int height, int targetWidth,
                           int targetHeight, int bytesPerPixel)
{
    SCOPED_TRACE(testing::Message() << width << " x " << height << " to " << targetWidth << " x " << targetHeight
                                    << ", " << bytesPerPixel << " bytes a pixel");
    std::vector<uint8_t> target(static_cast<size_t>(targetWidth) * targetHeight * bytesPerPixel);
    // Three bytes a pixel go to ResamplePixels and any other count to the 32-bit version, so
    // callers may pass only 3 or 4. A failure here leaves just this function, and the caller goes
    // on with its next size.
    ASSERT_TRUE(bytesPerPixel == 3 ? ResamplePixels(source.data(), width, height, target.data(), targetWidth,
                                                    targetHeight)
                                   : ResamplePixels32(source.data(), width, height, target.data(), targetWidth,
                                                      targetHeight));
    const std::vector<uint8_t> expected = FreeImageRescale(source, width, height, targetWidth, targetHeight,
                                                           bytesPerPixel);
    // Counting the differing bytes gives one short number on failure, where comparing the vectors
    // directly would try to print their contents.
    size_t differing = 0;
    for (size_t k = 0; k < target.size(); ++k)
        differing += target[k] != expected[k];
    EXPECT_EQ(differing, 0u) << "bytes differ from FreeImage's rescale";
}

TEST(Resample, IsFreeImagesBoxRescaleToTheByteOnEverySharedPhoto)
{
    const std::vector<std::string> files = fixtures::SharedPhotoFiles();
    if (files.empty())
        GTEST_SKIP() << "no shared photos";
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::optional<fixtures::PhotoPixels> photo = fixtures::LoadPhotoPixels(file);
        // Stops the test before the empty optional is read below.
        ASSERT_TRUE(photo);
        // The products are taken before the divisions, which round down: 1000 x 750 gives 666 x
        // 500 for two thirds and 303 x 227 for 10 / 33. The photo must be more than 7 rows high,
        // or the target h - 7 would not be positive.
        const int w = photo->width, h = photo->height;
        // Reduced by a fit (by whole and odd factors), narrowed or
        // heightened alone, enlarged, and one way each.
        for (const auto& [tw, th] : {std::pair{w * 2 / 3, h * 2 / 3}, std::pair{w / 2, h / 2},
                                     std::pair{w * 10 / 33, h * 10 / 33}, std::pair{w - 1, h},
                                     std::pair{w, h - 7}, std::pair{w * 5 / 4, h * 5 / 4},
                                     std::pair{w + 3, h / 3}, std::pair{w / 3, h + 5}})
            ExpectSameAsFreeImage(photo->pixels, w, h, tw, th, 3);
    }
}

TEST(Resample, IsFreeImagesBoxRescaleToTheByteOnNoise)
{
    // The fixed seed makes the same noise on each run, so a failing size can be reproduced.
    std::mt19937 random(11);
    for (const int bytesPerPixel : {3, 4}) {
        // One-pixel sides test the filter where a pixel has no neighbour that way, and 999 x 5 and
        // 1 x 17 make the two directions very unequal.
        for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{1, 17}, std::pair{256, 256},
                                            std::pair{999, 5}, std::pair{1500, 1000}}) {
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * bytesPerPixel);
            for (uint8_t& byte : pixels)
                byte = static_cast<uint8_t>(random());
            // The fixed targets shrink some sources and enlarge others: 1000 x 667 reduces 1500 x
            // 1000 but stretches 3 x 2. The divisions by 7 and 3 round up, so a side of 1 stays 1
            // instead of becoming 0, and 1500 x 1000 becomes 215 x 334.
            for (const auto& [tw, th] : {std::pair{1, 1}, std::pair{2, 60}, std::pair{1000, 667},
                                         std::pair{width * 3 + 1, height}, std::pair{width, height * 2 + 1},
                                         std::pair{(width + 6) / 7, (height + 2) / 3}, std::pair{81, 79}})
                ExpectSameAsFreeImage(pixels, width, height, tw, th, bytesPerPixel);
        }
    }
}

}  // namespace
}  // namespace korvane
