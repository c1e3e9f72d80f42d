/*
 * Sets the product name with FreeType and blends it in dark red onto an opaque white canvas.
 * LayOut runs three times: at a trial size to find the scale, at the final size to find the exact
 * ink box, and once more to collect coverage at the centred position. The calls depend on the
 * pixel size last set on the shared face, so their order matters.
 */
#include "tools/pictures/watermark.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {
namespace {

constexpr const char* productName = "korvane";
constexpr Rgba darkRed{153, 23, 3, 255};
// The name fills this much of the picture at most.
constexpr double usableWidth = 184;
constexpr double usableHeight = 64;

// Ink amounts kept apart from colour, so overlapping letters can be added up before blending. The
// accessor does not check its range; LayOut clips before calling it.
struct Coverage {
    int width;
    int height;
    std::vector<double> values;  // 0..1 per pixel, top row first

    double& at(int column, int row) { return values[static_cast<size_t>(row) * width + column]; }
};

// Starts inside out, so the first inked pixel sets all four sides. Left and top are inclusive,
// right and bottom exclusive: ink in columns 3 to 7 gives 3 and 8, a width of 5.
struct Extent {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
};

// Lays the name out with its pen starting at (penX, baseline) in pixels and
// either measures its ink or adds its anti-aliased coverage.
bool LayOut(FT_Face face, double penX, double baseline, Extent* extent, Coverage* coverage)
{
    for (const char* letter = productName; *letter; ++letter) {
        // FreeType takes offsets in 64ths of a pixel. A pen at 12.3 passes on its fraction as 19,
        // and the whole 12 is added to originX below. The transform applies when a glyph is
        // loaded, so it has to be set before each load.
        FT_Vector delta{static_cast<FT_Pos>(std::lround((penX - std::floor(penX)) * 64)), 0};
        FT_Set_Transform(face, nullptr, &delta);
        if (FT_Load_Char(face, static_cast<FT_ULong>(*letter), FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
            return false;
        const FT_GlyphSlot glyph = face->glyph;
        const int originX = static_cast<int>(std::floor(penX)) + glyph->bitmap_left;
        // bitmap_top counts upward from the baseline while rows count downward, so it is
        // subtracted: with the baseline at 60 and a top of 20 the glyph starts in row 40.
        const int originY = static_cast<int>(std::lround(baseline)) - glyph->bitmap_top;
        for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
            for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                // Rows are pitch bytes apart, which can be more than the glyph's width, so the
                // width must not be used as the step.
                const double value = glyph->bitmap.buffer[row * glyph->bitmap.pitch + column] / 255.0;
                if (value == 0)
                    continue;
                const int x = originX + static_cast<int>(column);
                const int y = originY + static_cast<int>(row);
                if (extent) {
                    extent->left = std::min<double>(extent->left, x);
                    extent->right = std::max<double>(extent->right, x + 1);
                    extent->top = std::min<double>(extent->top, y);
                    extent->bottom = std::max<double>(extent->bottom, y + 1);
                }
                // Skips ink outside the picture and caps the sum where neighbouring letters share
                // a pixel: 0.7 + 0.6 counts as 1.
                if (coverage && x >= 0 && x < coverage->width && y >= 0 && y < coverage->height)
                    coverage->at(x, y) = std::min(1.0, coverage->at(x, y) + value);
            }
        }
        penX += glyph->advance.x / 64.0;
    }
    return true;
}

}  // namespace

std::optional<Canvas> DrawWatermark(const std::string& fontPath)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        return std::nullopt;
    FT_Face face = nullptr;
    std::optional<Canvas> result;
    if (!FT_New_Face(library, fontPath.c_str(), 0, &face)) {
        // Measure at a trial size, then scale so the ink fits and centre it.
        constexpr double trialSize = 100;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(trialSize));
        Extent trial;
        if (LayOut(face, 0, 0, &trial, nullptr)) {
            // The tighter limit decides. A trial ink box of 400 x 90 would allow 0.46 in width and
            // 0.71 in height, so the size becomes 46; rounding down keeps it from growing past the
            // limit.
            const double scale = std::min(usableWidth / (trial.right - trial.left),
                                          usableHeight / (trial.bottom - trial.top));
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::floor(trialSize * scale)));
            // Measured afresh instead of scaling the trial box, because the size was rounded down
            // and ink is counted in whole pixels.
            Extent ink;
            LayOut(face, 0, 0, &ink, nullptr);
            // Taking off the ink's own offset centres the visible letters, not the pen. For ink
            // 180 wide starting at 2, the pen goes to 10 - 2 = 8 and the ink begins at 10. The top
            // is normally negative here, so subtracting it moves the baseline down.
            const double penX = (watermarkWidth - (ink.right - ink.left)) / 2 - ink.left;
            const double baseline = (watermarkHeight - (ink.bottom - ink.top)) / 2 - ink.top;
            Coverage coverage{watermarkWidth, watermarkHeight,
                              std::vector<double>(static_cast<size_t>(watermarkWidth) * watermarkHeight, 0.0)};
            if (LayOut(face, penX, baseline, nullptr, &coverage)) {
                Canvas canvas(watermarkWidth, watermarkHeight);
                for (int row = 0; row < watermarkHeight; ++row)
                    for (int column = 0; column < watermarkWidth; ++column) {
                        const double covered = coverage.at(column, row);
                        // Blends from white to dark red by coverage: red is 255 at 0, 204 at 0.5
                        // and 153 at 1. Alpha stays 255.
                        canvas.at(column, row) = {255 + (darkRed.red - 255) * covered,
                                                  255 + (darkRed.green - 255) * covered,
                                                  255 + (darkRed.blue - 255) * covered, 255};
                    }
                // Set only after the drawing pass has succeeded, so a letter that fails to load
                // there leaves the result empty.
                result = canvas;
            }
        }
        // The face belongs to the library, so it is released first; this also runs when a layout
        // pass has failed.
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return result;
}

}  // namespace pictures
