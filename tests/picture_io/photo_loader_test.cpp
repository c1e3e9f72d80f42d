// The loader against files made here: what it accepts and refuses, the fit,
// the padding removal, the byte copy and the area averaging.
#include "picture_io/photo_loader.h"

#include "picture_io/bmp_writer.h"

#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

namespace korvane {
namespace {

using samples::Bytes;

// The name and the bytes go in separately, so a test can pair one format's ending with another
// format's content. The loader picks the format from the ending alone.
LoadedPhoto Load(const std::string& name, const Bytes& file)
{
    return LoadPhotoMemory(name, file.data(), file.size());
}

// The pixels are in the loader's own layout, three bytes each with the bottom row first. That lets
// a test compare a loaded picture with the array it was made from.
Bytes PatternBmp(int width, int height)
{
    return samples::Bmp24(samples::PatternPixels(width, height), width, height);
}

// PPM stores red first and the top row first, unlike a BMP. RowPaddingIsRemovedWithoutShear
// expects the same pixel array back from both formats, so the sample writer has to turn rows and
// channels around.
Bytes PatternPpm(int width, int height)
{
    return samples::Ppm(samples::PatternPixels(width, height), width, height);
}

// JPEG is lossy, so the tests use this one where only the size or the refusal counts, not the
// exact pixels.
Bytes PatternJpeg(int width, int height)
{
    return samples::Jpeg(samples::PatternPixels(width, height), width, height);
}

// The quality and the progressive switch are FreeImage save flags joined in one argument. Leaving
// out the second gives a baseline file, which the loader holds to a different size limit.
Bytes ProgressiveJpeg(int width, int height)
{
    return samples::Jpeg(samples::PatternPixels(width, height), width, height, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
}

// One row of the table below. A refused case leaves width and height out, and their default of 0
// then makes the test demand an empty picture.
struct AcceptCase {
    // This also becomes the test's name once other characters are replaced, so it must stay unique
    // among the cases, even when two texts differ only in punctuation.
    const char* what;
    std::string fileName;
    // A function rather than the bytes themselves, so each picture is built when its own test runs
    // and not while the whole table is being set up.
    std::function<Bytes()> file;
    PhotoRefusal refusal;
    int width = 0;  // the working size when accepted
    int height = 0;
};

// GoogleTest finds this by the argument's namespace when it prints a parameter. Without it a
// failure would show the raw bytes of the struct instead of the case's text.
std::ostream& operator<<(std::ostream& out, const AcceptCase& c)
{
    return out << c.what;
}

class AcceptOrRefuse : public testing::TestWithParam<AcceptCase> {};

// The four checks hold for both outcomes. A 600 x 300 picture must bring 600 * 300 * 3 = 540000
// bytes, and a refused one 0 * 0 * 3 = 0, so a refusal that still hands out pixels fails here.
TEST_P(AcceptOrRefuse, GivesTheWorkingPictureOrTheReason)
{
    const AcceptCase& c = GetParam();
    const LoadedPhoto photo = Load(c.fileName, c.file());
    EXPECT_EQ(photo.refusal, c.refusal);
    EXPECT_EQ(photo.width, c.width);
    EXPECT_EQ(photo.height, c.height);
    EXPECT_EQ(photo.pixels.size(), static_cast<size_t>(c.width) * c.height * 3);
}

using R = PhotoRefusal;

// Many cases stand in pairs on either side of a limit. For the fit, 501 x 1003 gives 501 * 1000 /
// 1003 = 499 wide and is refused, while 502 gives 500 and passes; 5001 x 1000 gives 199 high, 5000
// gives 200. For the pixel cap, 8193 x 8192 is too large, while 8000 x 8000 gets past it and fails
// only for its missing rows. At 12000 x 9000 a baseline JPEG passes and a progressive one does
// not. Orientation 6 swaps the fitted sides, so 1000 x 750 becomes 750 x 1000.
INSTANTIATE_TEST_SUITE_P(
    Files, AcceptOrRefuse,
    testing::Values(
        AcceptCase{"smallest BMP", "car.bmp", [] { return PatternBmp(500, 200); }, R::none, 500, 200},
        AcceptCase{"smallest PPM", "car.ppm", [] { return PatternPpm(500, 200); }, R::none, 500, 200},
        AcceptCase{"smallest JPEG", "car.jpg", [] { return PatternJpeg(500, 200); }, R::none, 500, 200},
        AcceptCase{"text PPM", "car.ppm",
                   [] { return samples::PpmText(samples::PatternPixels(600, 300), 600, 300); }, R::none, 600, 300},
        AcceptCase{"version 4 BMP header", "car.bmp",
                   [] { return samples::WithLongerInfoHeader(PatternBmp(600, 300), 108); }, R::none, 600, 300},
        AcceptCase{"version 5 BMP header", "car.bmp",
                   [] { return samples::WithLongerInfoHeader(PatternBmp(600, 300), 124); }, R::none, 600, 300},
        AcceptCase{"version 5 BMP cut off", "car.bmp",
                   [] { return samples::Cut(samples::WithLongerInfoHeader(PatternBmp(600, 300), 124), 200000); },
                   R::unreadable},
        AcceptCase{"upper-case extension", "CAR.BMP", [] { return PatternBmp(600, 300); }, R::none, 600, 300},
        AcceptCase{"jpeg extension", "car.jpeg", [] { return PatternJpeg(600, 300); }, R::none, 600, 300},
        AcceptCase{"too narrow", "car.bmp", [] { return PatternBmp(499, 800); }, R::tooSmall},
        AcceptCase{"too low", "car.bmp", [] { return PatternBmp(800, 199); }, R::tooSmall},
        AcceptCase{"too low JPEG", "car.jpg", [] { return PatternJpeg(800, 199); }, R::tooSmall},
        // The rule holds for the fitted picture too, the one saved.
        AcceptCase{"tall, fitted under 500 wide", "car.bmp", [] { return PatternBmp(501, 1003); }, R::fitsTooSmall},
        AcceptCase{"tall, fitted 500 wide", "car.bmp", [] { return PatternBmp(502, 1003); }, R::none, 500, 1000},
        AcceptCase{"long, fitted under 200 high", "car.jpg", [] { return PatternJpeg(5001, 1000); }, R::fitsTooSmall},
        AcceptCase{"long, fitted 200 high", "car.jpg", [] { return PatternJpeg(5000, 1000); }, R::none, 1000, 200},
        AcceptCase{"GIF name", "car.gif", [] { return PatternBmp(600, 300); }, R::unsupportedFormat},
        AcceptCase{"PGM name", "car.pgm", [] { return PatternPpm(600, 300); }, R::unsupportedFormat},
        AcceptCase{"no extension", "car", [] { return PatternBmp(600, 300); }, R::unsupportedFormat},
        AcceptCase{"extension in a folder name", "shots.bmp/car", [] { return PatternBmp(600, 300); },
                   R::unsupportedFormat},
        // The name still decides the format; what the file holds only
        // tells the person why it was not opened.
        AcceptCase{"JPEG named .bmp", "car.bmp", [] { return PatternJpeg(600, 300); }, R::namedAsAnotherFormat},
        AcceptCase{"BMP named .jpg", "car.jpg", [] { return PatternBmp(600, 300); }, R::namedAsAnotherFormat},
        AcceptCase{"BMP named .ppm", "car.ppm", [] { return PatternBmp(600, 300); }, R::namedAsAnotherFormat},
        AcceptCase{"PNG named .jpg", "car.jpg", [] { return samples::PatternPng(600, 300); }, R::namedAsAnotherFormat},
        AcceptCase{"PPM named .png", "car.png", [] { return PatternPpm(600, 300); }, R::namedAsAnotherFormat},
        AcceptCase{"JPEG cut short named .png", "car.png", [] { return samples::Cut(PatternJpeg(600, 300), 100); },
                   R::namedAsAnotherFormat},
        AcceptCase{"WebP named .jpg", "car.jpg", [] { return samples::OtherFormatStart("WebP"); },
                   R::namedAsAnotherFormat},
        AcceptCase{"HEIC named .jpg", "car.jpg", [] { return samples::OtherFormatStart("HEIC"); },
                   R::namedAsAnotherFormat},
        AcceptCase{"AVIF named .png", "car.png", [] { return samples::OtherFormatStart("AVIF"); },
                   R::namedAsAnotherFormat},
        AcceptCase{"TIFF named .jpg", "car.jpg", [] { return samples::OtherFormatStart("TIFF"); },
                   R::unsupportedFormatInside},
        AcceptCase{"GIF named .bmp", "car.bmp", [] { return samples::OtherFormatStart("GIF"); },
                   R::unsupportedFormatInside},
        AcceptCase{"SVG named .jpg", "car.jpg", [] { return samples::OtherFormatStart("SVG"); },
                   R::unsupportedFormatInside},
        AcceptCase{"SVG after a comment and a doctype named .png", "car.png",
                   [] {
                       // The text opens with a UTF-8 byte order mark, then an XML declaration, a
                       // comment and a doctype. The format check has to get past all four before
                       // it meets the svg element.
                       Bytes svg;
                       samples::AppendText(svg, "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn -->\n"
                                                "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"svg11.dtd\">\n<svg>");
                       return svg;
                   },
                   R::unsupportedFormatInside},
        // A web page saved under a photo's name, as a failed download leaves
        // it, is no SVG picture for the icons drawn in it.
        AcceptCase{"web page with an icon named .jpg", "car.jpg",
                   [] {
                       Bytes page;
                       // The svg element sits inside an html root here, so a plain search of the
                       // text for its tag would give the wrong reason. The expected refusal is
                       // unreadable, not unsupportedFormatInside as in the case above.
                       samples::AppendText(page, "<!DOCTYPE html>\n<html><head><title>404</title></head><body>"
                                                 "<svg width=\"16\" height=\"16\"></svg>Not found</body></html>");
                       return page;
                   },
                   R::unreadable},
        AcceptCase{"text starting BM named .jpg", "car.jpg",
                   [] { return Bytes{'B', 'M', 'W', ' ', 'M', '3', ' ', 'n', 'o', 't', 'e', 's', '\n', '.', '.', '.'}; },
                   R::unreadable},
        AcceptCase{"grey PGM named .ppm", "car.ppm",
                   [] {
                       // P5 is the binary grey format, a relative of the P6 a colour PPM uses. The
                       // ending .ppm fits the family, so the refusal is for the colours and not
                       // for a wrong name.
                       Bytes pgm;
                       samples::AppendText(pgm, "P5\n800 600\n255\n");
                       // One byte for each of the 800 * 600 = 480000 pixels makes the file
                       // complete. With fewer, missing rows could be the reason for the refusal
                       // instead of the depth.
                       pgm.insert(pgm.end(), 800 * 600, 7);
                       return pgm;
                   },
                   R::notTwentyFourBits},
        AcceptCase{"empty", "car.jpg", [] { return Bytes(); }, R::unreadable},
        AcceptCase{"one byte", "car.bmp", [] { return Bytes{'B'}; }, R::unreadable},
        AcceptCase{"text", "car.ppm", [] { return Bytes{'h', 'e', 'l', 'l', 'o'}; }, R::unreadable},
        AcceptCase{"grey JPEG", "car.jpg", [] { return samples::GreyJpeg(800, 600); }, R::notTwentyFourBits},
        AcceptCase{"palette BMP", "car.bmp", [] { return samples::BmpOfDepth(800, 600, 8); }, R::notTwentyFourBits},
        AcceptCase{"4-bit BMP", "car.bmp", [] { return samples::BmpOfDepth(800, 600, 4); }, R::notTwentyFourBits},
        AcceptCase{"16-bit BMP", "car.bmp", [] { return samples::BmpOfDepth(800, 600, 16); }, R::notTwentyFourBits},
        AcceptCase{"32-bit BMP", "car.bmp", [] { return samples::BmpOfDepth(800, 600, 32); }, R::notTwentyFourBits},
        AcceptCase{"48-bit PPM", "car.ppm", [] { return samples::Ppm48(800, 600); }, R::notTwentyFourBits},
        AcceptCase{"huge BMP header", "car.bmp", [] { return samples::BmpHeaderClaiming(100000, 100000); },
                   R::tooLarge},
        AcceptCase{"huge PPM header", "car.ppm",
                   [] { return samples::Ppm({}, 0, 0, "P6\n100000 100000\n255\n"); }, R::tooLarge},
        // A baseline JPEG is decoded in one pass at reduced scale, so its
        // own limit applies to its full size; any other JPEG keeps whole
        // planes of coefficients of the full size and gets the pixel cap.
        AcceptCase{"huge JPEG header", "car.jpg",
                   [] { return samples::JpegClaiming(PatternJpeg(600, 300), 60000, 60000); },
                   R::tooLargeSequentialJpeg},
        AcceptCase{"baseline JPEG of a 108 MP phone", "car.jpg",
                   [] { return samples::JpegClaiming(PatternJpeg(600, 300), 12000, 9000); }, R::none, 1000, 750},
        AcceptCase{"baseline JPEG of a 200 MP phone, upright", "car.jpg",
                   [] { return samples::WithExifOrientation(samples::JpegClaiming(PatternJpeg(600, 300), 16320, 12240), 6); },
                   R::none, 750, 1000},
        AcceptCase{"baseline JPEG at its limit", "car.jpg",
                   [] { return samples::JpegClaiming(PatternJpeg(600, 300), 16384, 16384); }, R::none, 1000, 1000},
        AcceptCase{"baseline JPEG just over its limit", "car.jpg",
                   [] { return samples::JpegClaiming(PatternJpeg(600, 300), 16385, 16384); },
                   R::tooLargeSequentialJpeg},
        AcceptCase{"largest baseline JPEG header", "car.jpg",
                   [] { return samples::JpegClaiming(PatternJpeg(600, 300), 65535, 65535); },
                   R::tooLargeSequentialJpeg},
        AcceptCase{"progressive JPEG over the pixel cap", "car.jpg",
                   [] { return samples::JpegClaiming(ProgressiveJpeg(600, 300), 12000, 9000); }, R::tooLarge},
        AcceptCase{"progressive JPEG under the pixel cap", "car.jpg",
                   [] { return samples::JpegClaiming(ProgressiveJpeg(600, 300), 4000, 2000); }, R::none, 1000, 500},
        // Every scan is read over the whole picture: a few bytes each, tens
        // of thousands of them held korvane for minutes. Encoders write
        // about ten.
        AcceptCase{"progressive JPEG of thousands of scans", "car.jpg",
                   [] { return samples::WithLastScanRepeated(ProgressiveJpeg(600, 300), 5000); }, R::unreadable},
        AcceptCase{"progressive JPEG of a few repeated scans", "car.jpg",
                   [] { return samples::WithLastScanRepeated(ProgressiveJpeg(600, 300), 20); }, R::none, 600, 300},
        AcceptCase{"baseline JPEG of thousands of scans", "car.jpg",
                   [] { return samples::WithLastScanRepeated(PatternJpeg(16, 8), 5000); }, R::unreadable},
        AcceptCase{"baseline JPEG scan of one plane over the pixel cap", "car.jpg",
                   [] { return samples::WithFirstScanOfOnePlane(samples::JpegClaiming(PatternJpeg(600, 300), 12000, 9000)); },
                   R::tooLarge},
        // The decoder would set up its whole-image buffers to read this
        // header; the size must be refused before the decoder sees it.
        AcceptCase{"huge JPEG frame before any scan", "car.jpg",
                   [] { return samples::JpegUpToFrameHeader(samples::JpegClaiming(PatternJpeg(600, 300), 60000, 60000)); },
                   R::tooLarge},
        AcceptCase{"JPEG without a frame header", "car.jpg", [] { return Bytes{0xFF, 0xD8, 0xFF, 0xD9}; },
                   R::unreadable},
        AcceptCase{"text PPM too short for its values", "car.ppm",
                   [] { return samples::Ppm({}, 0, 0, "P3\n8000 8000\n255\n1 2 3\n"); }, R::unreadable},
        AcceptCase{"just over the pixel cap", "car.bmp",
                   [] { return samples::BmpHeaderClaiming(8193, 8192); }, R::tooLarge},
        AcceptCase{"BMP rows missing", "car.bmp", [] { return samples::BmpHeaderClaiming(8000, 8000); },
                   R::unreadable},
        AcceptCase{"PPM rows missing", "car.ppm", [] { return samples::Ppm({}, 0, 0, "P6\n800 600\n255\n"); },
                   R::unreadable},
        // Whole but damaged inside: the decoder conceals the missing blocks,
        // as every viewer does, and the picture has the size it claims.
        AcceptCase{"JPEG frame larger than its scan", "car.jpg",
                   [] { return samples::JpegClaiming(PatternJpeg(600, 300), 6000, 3000); }, R::none, 1000, 500}),
    [](const testing::TestParamInfo<AcceptCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name and needs
        // each name once in the suite. "4-bit BMP" becomes "4_bit_BMP".
        std::string name = info.param.what;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Tests the arithmetic alone, without a picture. The shorter side is multiplied by 1000 and
// divided by the longer, dropping the fraction: 1200 x 800 gives 800 * 1000 / 1200 = 666. Pictures
// whose longer side is 1000 or less keep their size and are not enlarged.
TEST(PhotoFit, LongerSideBecomesAThousandAndTheOtherFollowsTruncated)
{
    struct Case {
        int width, height, fitWidth, fitHeight;
    };
    // The last case guards the lower end: 200 * 1000 / 300000 truncates to 0, yet a side must stay
    // at least 1. The 500 x 200 minimum is not applied by FitPhotoSize, so this size comes back as
    // a result and not as a refusal.
    for (const Case& c : {Case{1200, 800, 1000, 666}, Case{800, 1200, 666, 1000}, Case{1001, 1000, 1000, 999},
                          Case{1000, 1001, 999, 1000}, Case{1500, 1500, 1000, 1000}, Case{4000, 4000, 1000, 1000},
                          Case{1001, 1001, 1000, 1000}, Case{1000, 1000, 1000, 1000}, Case{1000, 700, 1000, 700},
                          Case{640, 480, 640, 480}, Case{500, 200, 500, 200}, Case{8000, 6000, 1000, 750},
                          Case{300000, 200, 1000, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const FittedSize fitted = FitPhotoSize(c.width, c.height);
        EXPECT_EQ(fitted.width, c.fitWidth);
        EXPECT_EQ(fitted.height, c.fitHeight);
    }
}

// Runs the same sizes through whole files. BMP and JPEG take different decoders, and a large JPEG
// may be decoded at reduced scale, but both must end at the size the fit gives for the full
// picture.
TEST(PhotoFit, LoadedPhotosArriveFitted)
{
    struct Case {
        int width, height, fitWidth, fitHeight;
    };
    for (const Case& c : {Case{1200, 800, 1000, 666}, Case{800, 1200, 666, 1000}, Case{1001, 1000, 1000, 999},
                          Case{1500, 1500, 1000, 1000}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        for (const auto& [name, file] : {std::pair{"car.bmp", PatternBmp(c.width, c.height)},
                                         std::pair{"car.jpg", PatternJpeg(c.width, c.height)}}) {
            SCOPED_TRACE(name);
            const LoadedPhoto photo = Load(name, file);
            // An assertion leaves the whole test at the first failure, so the remaining sizes are
            // not tried. The size checks after it would mean nothing for a refused photo.
            ASSERT_EQ(photo.refusal, PhotoRefusal::none);
            EXPECT_EQ(photo.width, c.fitWidth);
            EXPECT_EQ(photo.height, c.fitHeight);
            EXPECT_EQ(photo.pixels.size(), static_cast<size_t>(c.fitWidth) * c.fitHeight * 3);
        }
    }
}

// A picture korvane saved opens again as it was: the narrowest and the
// lowest a fit can leave.
TEST(PhotoFit, TheFittedPictureSavedOpensAgainUnchanged)
{
    // These fit to 500 x 1000 and 1000 x 200, each exactly on one minimum and with a longer side
    // of 1000. Opening the saved file must therefore neither refuse it nor scale it a second time.
    for (const auto& [width, height] : {std::pair{502, 1003}, std::pair{5000, 1000}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const LoadedPhoto photo = Load("car.bmp", PatternBmp(width, height));
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        // EncodeBmp gets the pixels just as the loader left them. The comparison below holds only
        // while both agree on row order, channel order and rows without padding.
        const LoadedPhoto again = Load("saved.bmp", EncodeBmp(photo.pixels.data(), photo.width, photo.height));
        ASSERT_EQ(again.refusal, PhotoRefusal::none);
        EXPECT_EQ(again.width, photo.width);
        EXPECT_EQ(again.height, photo.height);
        EXPECT_TRUE(again.pixels == photo.pixels);
    }
}

// Widths 501 to 503 leave 1 to 3 padding bytes after each decoded row; a
// row read with the wrong stride would shear the picture.
TEST(PhotoLoading, RowPaddingIsRemovedWithoutShear)
{
    // A row of 500 pixels is 1500 bytes, a multiple of four, and serves as the case without
    // padding; 501 pixels are 1503 bytes and need one more. A PPM file has no padding of its own,
    // but FreeImage aligns its decoded rows to four bytes, so both formats need the removal.
    for (int width : {500, 501, 502, 503}) {
        SCOPED_TRACE(width);
        const Bytes pixels = samples::PatternPixels(width, 210);
        for (const auto& [name, file] : {std::pair{"car.bmp", samples::Bmp24(pixels, width, 210)},
                                         std::pair{"car.ppm", samples::Ppm(pixels, width, 210)}}) {
            SCOPED_TRACE(name);
            const LoadedPhoto photo = Load(name, file);
            ASSERT_EQ(photo.refusal, PhotoRefusal::none);
            EXPECT_EQ(photo.width, width);
            EXPECT_EQ(photo.pixels.size(), static_cast<size_t>(width) * 3 * 210);
            EXPECT_TRUE(photo.pixels == pixels);
        }
    }
}

// Later BMP header versions carry the same rows after a longer header; 64
// bytes is OS/2's second version.
TEST(PhotoLoading, LongerBmpHeadersGiveTheSamePicture)
{
    const Bytes pixels = samples::PatternPixels(503, 200);
    // The usual info header is 40 bytes long. A reader that counted on that length would take 12
    // to 84 bytes of these headers for pixels and shift the whole picture.
    for (uint32_t headerSize : {52u, 56u, 64u, 108u, 124u}) {
        SCOPED_TRACE(headerSize);
        const LoadedPhoto photo = Load("car.bmp", samples::WithLongerInfoHeader(samples::Bmp24(pixels, 503, 200), headerSize));
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_TRUE(photo.pixels == pixels);
    }
}

// A longer side of exactly 1000 must still count as unscaled, in either direction, since even a
// slight resampling would change bytes. Rows of 3000, 1920 and 2100 bytes are multiples of four,
// so padding plays no part here.
TEST(PhotoLoading, UnscaledPhotosAreCopiedByteForByte)
{
    for (auto [width, height] : {std::pair{1000, 700}, std::pair{640, 480}, std::pair{700, 1000}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Bytes pixels = samples::PatternPixels(width, height);
        const LoadedPhoto photo = Load("car.bmp", samples::Bmp24(pixels, width, height));
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.width, width);
        EXPECT_EQ(photo.height, height);
        EXPECT_TRUE(photo.pixels == pixels);
    }
}

// Stripes of two colours reduced by a whole factor: every working pixel
// covers whole stripes in the same proportion, so it is exactly their mean.
TEST(PhotoLoading, ReductionByAWholeFactorAveragesExactly)
{
    struct Case {
        int width, height, factor;
        bool vertical;  // stripes are columns; otherwise rows
    };
    // The two colours are chosen so that the means come out whole: 25, 110, 75 for factor 2 and
    // 20, 140, 70 for factor 3. Other values could bring in rounding, and the exact comparison
    // would then depend on how the loader rounds.
    const uint8_t a[3] = {10, 200, 60};
    const uint8_t b[3] = {40, 20, 90};
    // Each case shrinks its longer side to 1000 by a whole factor and stays within the minimum
    // size: 1500 x 3000 becomes 500 x 1000. Columns test the averaging across a row, rows test it
    // from row to row.
    for (const Case& c : {Case{2000, 800, 2, true}, Case{2000, 800, 2, false}, Case{3000, 900, 3, true},
                          Case{1500, 3000, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.vertical ? " columns" : " rows"));
        // One stripe of b in every `factor` pixels.
        Bytes pixels(static_cast<size_t>(c.width) * c.height * 3);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                // Index 0 of each group of `factor` columns or rows gets b, the others a, so a
                // block of factor by factor pixels holds one part b to factor - 1 parts a.
                const bool isB = (c.vertical ? x : y) % c.factor == 0;
                std::memcpy(&pixels[(static_cast<size_t>(y) * c.width + x) * 3], isB ? b : a, 3);
            }
        const LoadedPhoto photo = Load("car.bmp", samples::Bmp24(pixels, c.width, c.height));
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        // The size has to be settled first: it makes the buffer a whole number of pixels, which
        // the three-byte steps below rely on.
        ASSERT_EQ(photo.width, c.width / c.factor);
        ASSERT_EQ(photo.height, c.height / c.factor);
        uint8_t mean[3];
        // Weighted as the stripes are: for factor 3 the first channel is (40 + 2 * 10) / 3 = 20.
        for (int i = 0; i < 3; ++i)
            mean[i] = static_cast<uint8_t>((b[i] + (c.factor - 1) * a[i]) / c.factor);
        // Counting the wrong pixels gives one failure with a number, instead of one for each of
        // several hundred thousand pixels.
        size_t wrong = 0;
        for (size_t at = 0; at < photo.pixels.size(); at += 3)
            wrong += std::memcmp(&photo.pixels[at], mean, 3) != 0;
        EXPECT_EQ(wrong, 0u);
    }
}

// A reduced picture keeps its orientation: the bottom row stays at the bottom.
TEST(PhotoLoading, ReductionKeepsBottomRowFirst)
{
    const int width = 2000;
    const int height = 1000;
    Bytes pixels(static_cast<size_t>(width) * height * 3, 0);
    // Fills the first 100 rows in memory, the bottom of the picture, with white. Reduced by two
    // they become 50 of the 500 rows, so the first byte must be 255 and the last 0; a flipped
    // result would swap them.
    std::fill(pixels.begin(), pixels.begin() + static_cast<size_t>(width) * 3 * 100, uint8_t{255});
    const LoadedPhoto photo = Load("car.bmp", samples::Bmp24(pixels, width, height));
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    ASSERT_EQ(photo.height, 500);
    EXPECT_EQ(photo.pixels.front(), 255);
    EXPECT_EQ(photo.pixels.back(), 0);
}

// Every cut of a good file is refused, wherever it falls.
TEST(PhotoLoading, CutOffFilesAreRefused)
{
    for (const auto& [name, file] : {std::pair{"car.bmp", PatternBmp(600, 300)},
                                     std::pair{"car.ppm", PatternPpm(600, 300)},
                                     std::pair{"car.jpg", PatternJpeg(600, 300)}}) {
        // The sizes go from nothing, through a bare signature and the 14 + 40 bytes of a plain
        // BMP's two headers, to a file lacking its last byte. For a JPEG the last two cuts take
        // away all or half of its end marker.
        for (size_t size : {size_t{0}, size_t{2}, size_t{20}, size_t{54}, file.size() / 3, file.size() / 2,
                            file.size() - 2, file.size() - 1}) {
            SCOPED_TRACE(testing::Message() << name << " cut to " << size << " of " << file.size());
            const LoadedPhoto photo = Load(name, samples::Cut(file, size));
            // The reason is left open because it may differ with the place of the cut. What must
            // hold is that no part of a picture is handed out.
            EXPECT_NE(photo.refusal, PhotoRefusal::none);
            EXPECT_TRUE(photo.pixels.empty());
        }
        SCOPED_TRACE(name);
        // The whole file must load, which shows that the refusals above came from the cuts and not
        // from the sample.
        EXPECT_EQ(Load(name, file).refusal, PhotoRefusal::none);
    }
}

// Bytes after the end of a picture (a camera's trailer, say) do no harm.
TEST(PhotoLoading, TrailingBytesAreAccepted)
{
    for (const auto& [name, good] : {std::pair{"car.bmp", PatternBmp(600, 300)},
                                     std::pair{"car.ppm", PatternPpm(600, 300)},
                                     std::pair{"car.jpg", PatternJpeg(600, 300)}}) {
        SCOPED_TRACE(name);
        Bytes file = good;
        // 0xFF is also the byte that starts a JPEG marker, so for that format the trailer looks
        // like the beginning of more segments.
        file.insert(file.end(), 5000, 0xFF);
        EXPECT_EQ(Load(name, file).refusal, PhotoRefusal::none);
    }
}

// At 640 x 480 nothing is scaled, so the differences come from the JPEG round trip alone.
TEST(PhotoLoading, JpegPixelsComeBackCloseToTheOriginal)
{
    // Smooth content, so the lossy round trip stays within a few levels.
    const int width = 640;
    const int height = 480;
    Bytes pixels(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            // One channel rises from left to right and one with the row number, each from 0 to 254
            // (639 * 255 / 640 = 254), while the third stays at 128. A flipped picture or swapped
            // channels would therefore miss the tolerance by far.
            pixel[0] = static_cast<uint8_t>(x * 255 / width);
            pixel[1] = static_cast<uint8_t>(y * 255 / height);
            pixel[2] = 128;
        }
    const LoadedPhoto photo = Load("car.jpg", samples::Jpeg(pixels, width, height, JPEG_QUALITYSUPERB));
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    // Tolerance: JPEG at its best quality moves smooth gradients by a few levels.
    EXPECT_LE(testfiles::MaxDifference(photo.pixels, pixels), 6);
}

// Inputs the fuzzers found, kept once fixed: each is refused or gives a
// well-formed picture, without a crash or a sanitizer report.
TEST(FuzzFindings, KeptInputsLoadCleanly)
{
    const std::filesystem::path crashers = std::filesystem::path(KORVANE_SOURCE_DIR) / "fuzz" / "crashers";
    // The name matters as well as the folder: its ending sends the bytes to the decoder whose
    // fuzzer found them, whatever the kept file itself is called.
    for (const auto& [folder, name] : {std::pair{"fuzz_photo_bmp", "photo.bmp"}, std::pair{"fuzz_photo_jpeg", "photo.jpeg"},
                                       std::pair{"fuzz_photo_ppm", "photo.ppm"}}) {
        // A fuzzer without kept inputs has no folder, and directory_iterator would throw on a
        // missing one.
        if (!std::filesystem::is_directory(crashers / folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(crashers / folder)) {
            SCOPED_TRACE(entry.path().string());
            const LoadedPhoto photo = Load(name, testfiles::ReadFile(entry.path()));
            // The refusal is not checked, since either outcome is allowed. The buffer must match
            // the stated size, which for a refused photo of 0 x 0 means no bytes at all.
            EXPECT_EQ(photo.pixels.size(), static_cast<size_t>(photo.width) * photo.height * 3);
        }
    }
}

}  // namespace
}  // namespace korvane
