// HEIC photos as a phone writes them, and AVIF photos as web sites and some
// phones do (the same container around AV1): upright by the file's own
// rotation and mirroring, alpha laid over white, fitted as any photo;
// cut-off, tiny and hugely claimed files refused. The files are encoded here
// by libheif.
#include "picture_io/photo_loader.h"

#include "tests/picture_io/sample_photos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// x265 3.5 keeps a block of every encoder it opens, and libheif opens one
// for each picture it encodes; the sanitizer build's leak check is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libx265.so\n";
}

namespace korvane {
namespace {

using samples::Bytes;
using Rgb = std::array<int, 3>;

// HEVC and AV1 are lossy and halve the colour planes; at the middle of a
// flat quarter the colours come back within this at quality 90.
constexpr int colourTolerance = 24;

const Rgb red{220, 30, 30};
const Rgb green{30, 200, 40};
const Rgb blue{30, 40, 220};
const Rgb yellow{230, 220, 40};

// Four flat quarters: top left, top right, bottom left, bottom right.
using Quarters = std::array<Rgb, 4>;

Bytes QuartersRgb(int width, int height, const Quarters& quarters)
{
    Bytes rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb& colour = quarters[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
            rgb.insert(rgb.end(), colour.begin(), colour.end());
        }
    return rgb;
}

// The two kinds of HEIF photo korvane opens.
struct HeifKind {
    const char* format;
    heif_compression_format compression;
    std::string name;  // the photo's usual name
    int highBits;      // a high-dynamic-range photo's bits a channel
};

std::ostream& operator<<(std::ostream& out, const HeifKind& kind)
{
    return out << kind.format;
}

class HeicPhoto : public testing::TestWithParam<HeifKind> {};

// A photo of the kind under test; skips the test where libheif has no such encoder.
#define HEIC_OR_SKIP(variable, ...)                                                               \
    const Bytes variable = HeifOf(GetParam().compression, __VA_ARGS__);                           \
    if (variable.empty())                                                                         \
        GTEST_SKIP() << "libheif has no " << GetParam().format << " encoder here: files cannot be made"

Bytes HeifOf(heif_compression_format compression, const Bytes& rgba, int width, int height, bool alpha,
             int orientation = 1, int bits = 8)
{
    return samples::HeifFile(compression, rgba, width, height, alpha, orientation, bits, {});
}

LoadedPhoto Load(const std::string& name, const Bytes& file)
{
    return LoadPhotoMemory(name, file.data(), file.size());
}

// The working picture's pixel (x, y), y counted from the top, as red, green, blue.
Rgb PixelAt(const LoadedPhoto& photo, int x, int y)
{
    const size_t at = (static_cast<size_t>(photo.height - 1 - y) * photo.width + x) * 3;
    return {photo.pixels[at + 2], photo.pixels[at + 1], photo.pixels[at]};
}

void ExpectNear(const Rgb& actual, const Rgb& expected, const char* where)
{
    SCOPED_TRACE(where);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], colourTolerance) << "channel " << channel;
}

void ExpectQuarters(const LoadedPhoto& photo, const Quarters& expected)
{
    ASSERT_EQ(photo.pixels.size(), static_cast<size_t>(photo.width) * photo.height * 3);
    const int left = photo.width / 4;
    const int right = photo.width * 3 / 4;
    const int top = photo.height / 4;
    const int bottom = photo.height * 3 / 4;
    ExpectNear(PixelAt(photo, left, top), expected[0], "top left");
    ExpectNear(PixelAt(photo, right, top), expected[1], "top right");
    ExpectNear(PixelAt(photo, left, bottom), expected[2], "bottom left");
    ExpectNear(PixelAt(photo, right, bottom), expected[3], "bottom right");
}

TEST_P(HeicPhoto, OpensUprightAndIsFittedAsAnyPhoto)
{
    const Quarters quarters{red, green, blue, yellow};
    HEIC_OR_SKIP(heic, QuartersRgb(1200, 450, quarters), 1200, 450, false);
    const std::vector<std::string> names = GetParam().compression == heif_compression_HEVC
                                               ? std::vector<std::string>{"car.heic", "IMG_0001.HEIC", "car.heif"}
                                               : std::vector<std::string>{"car.avif", "IMG_0001.AVIF"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const LoadedPhoto photo = Load(name, heic);
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.width, 1000);
        EXPECT_EQ(photo.height, 375);
        ExpectQuarters(photo, quarters);
    }
}

TEST_P(HeicPhoto, HighBitsAChannelComeAsEight)
{
    const Quarters quarters{red, green, blue, yellow};
    HEIC_OR_SKIP(heic, QuartersRgb(600, 260, quarters), 600, 260, false, 1, GetParam().highBits);
    const LoadedPhoto photo = Load(GetParam().name, heic);
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.width, 600);
    EXPECT_EQ(photo.height, 260);
    ExpectQuarters(photo, quarters);
}

// The file's rotation and mirroring give the upright picture; the stored
// quarters red, green / blue, yellow come out as the table says.
struct TurnCase {
    int orientation;
    int storedWidth;
    int storedHeight;
    Quarters upright;
};

TEST_P(HeicPhoto, StandsAsItsRotationAndMirroringSay)
{
    const Quarters stored{red, green, blue, yellow};
    const TurnCase cases[] = {
        {2, 600, 260, {green, red, yellow, blue}},   // mirrored left to right
        {3, 600, 260, {yellow, blue, green, red}},   // a half turn
        {6, 260, 600, {blue, red, yellow, green}},   // a quarter turn clockwise
        {8, 260, 600, {green, yellow, red, blue}},   // a quarter turn anticlockwise
    };
    for (const TurnCase& turn : cases) {
        SCOPED_TRACE("orientation " + std::to_string(turn.orientation));
        HEIC_OR_SKIP(heic, QuartersRgb(turn.storedWidth, turn.storedHeight, stored), turn.storedWidth,
                     turn.storedHeight, false, turn.orientation);
        const LoadedPhoto photo = Load(GetParam().name, heic);
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_EQ(photo.width, 600);
        EXPECT_EQ(photo.height, 260);
        ExpectQuarters(photo, turn.upright);
    }
}

TEST_P(HeicPhoto, LaysAlphaOverWhite)
{
    // Opaque red on the left, blue at half opacity in the middle, nothing on the right.
    constexpr int width = 600;
    constexpr int height = 240;
    Bytes rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int third = x * 3 / width;
            const std::array<uint8_t, 4> pixel = third == 0   ? std::array<uint8_t, 4>{220, 30, 30, 255}
                                                 : third == 1 ? std::array<uint8_t, 4>{30, 40, 220, 128}
                                                              : std::array<uint8_t, 4>{0, 0, 0, 0};
            rgba.insert(rgba.end(), pixel.begin(), pixel.end());
        }
    HEIC_OR_SKIP(heic, rgba, width, height, true);
    const LoadedPhoto photo = Load(GetParam().name, heic);
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    ASSERT_EQ(photo.width, width);
    ASSERT_EQ(photo.height, height);
    ExpectNear(PixelAt(photo, width / 6, height / 2), red, "opaque");
    ExpectNear(PixelAt(photo, width / 2, height / 2), {142, 147, 237}, "half opaque");
    ExpectNear(PixelAt(photo, width * 5 / 6, height / 2), {255, 255, 255}, "transparent");
}

TEST_P(HeicPhoto, RefusesDamagedTinyAndHugelyClaimedFiles)
{
    HEIC_OR_SKIP(heic, QuartersRgb(600, 260, {red, green, blue, yellow}), 600, 260, false);
    HEIC_OR_SKIP(tiny, QuartersRgb(320, 120, {red, green, blue, yellow}), 320, 120, false);
    const Bytes claimingHuge = samples::HeicClaiming(heic, 10000, 10000);
    ASSERT_FALSE(claimingHuge.empty()) << "no image-size box found";
    const struct {
        const char* what;
        Bytes file;
        PhotoRefusal refusal;
    } cases[] = {
        {"cut in its boxes", samples::Cut(heic, 100), PhotoRefusal::unreadable},
        {"cut in half", samples::Cut(heic, heic.size() / 2), PhotoRefusal::unreadable},
        {"last bytes missing", samples::Cut(heic, heic.size() - 16), PhotoRefusal::unreadable},
        {"only the brands", samples::OtherFormatStart(GetParam().format), PhotoRefusal::unreadable},
        {"320 x 120", tiny, PhotoRefusal::tooSmall},
        {"claims 10000 x 10000", claimingHuge, PhotoRefusal::tooLarge},
        // Sides over libheif's own limit, judged by ours, not called damaged.
        {"claims 50000 x 50000", samples::HeicClaiming(heic, 50000, 50000), PhotoRefusal::tooLarge},
        {"claims 40001 x 600", samples::HeicClaiming(heic, 40001, 600), PhotoRefusal::fitsTooSmall},
        {"claims 600 x 3000000000", samples::HeicClaiming(heic, 600, 3000000000u), PhotoRefusal::unreadable},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        const LoadedPhoto photo = Load(GetParam().name, refused.file);
        EXPECT_EQ(photo.refusal, refused.refusal);
        EXPECT_TRUE(photo.pixels.empty());
    }
}

// The name still decides the format, as for the others.
TEST_P(HeicPhoto, UnderAnotherFormatsNameIsRefusedForItsName)
{
    HEIC_OR_SKIP(heic, QuartersRgb(600, 260, {red, green, blue, yellow}), 600, 260, false);
    EXPECT_EQ(Load("car.jpg", heic).refusal, PhotoRefusal::namedAsAnotherFormat);
    EXPECT_EQ(Load("car.png", heic).refusal, PhotoRefusal::namedAsAnotherFormat);
    const Bytes png = samples::PatternPng(600, 260);
    EXPECT_EQ(Load(GetParam().name, png).refusal, PhotoRefusal::namedAsAnotherFormat);
    EXPECT_EQ(Load(GetParam().name + ".jpg", heic).refusal, PhotoRefusal::namedAsAnotherFormat);
    // One kind under the other's name.
    EXPECT_EQ(Load(GetParam().compression == heif_compression_HEVC ? "car.avif" : "car.heic", heic).refusal,
              PhotoRefusal::namedAsAnotherFormat);
}

// An AVIF image sequence names itself "avis" and carries its first frame
// as its still image too, which opens as a still AVIF does.
TEST(AvifSequence, OpensAsItsStillImage)
{
    const Quarters quarters{red, green, blue, yellow};
    Bytes avif = samples::Avif(QuartersRgb(600, 260, quarters), 600, 260, false);
    if (avif.empty())
        GTEST_SKIP() << "libheif has no AV1 encoder here: files cannot be made";
    ASSERT_EQ(std::string(avif.begin() + 8, avif.begin() + 12), "avif");
    std::copy_n("avis", 4, avif.begin() + 8);
    const LoadedPhoto photo = Load("car.avif", avif);
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.width, 600);
    ExpectQuarters(photo, quarters);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeicPhoto,
                         testing::Values(HeifKind{"HEIC", heif_compression_HEVC, "car.heic", 10},
                                         HeifKind{"AVIF", heif_compression_AV1, "car.avif", 12}),
                         [](const testing::TestParamInfo<HeifKind>& info) { return std::string(info.param.format); });

}  // namespace
}  // namespace korvane
