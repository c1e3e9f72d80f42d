// Writes the seed corpora of the photo fuzzers: small good photos of each
// format (some that need padding removal, some that need fitting, some with
// a colour profile) and the refused kinds the tests know, and the colour
// profiles the tests make with a dictionary of their signatures, all made
// by our own code.
#include "fuzz/seed_files.h"
#include "tests/picture_io/colour_profiles.h"
#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/webp_samples.h"

#include <cstdio>
#include <filesystem>

// x265 3.5 keeps a block of every encoder it opens, and libheif opens one
// for each picture it encodes; the sanitizer build's leak check is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libx265.so\n";
}

namespace {

using namespace korvane::samples;
namespace fs = std::filesystem;

using korvane::seeds::Seeds;
using korvane::seeds::WriteDictionary;
using korvane::seeds::WriteSeeds;

Bytes Pattern(int width, int height)
{
    return PatternPixels(width, height);
}

// The same BMP stored top row first, as a negative height says.
Bytes TopDown(Bytes bmp)
{
    const int32_t height = static_cast<int32_t>(bmp[22] | bmp[23] << 8 | bmp[24] << 16 | bmp[25] << 24);
    Put32(bmp, 22, static_cast<uint32_t>(-height));
    return bmp;
}

Seeds BmpSeeds()
{
    const Bytes good = Bmp24(Pattern(500, 200), 500, 200);
    return {{"good_500x200.bmp", good},
            {"padded_503x201.bmp", Bmp24(Pattern(503, 201), 503, 201)},
            {"fitted_1001x200.bmp", Bmp24(Pattern(1001, 200), 1001, 200)},
            {"top_down_501x200.bmp", TopDown(Bmp24(Pattern(501, 200), 501, 200))},
            {"small_64x32.bmp", Bmp24(Pattern(64, 32), 64, 32)},
            {"palette_64x32.bmp", BmpOfDepth(64, 32, 8)},
            {"four_bit_64x32.bmp", BmpOfDepth(64, 32, 4)},
            {"sixteen_bit_64x32.bmp", BmpOfDepth(64, 32, 16)},
            {"thirty_two_bit_64x32.bmp", BmpOfDepth(64, 32, 32)},
            {"claims_100000x100000.bmp", BmpHeaderClaiming(100000, 100000)},
            {"claims_8000x8000.bmp", BmpHeaderClaiming(8000, 8000)},
            {"cut_in_half.bmp", Cut(good, good.size() / 2)}};
}

Seeds JpegSeeds()
{
    const Bytes good = Jpeg(Pattern(500, 200), 500, 200);
    return {{"good_500x200.jpg", good},
            {"fitted_1200x300.jpg", Jpeg(Pattern(1200, 300), 1200, 300)},
            {"progressive_500x200.jpg", Jpeg(Pattern(500, 200), 500, 200, JPEG_PROGRESSIVE | JPEG_QUALITYNORMAL)},
            {"full_colour_planes_500x200.jpg", Jpeg(Pattern(500, 200), 500, 200, JPEG_SUBSAMPLING_444)},
            {"small_64x32.jpg", Jpeg(Pattern(64, 32), 64, 32)},
            {"grey_64x32.jpg", GreyJpeg(64, 32)},
            {"claims_60000x60000.jpg", JpegClaiming(good, 60000, 60000)},
            {"turned_quarter_500x600.jpg", WithExifOrientation(Jpeg(Pattern(500, 600), 500, 600), 6)},
            {"mirrored_500x200.jpg", WithExifOrientation(good, 2)},
            {"reduced_scale_2200x500.jpg", Jpeg(Pattern(2200, 500), 2200, 500)},
            {"display_p3_500x200.jpg", WithIccChunks(good, DisplayP3Profile(), 65519)},
            {"display_p3_in_three_chunks_500x200.jpg", WithIccChunks(good, DisplayP3Profile(), 200)},
            {"srgb_profile_500x200.jpg", WithIccChunks(good, RgbProfile(srgbPrimaries, Curve::srgbTable1024, 2.1), 65519)},
            {"adobe_rgb_by_exif_500x200.jpg", WithSegment(good, ExifColourSpaceSegment(0xFFFF, "R03", false))},
            {"cut_in_half.jpg", Cut(good, good.size() / 2)}};
}

Seeds PpmSeeds()
{
    const Bytes good = Ppm(Pattern(500, 200), 500, 200);
    return {{"good_500x200.ppm", good},
            {"padded_503x201.ppm", Ppm(Pattern(503, 201), 503, 201)},
            {"fitted_1001x200.ppm", Ppm(Pattern(1001, 200), 1001, 200)},
            {"comments_500x200.ppm", Ppm(Pattern(500, 200), 500, 200, "P6 # a photo\n# of a car\n500\n200 255 ")},
            {"text_64x32.ppm", PpmText(Pattern(64, 32), 64, 32)},
            {"small_64x32.ppm", Ppm(Pattern(64, 32), 64, 32)},
            {"sixteen_bit_64x32.ppm", Ppm48(64, 32)},
            {"claims_100000x100000.ppm", Ppm({}, 0, 0, "P6\n100000 100000\n255\n")},
            {"cut_in_half.ppm", Cut(good, good.size() / 2)}};
}

Seeds PngSeeds()
{
    const Bytes good = PatternPng(500, 200);
    return {{"good_500x200.png", good},
            {"fitted_1001x200.png", PatternPng(1001, 200)},
            {"alpha_500x200.png", PatternPng(500, 200, FIT_BITMAP, 32)},
            {"sixteen_bit_500x200.png", PatternPng(500, 200, FIT_RGB16, 48)},
            {"sixteen_bit_alpha_500x200.png", PatternPng(500, 200, FIT_RGBA16, 64)},
            {"grey_64x32.png", PatternPng(64, 32, FIT_BITMAP, 8)},
            {"display_p3_500x200.png", WithIccChunk(good, DisplayP3Profile())},
            {"adobe_rgb_sixteen_bit_500x200.png",
             WithIccChunk(PatternPng(500, 200, FIT_RGB16, 48), RgbProfile(adobeRgbPrimaries, Curve::adobeGamma, 2.1))},
            {"cut_in_half.png", Cut(good, good.size() / 2)}};
}

// The bytes of the pattern stand for red, green, blue (and alpha, taken from
// a taller pattern cut to size): any picture will do. None where libheif has no HEVC encoder.
Seeds HeicSeeds()
{
    const Bytes good = Heic(Pattern(500, 200), 500, 200, false);
    if (good.empty()) {
        std::fprintf(stderr, "make_seeds_photo: libheif has no HEVC encoder here, no HEIC seeds\n");
        return {};
    }
    return {{"good_500x200.heic", good},
            {"fitted_1200x300.heic", Heic(Pattern(1200, 300), 1200, 300, false)},
            {"turned_quarter_200x500.heic", Heic(Pattern(200, 500), 200, 500, false, 6)},
            {"mirrored_500x200.heic", Heic(Pattern(500, 200), 500, 200, false, 2)},
            {"alpha_500x200.heic", Heic(Cut(Pattern(500, 400), 500 * 200 * 4), 500, 200, true)},
            {"ten_bit_500x200.heic", Heic(Pattern(500, 200), 500, 200, false, 1, true)},
            {"small_64x32.heic", Heic(Pattern(64, 32), 64, 32, false)},
            {"display_p3_profile_500x200.heic", Heic(Pattern(500, 200), 500, 200, false, 1, false, {DisplayP3Profile()})},
            {"display_p3_by_number_500x200.heic",
             Heic(Pattern(500, 200), 500, 200, false, 1, false, {{}, heif_color_primaries_SMPTE_EG_432_1})},
            {"claims_10000x10000.heic", HeicClaiming(good, 10000, 10000)},
            {"cut_in_half.heic", Cut(good, good.size() / 2)}};
}

// Still ones lossy and lossless, with alpha, turned by EXIF (both byte
// orders), with a profile, an animation (a frame in part of its canvas, then
// another), and the refused kinds.
Seeds WebpSeeds()
{
    const Bytes good = Webp(Pattern(500, 200), 500, 200, 24, false);
    const Bytes lossless = Webp(Pattern(500, 200), 500, 200, 24, true);
    const Bytes frame = WebpFrame(100, 50, 300, 150, Webp(Pattern(300, 150), 300, 150, 24, true));
    Bytes twoFrames = frame;
    const Bytes second = WebpFrame(0, 0, 500, 200, lossless);
    twoFrames.insert(twoFrames.end(), second.begin(), second.end());
    return {{"good_500x200.webp", good},
            {"lossless_500x200.webp", lossless},
            {"fitted_1200x300.webp", Webp(Pattern(1200, 300), 1200, 300, 24, false)},
            {"alpha_500x200.webp", Webp(Cut(Pattern(500, 400), 500 * 200 * 4), 500, 200, 32, false)},
            {"lossless_alpha_500x200.webp", Webp(Cut(Pattern(500, 400), 500 * 200 * 4), 500, 200, 32, true)},
            {"turned_quarter_200x500.webp",
             ExtendedWebp(Webp(Pattern(200, 500), 200, 500, 24, false), webp_flags::exif, 200, 500, {},
                          WebpExifChunk(6, true))},
            {"mirrored_500x200.webp", ExtendedWebp(good, webp_flags::exif, 500, 200, {}, WebpExifChunk(2, false))},
            {"display_p3_500x200.webp",
             ExtendedWebp(good, webp_flags::icc, 500, 200, WebpChunk("ICCP", DisplayP3Profile()))},
            {"animated_500x200.webp", AnimatedWebp(500, 200, twoFrames)},
            // An EXIF block whose directory lies far outside it.
            {"exif_far_directory_500x200.webp",
             ExtendedWebp(good, webp_flags::exif, 500, 200, {},
                          WebpChunk("EXIF", {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 0xF0, 0xFF, 0xFF, 0x7F}))},
            {"small_64x32.webp", Webp(Pattern(64, 32), 64, 32, 24, false)},
            {"cut_in_half.webp", Cut(good, good.size() / 2)}};
}

// As the HEIC seeds, written by the AV1 encoder, 12 bits for the high
// range. None where libheif has no AV1 encoder.
Seeds AvifSeeds()
{
    const Bytes good = Avif(Pattern(500, 200), 500, 200, false);
    if (good.empty()) {
        std::fprintf(stderr, "make_seeds_photo: libheif has no AV1 encoder here, no AVIF seeds\n");
        return {};
    }
    return {{"good_500x200.avif", good},
            {"fitted_1200x300.avif", Avif(Pattern(1200, 300), 1200, 300, false)},
            {"turned_quarter_200x500.avif", Avif(Pattern(200, 500), 200, 500, false, 6)},
            {"mirrored_500x200.avif", Avif(Pattern(500, 200), 500, 200, false, 2)},
            {"alpha_500x200.avif", Avif(Cut(Pattern(500, 400), 500 * 200 * 4), 500, 200, true)},
            {"twelve_bit_500x200.avif", Avif(Pattern(500, 200), 500, 200, false, 1, 12)},
            {"small_64x32.avif", Avif(Pattern(64, 32), 64, 32, false)},
            {"display_p3_by_number_500x200.avif",
             Avif(Pattern(500, 200), 500, 200, false, 1, 8, {{}, heif_color_primaries_SMPTE_EG_432_1})},
            {"claims_10000x10000.avif", HeicClaiming(good, 10000, 10000)},
            {"cut_in_half.avif", Cut(good, good.size() / 2)}};
}

// Profiles of colour spaces, grey, a float pipeline and sRGB.
Seeds ColourProfileSeeds()
{
    return {{"display_p3.icc", DisplayP3Profile()},
            {"adobe_rgb_version_2.icc", RgbProfile(adobeRgbPrimaries, Curve::adobeGamma, 2.1)},
            {"srgb_curve_of_1024_values.icc", RgbProfile(srgbPrimaries, Curve::srgbTable1024, 2.1)},
            {"srgb_gamma_2_2.icc", RgbProfile(srgbPrimaries, Curve::gamma22)},
            {"grey.icc", GreyProfile()},
            {"display_p3_float_pipeline.icc", DisplayP3ProfileWithFloatPipeline()},
            {"little_cms_srgb.icc", SavedProfile(cmsCreate_sRGBProfile())}};
}

// The signatures a profile is built of: its file's, its colour spaces' and
// classes', its tags' and its tag types', and counts as they are stored.
std::vector<std::string> ProfileWords()
{
    return {"acsp", "mntr", "scnr", "prtr", "spac", "abst", "link", "nmcl", "RGB ", "GRAY", "CMYK", "XYZ ",
            "Lab ", "rXYZ", "gXYZ", "bXYZ", "rTRC", "gTRC", "bTRC", "kTRC", "wtpt", "bkpt", "chad", "desc",
            "cprt", "A2B0", "A2B1", "B2A0", "D2B0", "curv", "para", "mft1", "mft2", "mAB ", "mBA ", "mpet",
            "sf32", "mluc", "text", "clrt", "ncl2", "\\x00\\x00\\xFF\\xFF", "\\xFF\\xFF\\xFF\\xFF", "\\x00\\x01\\x00\\x00"};
}

}  // namespace

int main(int argc, char** argv)
{
    return korvane::seeds::SeedMakerMain(argc, argv, [](const fs::path& root) {
        return WriteSeeds(root / "fuzz_photo_bmp", BmpSeeds()) && WriteSeeds(root / "fuzz_photo_jpeg", JpegSeeds()) &&
               WriteSeeds(root / "fuzz_photo_ppm", PpmSeeds()) && WriteSeeds(root / "fuzz_photo_png", PngSeeds()) &&
               WriteSeeds(root / "fuzz_photo_heic", HeicSeeds()) && WriteSeeds(root / "fuzz_photo_webp", WebpSeeds()) &&
               WriteSeeds(root / "fuzz_photo_avif", AvifSeeds()) &&
               WriteSeeds(root / "fuzz_colour_profile", ColourProfileSeeds()) &&
               WriteDictionary(root / "fuzz_colour_profile.dict", ProfileWords());
    });
}
