// The colour profiles photo files carry, found where each format keeps them
// and applied when the photo is opened: JPEG's numbered APP2 chunks, PNG's
// compressed chunk, the colour box of a HEIC or an AVIF (a profile, or P3
// named by number), WebP's "ICCP" chunk.
#include "picture_io/jpeg_markers.h"
#include "picture_io/photo_decoder.h"
#include "picture_io/photo_loader.h"
#include "picture_io/png_colour_profile.h"

#include "tests/picture_io/colour_profiles.h"
#include "tests/picture_io/test_files.h"
#include "tests/picture_io/webp_samples.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane {
namespace {

using samples::Bytes;
using samples::Curve;

// Reds, greens and blues of every strength, so a conversion shows.
Bytes Colourful(int width, int height)
{
    return samples::PatternPixels(width, height);
}

Bytes PlainJpeg()
{
    return samples::Jpeg(Colourful(500, 200), 500, 200);
}

Bytes PlainPng()
{
    return samples::PatternPng(500, 200);
}

Bytes HeicWith(const samples::HeicColours& colours)
{
    const Bytes rgb = Colourful(500, 200);
    return samples::Heic(rgb, 500, 200, false, 1, false, colours);
}

Bytes AvifWith(const samples::HeicColours& colours)
{
    return samples::Avif(Colourful(500, 200), 500, 200, false, 1, 8, colours);
}

// Lossless, so that the decoded pixels are the pattern's own.
Bytes WebpWith(const Bytes& profile)
{
    const Bytes image = samples::Webp(Colourful(500, 200), 500, 200, 24, true);
    return samples::ExtendedWebp(image, samples::webp_flags::icc, 500, 200, samples::WebpChunk("ICCP", profile));
}

// The photo as the decoder gives it, before its colours are touched.
DecodedPhoto Decoded(const std::string& name, const Bytes& file)
{
    const FreeImageSession session;
    const PhotoFormat format = *PhotoFormatFromName(name);
    const std::optional<PhotoHeader> header = ReadPhotoHeader(format, file.data(), file.size());
    EXPECT_TRUE(header.has_value());
    std::optional<DecodedPhoto> decoded = header ? DecodePhotoPixels(format, file.data(), file.size(), *header) : std::nullopt;
    EXPECT_TRUE(decoded.has_value());
    return decoded ? std::move(*decoded) : DecodedPhoto{};
}

struct FileCase {
    const char* what;
    std::string name;
    std::function<Bytes()> file;
    Bytes profile;           // the profile the file must be found to carry
    bool displayP3 = false;  // or P3 named by number
};

std::ostream& operator<<(std::ostream& out, const FileCase& c)
{
    return out << c.what;
}

class P3Photos : public testing::TestWithParam<FileCase> {};

TEST_P(P3Photos, OpenInSrgb)
{
    const FileCase& c = GetParam();
    const Bytes file = c.file();
    if (file.empty())
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    const DecodedPhoto decoded = Decoded(c.name, file);
    EXPECT_EQ(decoded.colours.iccProfile, c.profile);
    EXPECT_EQ(decoded.colours.displayP3, c.displayP3);

    Bytes expected = decoded.pixels;
    ASSERT_TRUE(ConvertToSrgb(expected, decoded.colours));
    const LoadedPhoto photo = LoadPhotoMemory(c.name, file.data(), file.size());
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.pixels, expected);
    EXPECT_NE(photo.pixels, decoded.pixels);
}

const Bytes p3 = samples::DisplayP3Profile();

// A profile over a segment's 65519 bytes takes several; a small one is cut
// the same way here to show the chunks are put together by their numbers.
INSTANTIATE_TEST_SUITE_P(
    Formats, P3Photos,
    testing::Values(FileCase{"jpeg_one_chunk", "car.jpg", [] { return samples::WithIccChunks(PlainJpeg(), p3, 65519); }, p3},
                    FileCase{"jpeg_three_chunks", "car.jpg",
                             [] { return samples::WithIccChunks(PlainJpeg(), p3, p3.size() / 3 + 1); }, p3},
                    FileCase{"jpeg_three_chunks_last_first", "car.jpg",
                             [] { return samples::WithIccChunks(PlainJpeg(), p3, p3.size() / 3 + 1, {3, 1, 2}); }, p3},
                    FileCase{"png", "car.png", [] { return samples::WithIccChunk(PlainPng(), p3); }, p3},
                    FileCase{"heic_profile", "car.heic", [] { return HeicWith({p3}); }, p3},
                    FileCase{"heic_p3_by_number", "car.heic",
                             [] { return HeicWith({{}, heif_color_primaries_SMPTE_EG_432_1}); }, {}, true},
                    FileCase{"avif_profile", "car.avif", [] { return AvifWith({p3}); }, p3},
                    FileCase{"avif_p3_by_number", "car.avif",
                             [] { return AvifWith({{}, heif_color_primaries_SMPTE_EG_432_1}); }, {}, true},
                    FileCase{"webp", "car.webp", [] { return WebpWith(p3); }, p3}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

class SrgbPhotos : public testing::TestWithParam<FileCase> {};

// A profile found, and the pixels exactly the decoder's.
TEST_P(SrgbPhotos, OpenByteForByteAsDecoded)
{
    const FileCase& c = GetParam();
    const Bytes file = c.file();
    if (file.empty())
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    const DecodedPhoto decoded = Decoded(c.name, file);
    EXPECT_EQ(decoded.colours.iccProfile, c.profile);
    const LoadedPhoto photo = LoadPhotoMemory(c.name, file.data(), file.size());
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.pixels, decoded.pixels);
}

const Bytes commonSrgb = samples::RgbProfile(samples::srgbPrimaries, Curve::srgbTable1024, 2.1);
const Bytes compactSrgb = samples::RgbProfile(samples::srgbPrimaries, Curve::srgb, 4.3);
const Bytes greyProfile = samples::GreyProfile();

INSTANTIATE_TEST_SUITE_P(
    Formats, SrgbPhotos,
    testing::Values(FileCase{"jpeg", "car.jpg", [] { return samples::WithIccChunks(PlainJpeg(), commonSrgb, 65519); }, commonSrgb},
                    FileCase{"png", "car.png", [] { return samples::WithIccChunk(PlainPng(), compactSrgb); }, compactSrgb},
                    FileCase{"heic", "car.heic", [] { return HeicWith({compactSrgb}); }, compactSrgb},
                    FileCase{"heic_without_colour_box", "car.heic", [] { return HeicWith({}); }, {}},
                    FileCase{"avif", "car.avif", [] { return AvifWith({compactSrgb}); }, compactSrgb},
                    FileCase{"webp", "car.webp", [] { return WebpWith(compactSrgb); }, compactSrgb},
                    // A profile the header's flags do not announce is not read.
                    FileCase{"webp_profile_unannounced", "car.webp",
                             [] {
                                 const Bytes image = samples::Webp(Colourful(500, 200), 500, 200, 24, true);
                                 return samples::ExtendedWebp(image, 0, 500, 200, samples::WebpChunk("ICCP", p3));
                             },
                             {}},
                    FileCase{"heic_srgb_by_number", "car.heic",
                             [] { return HeicWith({{}, heif_color_primaries_ITU_R_BT_709_5}); }, {}},
                    FileCase{"heic_p3_with_another_tone_curve", "car.heic",
                             [] {
                                 return HeicWith({{}, heif_color_primaries_SMPTE_EG_432_1,
                                                  heif_transfer_characteristic_ITU_R_BT_2100_0_PQ});
                             },
                             {}},
                    FileCase{"jpeg_grey_profile", "car.jpg",
                             [] { return samples::WithIccChunks(PlainJpeg(), greyProfile, 65519); }, greyProfile}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

struct ExifColourCase {
    const char* what;
    uint16_t colourSpace;
    const char* interoperabilityIndex;  // null: no interoperability directory
    bool bigEndian;
    bool adobeRgb;  // what the photo must be found to be in
};

std::ostream& operator<<(std::ostream& out, const ExifColourCase& c)
{
    return out << c.what;
}

class ExifColourSpaces : public testing::TestWithParam<ExifColourCase> {};

// A camera set to Adobe RGB often embeds no profile and says so only in its
// EXIF block. Such a photo is converted as one with an Adobe RGB profile
// would be; any other word there leaves it as decoded.
TEST_P(ExifColourSpaces, NameAdobeRgbOnlyByTheCameraFileRule)
{
    const ExifColourCase& c = GetParam();
    const Bytes file = samples::WithSegment(
        PlainJpeg(), samples::ExifColourSpaceSegment(c.colourSpace, c.interoperabilityIndex, c.bigEndian));
    const DecodedPhoto decoded = Decoded("car.jpg", file);
    EXPECT_EQ(decoded.colours.adobeRgb, c.adobeRgb);
    const LoadedPhoto photo = LoadPhotoMemory("car.jpg", file.data(), file.size());
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    if (!c.adobeRgb) {
        EXPECT_EQ(photo.pixels, decoded.pixels);
        return;
    }
    // A real profile's curve and matrix are rounded to its own number
    // formats: a level apart at most.
    Bytes expected = decoded.pixels;
    const PhotoColours adobeProfile{samples::RgbProfile(samples::adobeRgbPrimaries, Curve::adobeGamma, 2.1)};
    ASSERT_TRUE(ConvertToSrgb(expected, adobeProfile));
    EXPECT_LE(testfiles::MaxDifference(photo.pixels, expected), 1);
    EXPECT_GT(testfiles::MaxDifference(photo.pixels, decoded.pixels), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, ExifColourSpaces,
    testing::Values(ExifColourCase{"uncalibrated_r03", 0xFFFF, "R03", true, true},
                    ExifColourCase{"uncalibrated_r03_little_endian", 0xFFFF, "R03", false, true},
                    ExifColourCase{"adobe_rgb_by_number", 2, nullptr, true, true},
                    ExifColourCase{"srgb", 1, "R98", true, false},
                    ExifColourCase{"uncalibrated_r98", 0xFFFF, "R98", false, false},
                    ExifColourCase{"uncalibrated_without_index", 0xFFFF, nullptr, true, false}),
    [](const testing::TestParamInfo<ExifColourCase>& info) { return std::string(info.param.what); });

// A profile says more than the EXIF block: it is the one applied.
TEST(ExifColourSpaces, GiveWayToAProfile)
{
    const Bytes file = samples::WithIccChunks(
        samples::WithSegment(PlainJpeg(), samples::ExifColourSpaceSegment(0xFFFF, "R03", true)), commonSrgb, 65519);
    const DecodedPhoto decoded = Decoded("car.jpg", file);
    EXPECT_FALSE(decoded.colours.adobeRgb);
    const LoadedPhoto photo = LoadPhotoMemory("car.jpg", file.data(), file.size());
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.pixels, decoded.pixels);
}

struct ChunksCase {
    const char* what;
    std::vector<int> order;
    int count;
};

std::ostream& operator<<(std::ostream& out, const ChunksCase& c)
{
    return out << c.what;
}

class BrokenJpegChunks : public testing::TestWithParam<ChunksCase> {};

// No profile rather than a wrong one; the photo opens as it was stored.
TEST_P(BrokenJpegChunks, GiveNoProfile)
{
    const Bytes plain = PlainJpeg();
    const Bytes file = samples::WithIccChunks(plain, p3, p3.size() / 3 + 1, GetParam().order, GetParam().count);
    EXPECT_TRUE(ReadJpegIccProfile(file.data(), file.size(), maxColourProfileBytes).empty());
    const LoadedPhoto photo = LoadPhotoMemory("car.jpg", file.data(), file.size());
    const LoadedPhoto plainPhoto = LoadPhotoMemory("car.jpg", plain.data(), plain.size());
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.pixels, plainPhoto.pixels);
}

INSTANTIATE_TEST_SUITE_P(Chunks, BrokenJpegChunks,
                         testing::Values(ChunksCase{"one_missing", {1, 3}, 3}, ChunksCase{"one_twice", {1, 2, 2, 3}, 3},
                                         ChunksCase{"numbered_past_the_count", {1, 2, 3}, 2},
                                         ChunksCase{"count_of_none", {1, 2, 3}, 0}),
                         [](const testing::TestParamInfo<ChunksCase>& info) { return std::string(info.param.what); });

TEST(JpegIccProfile, StopsAtTheLimit)
{
    const Bytes file = samples::WithIccChunks(PlainJpeg(), p3, p3.size() / 3 + 1);
    EXPECT_EQ(ReadJpegIccProfile(file.data(), file.size(), p3.size()), p3);
    EXPECT_TRUE(ReadJpegIccProfile(file.data(), file.size(), p3.size() - 1).empty());
}

// The profile chunk sits right after the 33 bytes of signature and header.
constexpr size_t iccpChunk = 33;

TEST(PngIccProfile, StopsAtTheLimit)
{
    const Bytes file = samples::WithIccChunk(PlainPng(), p3);
    EXPECT_EQ(ReadPngIccProfile(file.data(), file.size(), p3.size()), p3);
    EXPECT_TRUE(ReadPngIccProfile(file.data(), file.size(), p3.size() - 1).empty());
}

TEST(PngIccProfile, BrokenChunksGiveNoProfile)
{
    const Bytes good = samples::WithIccChunk(PlainPng(), p3);
    const size_t length = size_t{good[iccpChunk]} << 24 | good[iccpChunk + 1] << 16 | good[iccpChunk + 2] << 8 |
                          good[iccpChunk + 3];
    const size_t body = iccpChunk + 8;
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"checksum", [&](Bytes& f) { f[body + length] ^= 1; }},
        {"compressed_stream", [&](Bytes& f) { f[body + 10] ^= 0xFF; }},
        {"compression_method", [&](Bytes& f) { f[body + 3] = 1; }},
        {"length_past_the_file", [&](Bytes& f) { f[iccpChunk] = 0x7F; }},
        {"cut_inside_the_chunk", [&](Bytes& f) { f.resize(body + length / 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = good;
        c.damage(file);
        EXPECT_TRUE(ReadPngIccProfile(file.data(), file.size(), maxColourProfileBytes).empty());
    }
}

}  // namespace
}  // namespace korvane
