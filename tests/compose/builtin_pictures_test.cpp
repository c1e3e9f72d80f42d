// The pictures carried in the executable: sizes, formats and what the
// drawing steps rely on.
#include "picture_io/bitmap_file.h"
#include "resources/builtin.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Pixel {
    int red, green, blue;
};

// Reads one pixel from rows packed without padding, four bytes each, blue first; the fourth byte
// is ignored. At width 200, column 5 of row 2 starts at byte (2 * 200 + 5) * 4 = 1620. The
// position is not checked, so it must lie inside the picture.
Pixel At(const Bitmap32& bitmap, int column, int row)
{
    const uint8_t* p = bitmap.pixels.data() + (static_cast<size_t>(row) * bitmap.width + column) * 4;
    return {p[2], p[1], p[0]};
}

std::optional<Bitmap32> Decode(int number)
{
    const std::span<const uint8_t> file = BuiltinBitmap(number);
    return DecodeBitmapMemory(file.data(), file.size());
}

TEST(BuiltinPictures, WatermarkIsTwoHundredByOneHundredOnWhite)
{
    const std::optional<Bitmap32> mark = Decode(watermarkBitmap);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->width, 200);
    EXPECT_EQ(mark->height, 100);
    EXPECT_EQ(mark->sourceBitsPerPixel, 24);
    // The sum reaches 765 only if all three channels are 255.
    const Pixel corner = At(*mark, 0, 0);
    EXPECT_EQ(corner.red + corner.green + corner.blue, 3 * 255);
}

// One built-in picture with the side its caliper is on and the depth of its file.
struct BrakeCase {
    int number;
    bool caliperOnTheRight;
    int bitsPerPixel;
};

class BrakeBitmap : public testing::TestWithParam<BrakeCase> {};

TEST_P(BrakeBitmap, DiscOnPureBlackWithItsCaliperOnItsSide)
{
    const std::optional<Bitmap32> disc = Decode(GetParam().number);
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->width, 165);
    EXPECT_EQ(disc->height, 146);
    EXPECT_EQ(disc->sourceBitsPerPixel, GetParam().bitsPerPixel);
    // The four corners of a 165 by 146 picture. A sum of 0 leaves no room for nearly black.
    for (const auto& [column, row] : {std::pair{0, 0}, {164, 0}, {0, 145}, {164, 145}}) {
        const Pixel p = At(*disc, column, row);
        EXPECT_EQ(p.red + p.green + p.blue, 0) << column << ", " << row;
    }
    // Coloured paint lies on the caliper's side; a grey picture has none.
    int left = 0, right = 0, coloured = 0;
    for (int row = 0; row < disc->height; ++row)
        for (int column = 0; column < disc->width; ++column) {
            const Pixel p = At(*disc, column, row);
            // Zero for a grey pixel, large for a strong colour: (200, 40, 30) gives 170 and counts
            // as paint.
            const int spread = std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue});
            coloured += spread > 0;
            if (spread > 80)
                (column < disc->width / 2 ? left : right) += 1;
        }
    // Without colour the side cannot be told this way, so the 8-bit pictures end here and their
    // caliper side goes unchecked.
    if (GetParam().bitsPerPixel == 8) {
        EXPECT_EQ(coloured, 0);
        return;
    }
    // Columns 0 to 81 count as left, the rest as right. Paint must be plentiful on one side and
    // absent from the other, so a swapped pair fails.
    EXPECT_GT(GetParam().caliperOnTheRight ? right : left, 500);
    EXPECT_EQ(GetParam().caliperOnTheRight ? left : right, 0);
}

// The picture number becomes the test's name, so the numbers must differ from one another.
INSTANTIATE_TEST_SUITE_P(Pairs, BrakeBitmap,
                         testing::Values(BrakeCase{brakeRedFirst, true, 24}, BrakeCase{brakeRedSecond, false, 24},
                                         BrakeCase{brakeYellowFirst, true, 24}, BrakeCase{brakeYellowSecond, false, 24},
                                         BrakeCase{brakeBlueFirst, true, 24}, BrakeCase{brakeBlueSecond, false, 24},
                                         BrakeCase{brakeBlackFirst, true, 8}, BrakeCase{brakeBlackSecond, false, 8}),
                         [](const testing::TestParamInfo<BrakeCase>& info) { return std::to_string(info.param.number); });

// An unknown number, negative ones included, gives an empty span.
TEST(BuiltinPictures, UnknownNumbersHoldNothing)
{
    EXPECT_TRUE(BuiltinBitmap(0).empty());
    EXPECT_TRUE(BuiltinBitmap(134).empty());
    EXPECT_TRUE(BuiltinBitmap(-1).empty());
}

}  // namespace
}  // namespace korvane
