// Large JPEGs are decoded at reduced scale before the fit; the others as
// before, with the full decode and the box filter.
#include "picture_io/photo_loader.h"
#include "picture_io/resample.h"

#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/test_files.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

namespace korvane {
namespace {

using samples::Bytes;

TEST(ReducedScale, IsTheLargestThatKeepsBothSidesAtTheFittedSize)
{
    struct Case {
        int64_t width, height;
        int scale;
    };
    const Case cases[] = {
        {1000, 750, 1},  {2000, 1500, 1}, {2000, 2000, 1}, {2001, 1000, 2}, {3999, 2999, 4}, {3996, 2997, 2}, {4000, 3000, 4},
        {4032, 3024, 4}, {3024, 4032, 4}, {7992, 5994, 4}, {7993, 5995, 8}, {8000, 6000, 8}, {9248, 6936, 8},
        {6000, 600, 4},  {600, 6000, 4},  {2400, 200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(JpegDecodeScale(c.width, c.height), c.scale);
        const int scale = c.scale;
        const FittedSize fitted = FitPhotoSize(c.width, c.height);
        EXPECT_GE((c.width + scale - 1) / scale, fitted.width);
        EXPECT_GE((c.height + scale - 1) / scale, fitted.height);
    }
}

// A smooth picture: colour planes that change slowly, as in a photo.
Bytes SmoothPixels(int width, int height)
{
    Bytes pixels(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            pixel[0] = static_cast<uint8_t>(x * 255 / width);
            pixel[1] = static_cast<uint8_t>(y * 255 / height);
            pixel[2] = static_cast<uint8_t>((x + y) % 512 < 256 ? (x + y) % 256 : 511 - (x + y) % 512);
        }
    return pixels;
}

// The photo as it was loaded before: the full decode, then the box fit.
Bytes FullDecodeThenFit(const Bytes& jpeg, int fittedWidth, int fittedHeight)
{
    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<BYTE*>(jpeg.data()), static_cast<DWORD>(jpeg.size()));
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(FIF_JPEG, memory, JPEG_CMYK);
    FreeImage_CloseMemory(memory);
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    Bytes decoded(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(decoded.data() + static_cast<size_t>(y) * width * 3, FreeImage_GetScanLine(bitmap, y),
                    static_cast<size_t>(width) * 3);
    FreeImage_Unload(bitmap);
    Bytes fitted(static_cast<size_t>(fittedWidth) * fittedHeight * 3);
    EXPECT_TRUE(ResamplePixels(decoded.data(), width, height, fitted.data(), fittedWidth, fittedHeight));
    return fitted;
}

TEST(ReducedScale, UpToTwiceTheFittedSizeTheFullDecodeIsFittedAsBefore)
{
    for (const auto& [width, height] : {std::pair{2000, 1300}, std::pair{1300, 2000}, std::pair{1600, 900}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Bytes jpeg = samples::Jpeg(SmoothPixels(width, height), width, height);
        const LoadedPhoto photo = LoadPhotoMemory("car.jpg", jpeg.data(), jpeg.size());
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_TRUE(photo.pixels == FullDecodeThenFit(jpeg, photo.width, photo.height));
    }
}

// Reduced-scale decoding averages in the transform, the box filter after
// the full decode averages the pixels: on a smooth picture they agree
// within a few levels (3 to 14 here, the most where 8100 is reduced by 8
// and then by 8.1 / 8), and the size is the fitted one.
TEST(ReducedScale, LargerJpegsArriveFittedAndCloseToTheFullDecode)
{
    struct Case {
        int width, height, fittedWidth, fittedHeight;
    };
    for (const Case& c : {Case{2400, 1800, 1000, 750}, Case{4000, 3000, 1000, 750}, Case{3000, 4000, 750, 1000},
                          Case{8100, 4000, 1000, 493}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Bytes jpeg = samples::Jpeg(SmoothPixels(c.width, c.height), c.width, c.height);
        const LoadedPhoto photo = LoadPhotoMemory("car.jpg", jpeg.data(), jpeg.size());
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.width, c.fittedWidth);
        EXPECT_EQ(photo.height, c.fittedHeight);
        EXPECT_LE(testfiles::MaxDifference(photo.pixels, FullDecodeThenFit(jpeg, c.fittedWidth, c.fittedHeight)), 16);
    }
}

}  // namespace
}  // namespace korvane
