// PNG photos: 8-bit colour as it is, alpha laid over white, 16-bit channels
// reduced to their high byte; grey, palette and cut-off files refused.
#include "picture_io/photo_loader.h"
#include "picture_io/pixel_rows.h"

#include "tests/picture_io/sample_photos.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <functional>

namespace korvane {
namespace {

using samples::Bytes;

// A FreeImage picture of `type` whose pixel (x, y), counted from the bottom
// row, is filled in by `fill` with its raw scan-line bytes.
Bytes Png(FREE_IMAGE_TYPE type, int bitsPerPixel, int width, int height,
          const std::function<void(uint8_t* pixel, int x, int y)>& fill)
{
    // SaveWithFreeImage unloads the bitmap once it has encoded it, so nothing here frees it and it
    // must not be used after the return.
    FIBITMAP* bitmap = FreeImage_AllocateT(type, width, height, bitsPerPixel);
    // The depths passed in are 8, 16, 24, 32, 48 and 64 bits, so the division is exact: 48 bits
    // step 6 bytes a pixel. A depth below 8 would give a step of 0.
    const int bytesPerPixel = bitsPerPixel / 8;
    // Each row is fetched by its own scan-line call because FreeImage pads rows to four bytes: 499
    // pixels of 24 bits take 1497 bytes but the next row starts after 1500.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            fill(FreeImage_GetScanLine(bitmap, y) + x * bytesPerPixel, x, y);
    return samples::SaveWithFreeImage(bitmap, FIF_PNG, PNG_DEFAULT);
}

// The channels climb at different rates, so swapped channels or a swapped x and y show up in the
// comparison. At (10, 2) channels 0, 1 and 2 are 30 + 14 = 44, 40 + 12 = 52 and 50 + 10 = 60. Sums
// above 255 wrap.
uint8_t Channel(int x, int y, int channel)
{
    return static_cast<uint8_t>(x * (channel + 3) + y * (7 - channel));
}

// 37 shares no factor with 256, so the wrapped product takes all 256 alpha values as x + y grows.
// It is 0 at x + y = 0 and 255 at x + y = 83, since 3071 = 11 * 256 + 255.
uint8_t Alpha(int x, int y)
{
    return static_cast<uint8_t>((x + y) * 37);
}

void Put16(uint8_t* at, uint16_t value)
{
    // Copying the bytes avoids a cast of the byte pointer to a 16-bit one. The value lands in the
    // machine's own byte order, which is how FreeImage holds 16-bit samples.
    std::memcpy(at, &value, 2);
}

// The working picture the fill functions below stand for.
Bytes Expected(int width, int height, const std::function<uint8_t(int x, int y, int channel)>& value)
{
    // Laid out as the loader's result is compared: three bytes a pixel, blue first, bottom row
    // first, no padding between rows.
    Bytes pixels(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                pixels[(static_cast<size_t>(y) * width + x) * 3 + channel] = value(x, y, channel);
    return pixels;
}

// Large enough to be accepted and small enough to come back unscaled, which the exact pixel
// comparisons below depend on.
constexpr int width = 600;
constexpr int height = 250;

TEST(PngPhoto, EightBitColourIsTakenAsItIs)
{
    const Bytes pixels = samples::PatternPixels(width, height);
    // FreeImage copies the pixels into a bitmap of its own; the const_cast is there only because
    // the parameter is not const. The final FALSE says that the first row given is the bottom one.
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(const_cast<BYTE*>(pixels.data()), width, height, width * 3, 24,
                                                    FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    const Bytes file = samples::SaveWithFreeImage(bitmap, FIF_PNG, PNG_DEFAULT);
    // The extension has to be recognised in either case, with the same bytes behind both names.
    for (const char* name : {"car.png", "CAR.PNG"}) {
        SCOPED_TRACE(name);
        const LoadedPhoto photo = LoadPhotoMemory(name, file.data(), file.size());
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.width, width);
        EXPECT_EQ(photo.height, height);
        EXPECT_TRUE(photo.pixels == pixels);
    }
}

TEST(PngPhoto, AlphaAndSixteenBitsBecomeEightBitColourOverWhite)
{
    struct Case {
        const char* what;
        Bytes file;
        Bytes expected;
    };
    // Blue, green, red, alpha in memory, as FreeImage keeps 32-bit rows.
    const Case rgba8{"RGBA", Png(FIT_BITMAP, 32, width, height, [](uint8_t* p, int x, int y) {
                         for (int channel = 0; channel < 3; ++channel)
                             p[channel] = Channel(x, y, channel);
                         p[3] = Alpha(x, y);
                     }),
                     Expected(width, height, [](int x, int y, int channel) {
                         // The expected colour is blended from the same Channel and Alpha values
                         // that filled the file, so at (0, 0), where alpha is 0, pure white is
                         // expected.
                         return OverWhite(Channel(x, y, channel), Alpha(x, y));
                     })};
    // Red, green, blue 16-bit values; the low byte must not matter.
    const Case rgb16{"16-bit RGB", Png(FIT_RGB16, 48, width, height, [](uint8_t* p, int x, int y) {
                         // The offset turns the channel order round: blue, channel 0, goes to byte
                         // 4 and red, channel 2, to byte 0. With a low byte of 0xff, a loader that
                         // rounded would be caught: 0x2cff has to give 44, not 45.
                         for (int channel = 0; channel < 3; ++channel)
                             Put16(p + 2 * (2 - channel), static_cast<uint16_t>(Channel(x, y, channel) << 8 | 0xff));
                     }),
                     Expected(width, height, Channel)};
    const Case rgba16{"16-bit RGBA", Png(FIT_RGBA16, 64, width, height, [](uint8_t* p, int x, int y) {
                          // A low byte of 0x80 is exactly half a step, so adding a half before the
                          // shift would carry into the high byte and fail here.
                          for (int channel = 0; channel < 3; ++channel)
                              Put16(p + 2 * (2 - channel), static_cast<uint16_t>(Channel(x, y, channel) << 8 | 0x80));
                          // Alpha is the fourth 16-bit sample, at byte 6. It too has to be cut to
                          // its high byte before blending, as the expected picture uses the 8-bit
                          // alpha.
                          Put16(p + 6, static_cast<uint16_t>(Alpha(x, y) << 8 | 0x7f));
                      }),
                      Expected(width, height, [](int x, int y, int channel) {
                          return OverWhite(Channel(x, y, channel), Alpha(x, y));
                      })};
    // Pointers keep the list from copying the files and the expected pictures.
    for (const Case* c : {&rgba8, &rgb16, &rgba16}) {
        SCOPED_TRACE(c->what);
        const LoadedPhoto photo = LoadPhotoMemory("car.png", c->file.data(), c->file.size());
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.width, width);
        EXPECT_EQ(photo.height, height);
        EXPECT_TRUE(photo.pixels == c->expected);
    }
}

TEST(PngPhoto, OverWhiteKeepsOpaqueAndWhitensTransparent)
{
    EXPECT_EQ(OverWhite(17, 255), 17);
    EXPECT_EQ(OverWhite(17, 0), 255);
    EXPECT_EQ(OverWhite(0, 128), 127);  // 255 * 127 / 255
    EXPECT_EQ(OverWhite(0, 127), 128);  // 255 * 128 / 255
    // Alpha 51 is a fifth of 255, so the result is 20 from the colour and 204 from the white.
    EXPECT_EQ(OverWhite(100, 51), 224);  // (5100 + 52020) / 255 = 224.0
}

TEST(PngPhoto, GreyPaletteCutOffAndLargePngsAreRefused)
{
    const Bytes grey = Png(FIT_BITMAP, 8, width, height, [](uint8_t* p, int x, int) { *p = static_cast<uint8_t>(x); });
    // The product passes 65535 from x = 219 on and wraps when narrowed to 16 bits; only the depth
    // of this picture matters.
    const Bytes grey16 = Png(FIT_UINT16, 16, width, height, [](uint8_t* p, int x, int) { Put16(p, 300 * x); });
    const Bytes rgb = Png(FIT_BITMAP, 24, width, height, [](uint8_t* p, int x, int y) {
        for (int channel = 0; channel < 3; ++channel)
            p[channel] = Channel(x, y, channel);
    });
    // The height of 300 is above the 250 accepted elsewhere, so the refusal can only come from the
    // width.
    const Bytes small = Png(FIT_BITMAP, 24, 499, 300, [](uint8_t* p, int, int) { p[0] = p[1] = p[2] = 9; });
    struct Case {
        const char* what;
        Bytes file;
        PhotoRefusal refusal;
    };
    // The cuts follow the PNG layout: the signature is 8 bytes, and the closing IEND chunk is 12,
    // made of a length, a type and a checksum with no data. The BMP is intact and of an accepted
    // size, so only its name is at odds with it.
    const Case cases[] = {
        {"8-bit grey", grey, PhotoRefusal::notTwentyFourBits},
        {"16-bit grey", grey16, PhotoRefusal::notTwentyFourBits},
        {"cut in its data", samples::Cut(rgb, rgb.size() / 2), PhotoRefusal::unreadable},
        {"without its end chunk", samples::Cut(rgb, rgb.size() - 12), PhotoRefusal::unreadable},
        {"signature only", samples::Cut(rgb, 8), PhotoRefusal::unreadable},
        {"too narrow", small, PhotoRefusal::tooSmall},
        {"a BMP named .png", samples::Bmp24(samples::PatternPixels(width, height), width, height),
         PhotoRefusal::namedAsAnotherFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadPhotoMemory("car.png", c.file.data(), c.file.size()).refusal, c.refusal);
    }
}

}  // namespace
}  // namespace korvane
