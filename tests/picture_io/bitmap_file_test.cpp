// Decoding of overlay BMPs of every depth into top-row-first 32-bit pixels.
#include "picture_io/bitmap_file.h"
#include "tests/picture_io/sample_photos.h"
#include "tests/support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvane {
namespace {

using test::Rgb;
using test::RgbPicture;

Rgb PixelOf(const Bitmap32& bitmap, int column, int row)
{
    const uint8_t* p = bitmap.pixels.data() + (static_cast<size_t>(row) * bitmap.width + column) * 4;
    return {p[2], p[1], p[0]};
}

// Three columns (rows then need padding) and two rows of distinct colours.
RgbPicture ThreeByTwo()
{
    RgbPicture picture(3, 2);
    picture.at(0, 0) = {255, 0, 0};
    picture.at(1, 0) = {0, 255, 0};
    picture.at(2, 0) = {0, 0, 255};
    picture.at(0, 1) = {10, 20, 30};
    picture.at(1, 1) = {40, 50, 60};
    picture.at(2, 1) = {70, 80, 90};
    return picture;
}

void ExpectSamePixels(const Bitmap32& bitmap, const RgbPicture& expected)
{
    ASSERT_EQ(bitmap.width, expected.width);
    ASSERT_EQ(bitmap.height, expected.height);
    ASSERT_EQ(bitmap.pixels.size(), static_cast<size_t>(expected.width) * expected.height * 4);
    for (int row = 0; row < expected.height; ++row)
        for (int column = 0; column < expected.width; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            EXPECT_EQ(PixelOf(bitmap, column, row), expected.at(column, row));
        }
}

struct TrueColourCase {
    int bitsPerPixel;
    bool topDown;
    int expectedBytesPerRow;
};

class TrueColourDecode : public testing::TestWithParam<TrueColourCase> {};

TEST_P(TrueColourDecode, KeepsEveryPixelWithTheViewersTopRowFirst)
{
    const RgbPicture picture = ThreeByTwo();
    const std::vector<uint8_t> file = test::EncodeTrueColourBmp(picture, GetParam().bitsPerPixel, GetParam().topDown);
    const std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
    ASSERT_TRUE(bitmap);
    ExpectSamePixels(*bitmap, picture);
    EXPECT_EQ(bitmap->sourceBitsPerPixel, GetParam().bitsPerPixel);
    EXPECT_EQ(bitmap->sourceBytesPerRow, GetParam().expectedBytesPerRow);
}

INSTANTIATE_TEST_SUITE_P(Depths, TrueColourDecode,
                         testing::Values(TrueColourCase{24, false, 12}, TrueColourCase{24, true, 12},
                                         TrueColourCase{32, false, 12}),
                         [](const testing::TestParamInfo<TrueColourCase>& info) {
                             return std::to_string(info.param.bitsPerPixel) + (info.param.topDown ? "TopDown" : "BottomUp");
                         });

TEST(BitmapDecode, GreyPaletteGivesEqualChannels)
{
    std::vector<uint8_t> indices = {0, 1, 128, 254, 255, 77};
    const std::vector<uint8_t> file = test::EncodePaletteBmp(3, 2, indices, test::GreyPalette(), 8);
    const std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
    ASSERT_TRUE(bitmap);
    RgbPicture expected(3, 2);
    for (size_t i = 0; i < indices.size(); ++i)
        expected.pixels[i] = {indices[i], indices[i], indices[i]};
    ExpectSamePixels(*bitmap, expected);
    EXPECT_EQ(bitmap->sourceBitsPerPixel, 8);
}

TEST(BitmapDecode, SmallPalettesAndFiveFiveFive)
{
    const std::vector<Rgb> palette = {{0, 0, 0}, {255, 255, 255}, {200, 10, 30}, {1, 2, 3}};
    const std::vector<uint8_t> indices = {1, 0, 1, 1, 0, 0, 1, 0, 1};
    RgbPicture twoColour(9, 1);
    for (size_t i = 0; i < indices.size(); ++i)
        twoColour.pixels[i] = palette[indices[i]];
    {
        SCOPED_TRACE("1 bit");
        const std::vector<uint8_t> file = test::EncodePaletteBmp(9, 1, indices, {palette[0], palette[1]}, 1);
        const std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
        ASSERT_TRUE(bitmap);
        ExpectSamePixels(*bitmap, twoColour);
    }
    {
        SCOPED_TRACE("4 bits");
        const std::vector<uint8_t> fourIndices = {2, 3, 0, 1, 2};
        RgbPicture expected(5, 1);
        for (size_t i = 0; i < fourIndices.size(); ++i)
            expected.pixels[i] = palette[fourIndices[i]];
        const std::vector<uint8_t> file = test::EncodePaletteBmp(5, 1, fourIndices, palette, 4);
        const std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
        ASSERT_TRUE(bitmap);
        ExpectSamePixels(*bitmap, expected);
    }
    {
        SCOPED_TRACE("16 bits 5-5-5");
        // Values whose low three bits are zero survive 5-bit storage as they
        // are, whichever way the decoder widens them back.
        RgbPicture picture(2, 1);
        picture.at(0, 0) = {0, 0, 0};
        picture.at(1, 0) = {128, 64, 32};
        const std::vector<uint8_t> file = test::Encode555Bmp(picture);
        const std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(PixelOf(*bitmap, 0, 0), (Rgb{0, 0, 0}));
        const Rgb widened = PixelOf(*bitmap, 1, 0);
        EXPECT_EQ(widened.red & 0xf8, 128);
        EXPECT_EQ(widened.green & 0xf8, 64);
        EXPECT_EQ(widened.blue & 0xf8, 32);
    }
}

TEST(BitmapDecode, RefusesWhatIsNoUsableBmp)
{
    const std::vector<uint8_t> good = test::EncodeTrueColourBmp(ThreeByTwo());
    std::vector<uint8_t> notBmp = good;
    notBmp[0] = 'P';
    std::vector<uint8_t> tooWide = good;
    // Width 100000: refused from the header, before any pixel is allocated.
    tooWide[18] = 0xa0;
    tooWide[19] = 0x86;
    tooWide[20] = 0x01;
    std::vector<uint8_t> hugeArea = good;
    // 16384 x 16384 passes the side limit but not the pixel count.
    hugeArea[18] = 0x00, hugeArea[19] = 0x40, hugeArea[22] = 0x00, hugeArea[23] = 0x40;
    const std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
    struct Case {
        const char* name;
        const std::vector<uint8_t>* bytes;
    } cases[] = {{"not a BMP", &notBmp}, {"too wide", &tooWide}, {"too many pixels", &hugeArea},
                 {"cut inside the header", &headerOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecodeBitmapMemory(c.bytes->data(), c.bytes->size()));
    }
    EXPECT_FALSE(DecodeBitmapMemory(nullptr, 0));
}

// A download cut off after the header, or with its rows' offset past the
// end, was drawn with black rows; it must be refused like a photo.
TEST(BitmapDecode, RefusesCutOffPixelData)
{
    for (const int bitsPerPixel : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(testing::Message() << bitsPerPixel << " bits");
        const samples::Bytes whole = samples::BmpOfDepth(37, 11, bitsPerPixel);
        EXPECT_TRUE(DecodeBitmapMemory(whole.data(), whole.size()));
        const samples::Bytes rowsOffset = samples::BmpOfDepth(37, 11, bitsPerPixel, 0);
        const samples::Bytes oneByteShort(whole.begin(), whole.end() - 1);
        const samples::Bytes offsetPastEnd = [&] {
            samples::Bytes bytes = whole;
            samples::Put32(bytes, 10, static_cast<uint32_t>(whole.size() + 100));
            return bytes;
        }();
        const samples::Bytes longerHeaderShort = samples::WithLongerInfoHeader(oneByteShort, 124);
        for (const auto& [name, bytes] : {std::pair{"after the header", &rowsOffset},
                                          std::pair{"one byte short", &oneByteShort},
                                          std::pair{"offset past the end", &offsetPastEnd},
                                          std::pair{"version 5 header, one byte short", &longerHeaderShort}}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(DecodeBitmapMemory(bytes->data(), bytes->size()));
        }
    }
}

TEST(BitmapDecode, FilesMissingOrFoldersGiveNothing)
{
    const std::filesystem::path folder = std::filesystem::path(KORVANE_BINARY_DIR) / "bitmap_file_test";
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(DecodeBitmapFile((folder / "absent.bmp").string()));
    EXPECT_FALSE(DecodeBitmapFile(folder.string()));
    const std::string path = (folder / "three_by_two.bmp").string();
    ASSERT_TRUE(test::WriteFileBytes(path, test::EncodeTrueColourBmp(ThreeByTwo())));
    const std::optional<Bitmap32> bitmap = DecodeBitmapFile(path);
    ASSERT_TRUE(bitmap);
    ExpectSamePixels(*bitmap, ThreeByTwo());
    ASSERT_TRUE(test::WriteFileBytes(path, {}));
    EXPECT_FALSE(DecodeBitmapFile(path));
}

TEST(BitmapSize, BoundsAreInclusive)
{
    EXPECT_TRUE(IsAcceptableBitmapSize(1, 1));
    EXPECT_TRUE(IsAcceptableBitmapSize(maxBitmapSide, maxBitmapPixels / maxBitmapSide));
    EXPECT_FALSE(IsAcceptableBitmapSize(maxBitmapSide + 1, 1));
    EXPECT_FALSE(IsAcceptableBitmapSize(maxBitmapSide, maxBitmapPixels / maxBitmapSide + 1));
    EXPECT_FALSE(IsAcceptableBitmapSize(0, 5));
    EXPECT_FALSE(IsAcceptableBitmapSize(5, -1));
}

}  // namespace
}  // namespace korvane
