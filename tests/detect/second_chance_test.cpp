// The second wheel finder on drawn side views, on pictures without a wheel
// pair, and on the shared real photos when they are present.
#include "detect/second_chance.h"

#include "picture_io/resample.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

// 24-bit blue-green-red, bottom row first, rows of exactly w * 3 bytes.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels;
};

// Used both for wheels to be drawn and for true circles from the manifest. The radius the finder
// reports is compared with rimRadius; tyreRadius serves for drawing and as the scale for centre
// errors on photos.
struct Wheel {
    double x = 0.0;  // y counts from the bottom row
    double y = 0.0;
    double tyreRadius = 0.0;
    double rimRadius = 0.0;
};

// Index 0 is the left wheel and index 1 the right one. The tests treat a count of 2 as a pair; the
// zeros are there so that runs can be compared even if the finder leaves the arrays alone.
struct Result {
    int count = 0;
    std::array<int, 2> x{};
    std::array<int, 2> y{};
    std::array<int, 2> radius{};
};

Result RunSecondChance(const Picture& picture)
{
    Result result;
    result.count =
        FindWheelsSecondChance(picture.pixels.data(), picture.w, picture.h, result.x, result.y, result.radius);
    return result;
}

// ---- drawing ---------------------------------------------------------------

Picture PlainPicture(int w, int h, uint8_t grey)
{
    return {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3, grey)};
}

// Pixels outside the picture are dropped, so shapes may hang over the edge. The bottoms_cut_off
// case needs this: its tyres reach down to row -35.
void SetPixel(Picture& picture, int x, int y, uint8_t grey)
{
    if (x < 0 || x >= picture.w || y < 0 || y >= picture.h)
        return;
    uint8_t* pixel = &picture.pixels[(static_cast<size_t>(y) * picture.w + x) * 3];
    pixel[0] = pixel[1] = pixel[2] = grey;
}

// The centre may lie between pixels. Casting cuts toward zero, so the bounds get one pixel of
// margin on both sides and the distance test decides which pixels belong to the disc.
void FillDisc(Picture& picture, double cx, double cy, double r, uint8_t grey)
{
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                SetPixel(picture, x, y, grey);
        }
    }
}

void FillRectangle(Picture& picture, int left, int bottom, int width, int height, uint8_t grey)
{
    for (int y = bottom; y < bottom + height; ++y) {
        for (int x = left; x < left + width; ++x)
            SetPixel(picture, x, y, grey);
    }
}

struct WheelLook {
    uint8_t tyre;
    uint8_t rim;
};

// Later discs paint over earlier ones, so the order must be tyre, rim, hub. The hub takes a
// quarter of the rim radius, 12 pixels for a rim of 48, in the tyre's grey.
void DrawWheel(Picture& picture, const Wheel& wheel, WheelLook look)
{
    FillDisc(picture, wheel.x, wheel.y, wheel.tyreRadius, look.tyre);
    FillDisc(picture, wheel.x, wheel.y, wheel.rimRadius, look.rim);
    FillDisc(picture, wheel.x, wheel.y, wheel.rimRadius * 0.25, look.tyre);
}

// Rectangles of random greys over the whole picture. The raw generator
// output is used because the standard distributions differ between
// libraries; the seed is fixed.
void DrawClutter(Picture& picture, int count, uint32_t seed)
{
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        // Each value is drawn in a statement of its own, which fixes the order of the random
        // numbers; as arguments of one call their order would be up to the compiler.
        const int left = static_cast<int>(random() % picture.w);
        const int bottom = static_cast<int>(random() % picture.h);
        // For a picture of 1000 by 600 this gives widths of 5 to 129 and heights of 5 to 79. Both
        // sides must be at least 8 pixels, or the modulo would divide by zero.
        const int width = 5 + static_cast<int>(random() % (picture.w / 8));
        const int height = 5 + static_cast<int>(random() % (picture.h / 8));
        FillRectangle(picture, left, bottom, width, height, static_cast<uint8_t>(random() % 256));
    }
}

void AddNoise(Picture& picture, int amplitude, uint32_t seed)
{
    std::mt19937 random(seed);
    for (uint8_t& byte : picture.pixels) {
        // An amplitude of 60 draws 0 to 120 and shifts it to -60 to 60. The three colour bytes of
        // a pixel get separate noise, and the clamp keeps dark and bright values from wrapping
        // round.
        const int value = byte + static_cast<int>(random() % (2 * amplitude + 1)) - amplitude;
        byte = static_cast<uint8_t>(std::clamp(value, 0, 255));
    }
}

// ---- checks ------------------------------------------------------------------

double Distance(double ax, double ay, double bx, double by)
{
    return std::hypot(ax - bx, ay - by);
}

// Whatever pair is reported obeys the rules of a side view.
void ExpectSideViewPair(const Result& result, const Picture& picture)
{
    // A failed ASSERT leaves this helper only, not the test that called it. Callers that go on to
    // use the circles therefore check the count themselves.
    ASSERT_EQ(result.count, 2);
    EXPECT_LT(result.x[0], result.x[1]) << "left wheel first";
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "left wheel" : "right wheel");
        EXPECT_GE(result.x[k], 0);
        EXPECT_LT(result.x[k], picture.w);
        EXPECT_GE(result.y[k], 0);
        // Rows count from the bottom, so the lower two thirds are the small values. The bound is
        // rounded up: 400 for a height of 600, 334 for a height of 500.
        EXPECT_LT(result.y[k], (2 * picture.h + 2) / 3) << "centre in the lower two thirds";
        EXPECT_GT(result.radius[k], 0);
    }
}

// ---- drawn side views -------------------------------------------------------

struct DrawnCase {
    const char* name;
    int w;
    int h;
    Wheel left;
    Wheel right;
    WheelLook look;
    int clutter;  // rectangles of background clutter, 0 for a plain background
};

// GoogleTest finds this overload through the type's namespace and prints the name for a parameter
// instead of its raw bytes.
void PrintTo(const DrawnCase& c, std::ostream* out)
{
    *out << c.name;
}

// Paints from back to front: background, clutter, body, wheels. The wheels have to come last so
// that neither a clutter rectangle nor the body covers part of a circle the test measures.
Picture DrawSideView(const DrawnCase& c)
{
    Picture picture = PlainPicture(c.w, c.h, 170);
    if (c.clutter > 0)
        DrawClutter(picture, c.clutter, 7);
    // A body over the wheels, as plain as the background.
    const double bodyBottom = c.left.y + c.left.tyreRadius * 0.3;
    // The body reaches two tyre radii beyond the wheel centres. In the plain case it starts at
    // column 70 and row 132 and is 860 wide and 180 high, so its lower edge runs behind the upper
    // part of the tyres.
    FillRectangle(picture, static_cast<int>(c.left.x - 2.0 * c.left.tyreRadius), static_cast<int>(bodyBottom),
                  static_cast<int>(c.right.x - c.left.x + 4.0 * c.right.tyreRadius),
                  static_cast<int>(c.h * 0.3), 215);
    DrawWheel(picture, c.left, c.look);
    DrawWheel(picture, c.right, c.look);
    return picture;
}

class DrawnSideView : public testing::TestWithParam<DrawnCase> {};

// The drawn circles are exact, so the found ones may miss them only by the
// transform's centre grid (1.5 pixels) and the ring sampling (2 pixels).
constexpr double kDrawnCentreTolerance = 3.0;
// In pixels, like the centre tolerance; the photo test uses a fraction of the rim radius instead.
constexpr double kDrawnRimTolerance = 3.0;

TEST_P(DrawnSideView, FindsBothWheelsWithTheRimRadius)
{
    const DrawnCase& c = GetParam();
    const Picture picture = DrawSideView(c);
    const Result result = RunSecondChance(picture);
    ExpectSideViewPair(result, picture);
    // The helper has already recorded the failure; this keeps the loop from comparing circles that
    // were not found.
    if (result.count != 2)
        return;
    const Wheel* wheels[2] = {&c.left, &c.right};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "left wheel" : "right wheel");
        EXPECT_LE(Distance(result.x[k], result.y[k], wheels[k]->x, wheels[k]->y), kDrawnCentreTolerance)
            << "found (" << result.x[k] << ", " << result.y[k] << ")";
        EXPECT_NEAR(result.radius[k], wheels[k]->rimRadius, kDrawnRimTolerance);
    }
}

// The rim stands out from the tyre by 160 grey levels here, but by only 50 in the dark set, where
// both are far darker than the background of 170.
constexpr WheelLook kLightRims{30, 190};
constexpr WheelLook kDarkRims{25, 75};

// The cases change one thing at a time against the plain one: rim contrast, size, clutter, level
// or cut-off tyres. slightly_uneven rises 30 pixels over 440, a slope of about 0.07, and its radii
// differ as well. The names become part of the test names, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SecondChance, DrawnSideView,
    testing::Values(
        DrawnCase{"plain", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kLightRims, 0},
        DrawnCase{"dark_rims", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kDarkRims, 0},
        DrawnCase{"small_wheels", 1000, 600, {300, 70, 34, 22}, {700, 70, 34, 22}, kLightRims, 0},
        DrawnCase{"busy_background", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kLightRims, 60},
        DrawnCase{"slightly_uneven", 800, 500, {160, 100, 60, 40}, {600, 130, 55, 36}, kLightRims, 0},
        DrawnCase{"bottoms_cut_off", 1000, 600, {220, 40, 75, 48}, {780, 40, 75, 48}, kLightRims, 0}),
    [](const testing::TestParamInfo<DrawnCase>& info) { return std::string(info.param.name); });

// ---- pictures without a wheel pair ------------------------------------------

struct NoPairCase {
    // A plain function pointer is enough because the lambdas below capture nothing. The picture is
    // drawn when the test runs, not when the table is set up.
    const char* name;
    Picture (*draw)();
};

void PrintTo(const NoPairCase& c, std::ostream* out)
{
    *out << c.name;
}

// The wheels stand on a plain background without body or clutter, so the cases built on it differ
// from a valid pair in the placing or size of the wheels.
Picture TwoWheels(Wheel left, Wheel right)
{
    Picture picture = PlainPicture(1000, 600, 170);
    DrawWheel(picture, left, kLightRims);
    DrawWheel(picture, right, kLightRims);
    return picture;
}

// The last four cases draw two clear wheels and break one rule each: not_level climbs 140 pixels
// over 560, a slope of 0.25; too_close leaves 300 pixels between the centres in a width of 1000;
// unequal_sizes pairs tyres of 80 and 32; top_third puts the centres at row 480, above the limit
// of 400.
const NoPairCase kNoPairCases[] = {
    {"plain", [] { return PlainPicture(1000, 600, 128); }},
    {"gradient",
     [] {
         Picture picture = PlainPicture(1000, 600, 0);
         for (int y = 0; y < picture.h; ++y) {
             // The grey depends on x alone and rises from 0 to 254, so the picture has a slope
             // across it but no outline.
             for (int x = 0; x < picture.w; ++x)
                 SetPixel(picture, x, y, static_cast<uint8_t>((x * 255) / picture.w));
         }
         return picture;
     }},
    {"noise",
     [] {
         Picture picture = PlainPicture(1000, 600, 128);
         // Around a grey of 128 this amplitude gives 68 to 188, so the clamp in AddNoise never
         // acts here.
         AddNoise(picture, 60, 11);
         return picture;
     }},
    {"clutter",
     [] {
         Picture picture = PlainPicture(1000, 600, 170);
         DrawClutter(picture, 150, 13);
         return picture;
     }},
    {"one_wheel",
     [] {
         Picture picture = PlainPicture(1000, 600, 170);
         // A single wheel with the measures of the plain drawn case, so the missing partner is
         // what should prevent a pair.
         DrawWheel(picture, {300, 110, 75, 48}, kLightRims);
         return picture;
     }},
    {"not_level", [] { return TwoWheels({220, 110, 75, 48}, {780, 110 + 0.25 * 560, 75, 48}); }},
    {"too_close", [] { return TwoWheels({350, 110, 75, 48}, {650, 110, 75, 48}); }},
    {"unequal_sizes", [] { return TwoWheels({220, 110, 80, 52}, {780, 110, 32, 21}); }},
    {"top_third", [] { return TwoWheels({220, 480, 75, 48}, {780, 480, 75, 48}); }},
};

class NoWheelPair : public testing::TestWithParam<NoPairCase> {};

// Any count other than 2 passes: the finder may report a lone circle or nothing.
TEST_P(NoWheelPair, AnswersNoPair)
{
    const Picture picture = GetParam().draw();
    EXPECT_NE(RunSecondChance(picture).count, 2);
}

INSTANTIATE_TEST_SUITE_P(SecondChance, NoWheelPair, testing::ValuesIn(kNoPairCases),
                         [](const testing::TestParamInfo<NoPairCase>& info) { return std::string(info.param.name); });

// These inputs must give exactly 0, which is stricter than the check for pictures without a pair.
// The array holds one full pixel, so the 1 by 1 call describes a real picture that is merely too
// small for wheels.
TEST(SecondChance, RefusesAMissingOrEmptyPicture)
{
    std::array<int, 2> x{}, y{}, radius{};
    EXPECT_EQ(FindWheelsSecondChance(nullptr, 1000, 600, x, y, radius), 0);
    const uint8_t pixel[3] = {0, 0, 0};
    EXPECT_EQ(FindWheelsSecondChance(pixel, 0, 1, x, y, radius), 0);
    EXPECT_EQ(FindWheelsSecondChance(pixel, 1, 0, x, y, radius), 0);
    EXPECT_EQ(FindWheelsSecondChance(pixel, 1, 1, x, y, radius), 0);
}

// Clutter and dark rims give the finder many competing circles, where a result that depends on
// chance would show most easily. Positions and radii must match exactly, without a tolerance;
// whether a pair is found is left to the other tests.
TEST(SecondChance, GivesTheSameCirclesOnEveryRun)
{
    const Picture picture = DrawSideView(
        {"busy", 1000, 600, {220, 110, 75, 48}, {780, 110, 75, 48}, kDarkRims, 60});
    const Result first = RunSecondChance(picture);
    for (int run = 0; run < 3; ++run) {
        const Result again = RunSecondChance(picture);
        EXPECT_EQ(again.count, first.count);
        EXPECT_EQ(again.x, first.x);
        EXPECT_EQ(again.y, first.y);
        EXPECT_EQ(again.radius, first.radius);
    }
}

// ---- the shared real photos ---------------------------------------------------

// The shared photos sit in a "shared/photos" folder beside the checkout, or
// beside the folder that holds it when the checkout is a worktree.
std::string PhotoFolder()
{
    // KORVANE_SOURCE_DIR has to be defined by the build. The loop looks in the folder that holds
    // the source folder, then one level higher.
    std::filesystem::path folder = std::filesystem::path(KORVANE_SOURCE_DIR).parent_path();
    for (int level = 0; level < 2; ++level, folder = folder.parent_path()) {
        // The manifest is what is looked for, so a photo folder without it counts as absent.
        if (std::filesystem::exists(folder / "shared" / "photos" / "MANIFEST.tsv"))
            return (folder / "shared" / "photos").string() + "/";
    }
    return {};
}

const std::string kPhotoFolder = PhotoFolder();

// Decodes a photo and fits it as the program does before detection: longer
// side at most 1000 pixels, rows bottom first without padding.
std::optional<Picture> LoadFittedPhoto(const std::string& path)
{
    // The format is chosen from the file name's extension, not from the file's content.
    FIBITMAP* decoded = FreeImage_Load(FreeImage_GetFIFFromFilename(path.c_str()), path.c_str(), 0);
    if (decoded == nullptr)
        return std::nullopt;
    FIBITMAP* bitmap = FreeImage_ConvertTo24Bits(decoded);
    // The conversion returns a bitmap of its own, so both have to be released. The first one goes
    // before the null check, so that a failed conversion does not leak it.
    FreeImage_Unload(decoded);
    if (bitmap == nullptr)
        return std::nullopt;
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
    std::vector<uint8_t> packed(static_cast<size_t>(w) * h * 3);
    // FreeImage keeps the bottom row first and pads rows to a multiple of 4 bytes: at a width of
    // 333 a row holds 999 bytes of pixels and takes up 1000. Copying row by row drops the padding.
    for (int y = 0; y < h; ++y)
        std::memcpy(&packed[static_cast<size_t>(y) * w * 3], FreeImage_GetScanLine(bitmap, y),
                    static_cast<size_t>(w) * 3);
    FreeImage_Unload(bitmap);

    Picture fitted{w, h, {}};
    // The shorter side is scaled in integers and rounded down: 3000 by 2000 becomes 1000 by 666.
    if (w > 1000 && w > h)
        fitted = {1000, h * 1000 / w, {}};
    else if (h > 1000 && h > w)
        fitted = {w * 1000 / h, 1000, {}};
    fitted.pixels.resize(static_cast<size_t>(fitted.w) * fitted.h * 3);
    // The resampler also runs when the size stays the same, so it is what fills the pixels in
    // either case.
    if (!ResamplePixels(packed.data(), w, h, fitted.pixels.data(), fitted.w, fitted.h))
        return std::nullopt;
    return fitted;
}

// One line of the photo folder's manifest: the true circles in the photo's
// own pixels, y from the top row.
struct PhotoTruth {
    std::string file;
    // The size of the original photo, not of the fitted one. FittedTruth needs the width for the
    // scale and the height to turn y around.
    int width = 0;
    int height = 0;
    Wheel left;
    Wheel right;
};

// Columns are found by their header names, so their order in the file is free and extra ones do no
// harm. A missing column, a short row or a field that is not a number throws.
std::vector<PhotoTruth> ReadManifest()
{
    std::ifstream in(kPhotoFolder + "MANIFEST.tsv");
    std::vector<PhotoTruth> photos;
    std::string line;
    // A manifest that is missing or empty gives an empty list, on which the test skips itself.
    if (!std::getline(in, line))
        return photos;
    std::map<std::string, size_t> column;
    {
        std::istringstream header(line);
        std::string name;
        for (size_t i = 0; std::getline(header, name, '\t'); ++i)
            column[name] = i;
    }
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        // Empty fields between tabs are kept, so later columns do not shift.
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        auto number = [&](const char* name) { return std::stod(fields.at(column.at(name))); };
        PhotoTruth photo;
        photo.file = fields.at(column.at("file"));
        photo.width = static_cast<int>(number("width"));
        photo.height = static_cast<int>(number("height"));
        photo.left = {number("left_cx"), number("left_cy"), number("left_r_tyre"), number("left_r_rim")};
        photo.right = {number("right_cx"), number("right_cy"), number("right_r_tyre"), number("right_r_rim")};
        photos.push_back(photo);
    }
    return photos;
}

// The true circle in the fitted picture's pixels, y from the bottom row.
Wheel FittedTruth(const Wheel& wheel, const PhotoTruth& photo, const Picture& fitted)
{
    // One scale serves both axes. The fitted height is rounded down, so the vertical scale differs
    // from it by less than one pixel over the whole picture.
    const double scale = static_cast<double>(fitted.w) / photo.width;
    // In a photo of 3000 by 2000 fitted to a width of 1000, a centre at y = 1500 from the top is
    // row 499 from the bottom and lands at about 166.3.
    return {wheel.x * scale, (photo.height - 1 - wheel.y) * scale, wheel.tyreRadius * scale,
            wheel.rimRadius * scale};
}

// The photos that are true side views: the second chance must mark both
// wheels there. The others are only checked to obey the pairing rules.
bool IsSideView(const std::string& file)
{
    return file == "car05.jpg" || file == "car14.jpg";
}

// The rim's edge on a photo is a soft, shaded edge; a fifth of the rim
// radius is where the rim mark starts to look wrong on screen.
constexpr double kPhotoRimTolerance = 0.2;

TEST(SecondChance, MarksTheWheelsOfTheSharedPhotos)
{
    const std::vector<PhotoTruth> photos = ReadManifest();
    if (photos.empty())
        GTEST_SKIP() << "no shared photos beside the source folder";
    for (const PhotoTruth& photo : photos) {
        SCOPED_TRACE(photo.file);
        const std::optional<Picture> picture = LoadFittedPhoto(kPhotoFolder + photo.file);
        // Stops the whole test, so photos further down the manifest are not tried after one that
        // cannot be loaded.
        ASSERT_TRUE(picture) << "cannot decode";
        const Result result = RunSecondChance(*picture);
        // The findings are printed for passing photos too, so the accuracy can be read from the
        // log even where nothing is asserted about it.
        std::printf("%s (%dx%d): %s\n", photo.file.c_str(), picture->w, picture->h,
                    result.count == 2 ? "pair" : "no pair");
        if (result.count != 2) {
            EXPECT_FALSE(IsSideView(photo.file)) << "a side view without a pair";
            continue;
        }
        ExpectSideViewPair(result, *picture);
        const Wheel truth[2] = {FittedTruth(photo.left, photo, *picture), FittedTruth(photo.right, photo, *picture)};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k == 0 ? "left wheel" : "right wheel");
            const double centreError = Distance(result.x[k], result.y[k], truth[k].x, truth[k].y);
            // The sign is kept for the printout: a found radius of 55 against a true 50 shows as
            // +10%, a rim marked too large. The check below takes the absolute value.
            const double rimError = (result.radius[k] - truth[k].rimRadius) / truth[k].rimRadius;
            std::printf("  %s: found (%d, %d) r %d, true (%.1f, %.1f) rim %.1f tyre %.1f: centre off by %.1f px "
                        "(%.0f%% of the tyre radius), rim radius off by %+.0f%%\n",
                        k == 0 ? "left " : "right", result.x[k], result.y[k], result.radius[k], truth[k].x,
                        truth[k].y, truth[k].rimRadius, truth[k].tyreRadius, centreError,
                        100.0 * centreError / truth[k].tyreRadius, 100.0 * rimError);
            // Photos from other angles may be off by any amount, provided the pair obeys the rules
            // checked above. On a side view with a tyre radius of 80 the centre may miss by 20
            // pixels.
            if (IsSideView(photo.file)) {
                EXPECT_LE(centreError, truth[k].tyreRadius / 4.0);
                EXPECT_LE(std::abs(rimError), kPhotoRimTolerance);
            }
        }
    }
}

}  // namespace
}  // namespace korvane
