// Writes the seed corpora of the layer fuzzers: catalogue pictures of every
// depth the decoder takes, run-length coded ones, the built-in pictures, and
// files that claim more than they hold, all made by our own code. Every
// layer gets the same seeds; what differs is how the render draws them.
#include "fuzz/seed_files.h"
#include "resources/builtin.h"
#include "tests/picture_io/sample_photos.h"
#include "tests/support/bmp_bytes.h"

#include <filesystem>

namespace {

using namespace korvane;
using korvane::samples::Bytes;
namespace fs = std::filesystem;

using korvane::seeds::Seeds;
using korvane::seeds::WriteSeeds;

// Light metal with exact black openings, as a rim picture has.
test::RgbPicture RimPicture(int side)
{
    return test::Chequered(side, side, 8, {200, 200, 205}, {0, 0, 0});
}

// A black shape on white, as stickers, flaps and antennas are drawn.
test::RgbPicture ShapeOnWhite(int width, int height)
{
    test::RgbPicture shape(width, height, {255, 255, 255});
    for (int row = height / 4; row < height * 3 / 4; ++row)
        for (int column = width / 5; column < width * 4 / 5; ++column)
            shape.at(column, row) = (column + row) % 3 ? test::Rgb{0, 0, 0} : test::Rgb{120, 130, 140};
    return shape;
}

// An 8-bit run-length coded picture (compression 1): each row is runs of
// one index, closed by an end-of-line mark, the last by end-of-bitmap.
Bytes Rle8Bmp(int width, int height)
{
    Bytes rows;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; column += 4) {
            rows.push_back(static_cast<uint8_t>(std::min(4, width - column)));
            rows.push_back(static_cast<uint8_t>((row * 16 + column) & 255));
        }
        rows.insert(rows.end(), {0, static_cast<uint8_t>(row + 1 == height ? 1 : 0)});
    }
    Bytes file = samples::BmpOfDepth(width, height, 8, 0);
    samples::Put32(file, 30, 1);
    samples::Put32(file, 34, static_cast<uint32_t>(rows.size()));
    file.insert(file.end(), rows.begin(), rows.end());
    samples::Put32(file, 2, static_cast<uint32_t>(file.size()));
    return file;
}

Bytes Builtin(int resourceNumber)
{
    const std::span<const uint8_t> file = BuiltinBitmap(resourceNumber);
    return {file.begin(), file.end()};
}

Seeds LayerSeeds()
{
    const Bytes rim = test::EncodeTrueColourBmp(RimPicture(64));
    std::vector<uint8_t> indices(17 * 5);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<uint8_t>(i % 16);
    return {{"rim_64x64.bmp", rim},
            {"rim_32_bit_48x48.bmp", test::EncodeTrueColourBmp(RimPicture(48), 32)},
            {"shape_top_down_60x30.bmp", test::EncodeTrueColourBmp(ShapeOnWhite(60, 30), 24, true)},
            {"shape_555_33x9.bmp", test::Encode555Bmp(ShapeOnWhite(33, 9))},
            {"palette_4_bit_17x5.bmp", test::EncodePaletteBmp(17, 5, indices, test::GreyPalette(), 4)},
            {"palette_1_bit_9x9.bmp", samples::BmpOfDepth(9, 9, 1)},
            {"palette_8_bit_20x20.bmp", samples::BmpOfDepth(20, 20, 8)},
            {"rle8_16x8.bmp", Rle8Bmp(16, 8)},
            {"one_pixel.bmp", test::EncodeTrueColourBmp(test::RgbPicture(1, 1, {0, 0, 0}))},
            {"builtin_brake_grey.bmp", Builtin(brakeBlackFirst)},
            {"builtin_brake_red.bmp", Builtin(brakeRedFirst)},
            {"builtin_watermark.bmp", Builtin(watermarkBitmap)},
            {"claims_30000x30000.bmp", samples::BmpHeaderClaiming(30000, 30000)},
            {"claims_16384x16384.bmp", samples::BmpHeaderClaiming(16384, 16384)},
            {"claims_1x100000.bmp", samples::BmpHeaderClaiming(1, 100000)},
            {"cut_in_half.bmp", samples::Cut(rim, rim.size() / 2)}};
}

}  // namespace

int main(int argc, char** argv)
{
    return seeds::SeedMakerMain(argc, argv, [](const fs::path& root) {
        const Seeds seeds = LayerSeeds();
        for (const char* layer : {"rim", "sticker", "flap", "antenna"}) {
            if (!WriteSeeds(root / (std::string("fuzz_layer_") + layer), seeds))
                return false;
        }
        return true;
    });
}
