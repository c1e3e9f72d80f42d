// The canvas's kept drawings: a picture is stretched again whenever a byte
// or the drawn size changed, and not while it is one of the last two drawn.
#include "app/window/drawn_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Drawer {
    DrawnPictures<std::string> kept;
    int made = 0;

    // What the picture became: its shape, drawn size and bytes, as text.
    std::string Draw(const std::vector<uint8_t>& pixels, int width, int height, korvane::Rect where)
    {
        korvane::CanvasPicture picture;
        picture.pixels = pixels.data();
        picture.width = width;
        picture.height = height;
        picture.where = where;
        return kept.Of(picture, [this](const korvane::CanvasPicture& shown) {
            ++made;
            std::string drawn = std::to_string(shown.width) + "x" + std::to_string(shown.height) + " at " +
                                std::to_string(shown.where.width) + "x" + std::to_string(shown.where.height) + ":";
            for (size_t k = 0; k < static_cast<size_t>(shown.width) * shown.height * 3; ++k)
                drawn += std::to_string(shown.pixels[k]) + ",";
            return drawn;
        });
    }
};

TEST(DrawnPictures, AChangedByteOrSizeIsDrawnAnewTheLastTwoAreKept)
{
    Drawer drawer;
    std::vector<uint8_t> photo(2 * 2 * 3, 10), work = photo;
    work[7] = 99;
    const korvane::Rect canvas{5, 6, 40, 30};

    const std::string first = drawer.Draw(photo, 2, 2, canvas);
    EXPECT_EQ(drawer.Draw(photo, 2, 2, {50, 60, 40, 30}), first) << "moved, not changed";
    EXPECT_EQ(drawer.made, 1);

    // The same buffer changed in place is another picture.
    std::vector<uint8_t> buffer = photo;
    EXPECT_EQ(drawer.Draw(buffer, 2, 2, canvas), first);
    buffer[11] = 0;
    EXPECT_NE(drawer.Draw(buffer, 2, 2, canvas), first);
    EXPECT_EQ(drawer.made, 2);

    // Taking turns, as a comparison does: both stay kept.
    Drawer turns;
    const std::string before = turns.Draw(photo, 2, 2, canvas);
    const std::string after = turns.Draw(work, 2, 2, canvas);
    EXPECT_NE(before, after);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(turns.Draw(photo, 2, 2, canvas), before);
        EXPECT_EQ(turns.Draw(work, 2, 2, canvas), after);
    }
    EXPECT_EQ(turns.made, 2);

    // Another size, another shape of the same bytes, a third picture.
    EXPECT_NE(turns.Draw(work, 2, 2, {5, 6, 41, 30}), after);
    EXPECT_NE(turns.Draw(work, 4, 1, canvas), after);
    EXPECT_EQ(turns.made, 4);
    // The photo was drawn longest ago: no longer kept.
    EXPECT_EQ(turns.Draw(photo, 2, 2, canvas), before);
    EXPECT_EQ(turns.made, 5);
}

}  // namespace
