/*
 * Draws the catalogue pictures pixel by pixel from formulas, so they come out the same on each run
 * and need no image files. Each Sample function fills a background and paints the shape over it;
 * WriteSampleCatalogue encodes the four results as 24-bit BMP files.
 */
#include "tests/support/sample_catalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::fixtures {
namespace {

using test::Rgb;
using test::RgbPicture;

uint8_t Level(double value)
{
    // The floor is 1, not 0, so a painted pixel can never be exactly black, the colour that marks
    // the rim's openings.
    return static_cast<uint8_t>(std::clamp(value, 1.0, 255.0));
}

Rgb Silver(double shade)
{
    // Each channel is clamped on its own: a shade of 250 gives 250, 253 and 255.
    return {Level(shade), Level(shade + 3), Level(shade + 8)};
}

}  // namespace

RgbPicture SampleRim(int side)
{
    // The default fill is black, so whatever the loop does not paint becomes an opening.
    RgbPicture rim(side, side);
    const double half = side / 2.0;
    const double pi = std::numbers::pi;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            // Pixel centres are mapped to -1 to 1, with v pointing up. At side 256, column 0 gives
            // u = (0.5 - 128) / 128, about -0.996.
            const double u = (column + 0.5 - half) / half, v = (half - row - 0.5) / half;
            // Subtracting pi / 2 below puts one spoke straight up, and std::remainder folds the
            // angle to within pi / 5 either side of the nearest spoke.
            const double r = std::hypot(u, v), angle = std::atan2(v, u);
            // Distance from the nearest spoke's centre line, as an angle.
            const double spoke = std::abs(std::remainder(angle - pi / 2, 2 * pi / 5));
            // There is no outer limit, so the corners, where r reaches about 1.41, are painted as
            // lip too.
            const bool lip = r > 0.86;
            const bool hub = r < 0.30;
            // The spoke's half-angle grows towards the hub: about 0.17 at r = 0.86 and 0.23 at r =
            // 0.30.
            const bool onSpoke = spoke < 0.16 + 0.10 * (1 - r);
            if (lip || hub || onSpoke)
                rim.at(column, row) = Silver(150 + 60 * v - 40 * std::abs(r - 0.6) + (lip ? 25 : 0));
            // Painted last, so that the dark centre replaces the hub's silver.
            if (r < 0.08)
                rim.at(column, row) = Silver(60);
        }
    return rim;
}

RgbPicture SampleSticker()
{
    // Three slanted speed stripes; drawn the right way up, the stripes look
    // the same either way.
    RgbPicture sticker(400, 100, {255, 255, 255});
    for (int row = 10; row < 90; ++row)
        for (int column = 0; column < 400; ++column) {
            // Adding half the row moves the stripes one pixel left for every two rows down. Each
            // period of 80 has 46 black pixels, then 34 white: in row 10, column 36 gives 41 and
            // is black, column 41 gives 46 and is white.
            const int slanted = column + row / 2;
            if (slanted % 80 < 46 && slanted > 40 && slanted < 430 - (row % 30))
                sticker.at(column, row) = {};
        }
    return sticker;
}

RgbPicture SampleFlap()
{
    RgbPicture flap(90, 120, {255, 255, 255});
    for (int row = 0; row < 120; ++row)
        for (int column = 0; column < 90; ++column) {
            // r is 1 on an ellipse of half-axes 40 and 53 around the picture's centre, which
            // leaves a white margin. Inside 0.8 the grey falls from 170 to about 138, and a dark
            // ring follows up to 1.
            const double r = std::hypot((column - 44.5) / 40.0, (row - 59.5) / 53.0);
            if (r < 0.8)
                flap.at(column, row) = {Level(170 - 40 * r), Level(172 - 40 * r), Level(178 - 40 * r)};
            else if (r < 1.0)
                flap.at(column, row) = {60, 60, 66};
        }
    return flap;
}

RgbPicture SampleAntenna()
{
    // Stored upside down: its foot is the file's top rows.
    RgbPicture antenna(24, 160, {255, 255, 255});
    for (int row = 0; row < 160; ++row)
        for (int column = 0; column < 24; ++column) {
            const bool foot = row < 14 && std::abs(column - 11.5) < 11;
            // The mast narrows along the rows: four columns, 10 to 13, at row 0 and two, 11 and
            // 12, from row 100 on.
            const bool mast = std::abs(column - 11.5) < 2.5 - row / 100.0;
            if (foot || mast)
                antenna.at(column, row) = {20, 20, 24};
        }
    return antenna;
}

CatalogueFiles WriteSampleCatalogue(const std::string& folder)
{
    // The paths are given by position but used by name below, so their order must match the fields
    // of CatalogueFiles.
    CatalogueFiles files{folder + "/fichier.bmp", folder + "/sticker.bmp", folder + "/trappe.bmp",
                         folder + "/antenne.bmp"};
    test::WriteFileBytes(files.rim, test::EncodeTrueColourBmp(SampleRim(256)));
    test::WriteFileBytes(files.sticker, test::EncodeTrueColourBmp(SampleSticker()));
    test::WriteFileBytes(files.flap, test::EncodeTrueColourBmp(SampleFlap()));
    test::WriteFileBytes(files.antenna, test::EncodeTrueColourBmp(SampleAntenna()));
    return files;
}

}  // namespace korvane::fixtures
