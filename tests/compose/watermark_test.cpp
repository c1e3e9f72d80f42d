#include "compose/render.h"
#include "compose/watermark.h"
#include "tests/compose/compose_fixture.h"

namespace korvane {
namespace {

using test::Rgb;
using test::TestPicture;

constexpr Rgb photo{40, 150, 220};

// A 200 x 100 mark that is white except for a few chosen pixels.
OverlayImage TestMark()
{
    OverlayImage mark{200, 100, std::vector<uint8_t>(200 * 100 * 4, 255)};
    const auto set = [&](int column, int row, Rgb c) {
        uint8_t* p = mark.pixels.data() + (static_cast<size_t>(row) * 200 + column) * 4;
        p[0] = c.blue, p[1] = c.green, p[2] = c.red;
    };
    set(0, 0, {153, 23, 49});    // blue 49: copied
    set(1, 0, {153, 23, 50});    // blue 50: left out
    set(2, 0, {255, 23, 3});     // red 255: left out
    set(3, 0, {153, 255, 3});    // green 255: left out
    set(199, 99, {1, 2, 3});     // the far corner: copied
    set(5, 60, {100, 100, 0});   // a row that low pictures do not have
    return mark;
}

TEST(Watermark, CopiesOnlySolidDarkPixelsIntoTheBottomRightCorner)
{
    TestPicture picture(250, 120, test::Plain(photo));
    const TestPicture before = picture;
    Picture view = picture.View();
    StampWatermark(view, TestMark());
    EXPECT_EQ(picture.At(50, 0), (Rgb{153, 23, 49}));
    EXPECT_EQ(picture.At(51, 0), photo);
    EXPECT_EQ(picture.At(52, 0), photo);
    EXPECT_EQ(picture.At(53, 0), photo);
    EXPECT_EQ(picture.At(249, 99), (Rgb{1, 2, 3}));
    EXPECT_EQ(picture.At(55, 60), (Rgb{100, 100, 0}));
    int changed = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        changed += picture.pixels[i] != before.pixels[i];
    EXPECT_EQ(changed, 3 * 3);
}

TEST(Watermark, NarrowAndLowPictures)
{
    {
        SCOPED_TRACE("199 wide: none");
        TestPicture picture(199, 120, test::Plain(photo));
        const TestPicture before = picture;
        Picture view = picture.View();
        StampWatermark(view, TestMark());
        EXPECT_EQ(picture.pixels, before.pixels);
    }
    {
        SCOPED_TRACE("200 wide: across the full width");
        TestPicture picture(200, 120, test::Plain(photo));
        Picture view = picture.View();
        StampWatermark(view, TestMark());
        EXPECT_EQ(picture.At(0, 0), (Rgb{153, 23, 49}));
        EXPECT_EQ(picture.At(199, 99), (Rgb{1, 2, 3}));
    }
    {
        SCOPED_TRACE("60 rows: stored rows 0 to 59 only");
        TestPicture picture(220, 60, test::Plain(photo));
        Picture view = picture.View();
        StampWatermark(view, TestMark());
        EXPECT_EQ(picture.At(20, 0), (Rgb{153, 23, 49}));
        for (int x = 0; x < 220; ++x)
            EXPECT_EQ(picture.At(x, 59), photo);
    }
    {
        SCOPED_TRACE("60 rows: stored row 59 lands on the top row");
        OverlayImage mark = TestMark();
        uint8_t* solid = mark.pixels.data() + (static_cast<size_t>(59) * 200 + 7) * 4;
        solid[0] = 7, solid[1] = 8, solid[2] = 9;
        TestPicture picture(220, 60, test::Plain(photo));
        Picture view = picture.View();
        StampWatermark(view, mark);
        EXPECT_EQ(picture.At(27, 59), (Rgb{9, 8, 7}));
    }
}

// The built-in name in dark red, reading upright in the picture: the only
// letter that rises above the others is the "k" at the left, so the highest
// picture row with ink must lie in the left part of the mark.
TEST(Watermark, TheBuiltInNameReadsUprightInTheCorner)
{
    EditState state = test::PhotoState(300, 150, test::Plain(photo));
    RenderLayers(state, {});
    int darkRed = 0, highestRow = -1, highestColumn = -1;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 300; ++x) {
            const Rgb pixel = test::PixelOf(state, x, y);
            if (pixel == photo)
                continue;
            ASSERT_GE(x, 100);
            ASSERT_LT(y, 100);
            darkRed += pixel == Rgb{153, 23, 3};
            if (y > highestRow)
                highestRow = y, highestColumn = x;
        }
    EXPECT_GT(darkRed, 1000);
    EXPECT_LT(highestColumn, 100 + 50);
}

}  // namespace
}  // namespace korvane
