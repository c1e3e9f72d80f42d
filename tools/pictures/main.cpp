// Draws korvane's built-in pictures into a folder, or with --check verifies
// that the folder still holds exactly what this program draws.
//
//   korvane-draw-pictures [--check] FONT.ttf FOLDER
#include "resources/builtin.h"
#include "tools/pictures/brake_disc.h"
#include "tools/pictures/icon.h"
#include "tools/pictures/watermark.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using pictures::CaliperSide;
using pictures::Rgba;

// A finished file held in memory, its name relative to the output folder. Writing and checking
// both work from this, so they cannot draw different things.
struct Output {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct BrakePair {
    int first, second;
    const char* colourName;
    Rgba paint;
    // Chooses the 8-bit grey encoder for both bitmaps of the pair instead of the 24-bit one.
    bool grey;
};

// Resource numbers of the caliper pairs, as the program looks them up: the
// first has its caliper on the right, the second on the left.
const BrakePair brakePairs[] = {
    {korvane::brakeRedFirst, korvane::brakeRedSecond, "red", {200, 22, 20, 255}, false},
    {korvane::brakeYellowFirst, korvane::brakeYellowSecond, "yellow", {236, 190, 18, 255}, false},
    {korvane::brakeBlueFirst, korvane::brakeBlueSecond, "blue", {24, 78, 200, 255}, false},
    {korvane::brakeBlackFirst, korvane::brakeBlackSecond, "black", {36, 36, 40, 255}, true},
};

// An empty list means the watermark could not be drawn. On success the list holds at least the
// watermark, so main can use emptiness as its error signal. The watermark comes first so that a
// bad font ends the run before the slower drawings.
std::vector<Output> DrawAll(const std::string& fontPath)
{
    std::vector<Output> outputs;
    const std::optional<pictures::Canvas> watermark = pictures::DrawWatermark(fontPath);
    if (!watermark)
        return {};
    outputs.push_back(
        {std::to_string(korvane::watermarkBitmap) + "_watermark.bmp", pictures::EncodeUpsideDownBmp24(*watermark)});
    for (const BrakePair& pair : brakePairs) {
        for (const CaliperSide side : {CaliperSide::right, CaliperSide::left}) {
            const pictures::Canvas disc = pictures::DrawBrakeDisc(pair.paint, side);
            const int number = side == CaliperSide::right ? pair.first : pair.second;
            // The number leads the name and differs between the two sides, so the red pair gives
            // one name ending in _brake_red_right.bmp and another ending in _brake_red_left.bmp.
            const std::string name = std::to_string(number) + "_brake_" + pair.colourName +
                                     (side == CaliperSide::right ? "_right" : "_left") + ".bmp";
            outputs.push_back(
                {name, pair.grey ? pictures::EncodeUpsideDownGreyBmp8(disc) : pictures::EncodeUpsideDownBmp24(disc)});
        }
    }
    outputs.push_back({"korvane.png", pictures::EncodePng(pictures::DrawIcon())});
    for (const int size : pictures::smallerIconSizes)
        outputs.push_back({"korvane-" + std::to_string(size) + ".png", pictures::EncodePng(pictures::DrawIcon(size))});
    const std::string svg = pictures::IconSvg();
    outputs.push_back({"korvane.svg", std::vector<uint8_t>(svg.begin(), svg.end())});
    return outputs;
}

// A file that cannot be opened gives no bytes, so in a check a missing picture differs from the
// drawn one. The stream-buffer iterators keep whitespace bytes, which formatted reading would
// skip.
std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is only read when there are four arguments. Four
    // arguments without --check in second place end in the usage message.
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: %s [--check] FONT.ttf FOLDER\n", argv[0]);
        return 2;
    }
    // Counting from the end finds the font and folder in both forms: arguments 1 and 2 when
    // drawing, 2 and 3 when checking.
    const std::string font = argv[argc - 2];
    const std::string folder = argv[argc - 1];
    const std::vector<Output> outputs = DrawAll(font);
    if (outputs.empty()) {
        std::fprintf(stderr, "cannot read the font %s\n", font.c_str());
        return 1;
    }
    // Counts instead of stopping, so one run names every file that differs or cannot be written.
    // Any failure makes the exit code 1; wrong usage gives 2.
    int failures = 0;
    for (const Output& output : outputs) {
        const std::string path = folder + "/" + output.name;
        if (check) {
            // Compares encoded bytes, not pixels, so a picture that looks the same but was
            // compressed differently still counts as changed.
            if (ReadAll(path) != output.bytes) {
                std::fprintf(stderr, "%s differs from what the generator draws\n", path.c_str());
                ++failures;
            }
            continue;
        }
        // Opening a stream does not create directories, so the folder must already exist. An
        // existing file is replaced.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(output.bytes.data()), static_cast<std::streamsize>(output.bytes.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
