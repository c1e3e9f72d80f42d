// The second wheel finder on the shared real photos, when they are present:
// the wheels it marks against the true circles of the folder's manifest, and
// parts of the photos that hold one wheel or none.
#include "tests/detect/second_chance_check.h"

#include "picture_io/resample.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace korvane::second_chance_test {
namespace {

// The shared photos sit in a "shared/photos" folder beside the checkout, or
// beside the folder that holds it when the checkout is a worktree.
std::string PhotoFolder()
{
    std::filesystem::path folder = std::filesystem::path(KORVANE_SOURCE_DIR).parent_path();
    for (int level = 0; level < 2; ++level, folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "shared" / "photos" / "MANIFEST.tsv"))
            return (folder / "shared" / "photos").string() + "/";
    }
    return {};
}

const std::string kPhotoFolder = PhotoFolder();

// The whole photo at its own size, rows bottom first without padding.
std::optional<Picture> DecodePhoto(const std::string& path)
{
    FIBITMAP* decoded = FreeImage_Load(FreeImage_GetFIFFromFilename(path.c_str()), path.c_str(), 0);
    if (decoded == nullptr)
        return std::nullopt;
    FIBITMAP* bitmap = FreeImage_ConvertTo24Bits(decoded);
    FreeImage_Unload(decoded);
    if (bitmap == nullptr)
        return std::nullopt;
    Picture photo{static_cast<int>(FreeImage_GetWidth(bitmap)), static_cast<int>(FreeImage_GetHeight(bitmap)), {}};
    const size_t rowBytes = static_cast<size_t>(photo.w) * 3;
    photo.pixels.resize(rowBytes * photo.h);
    for (int y = 0; y < photo.h; ++y)
        std::memcpy(&photo.pixels[y * rowBytes], FreeImage_GetScanLine(bitmap, y), rowBytes);
    FreeImage_Unload(bitmap);
    return photo;
}

// Fits the photo as the program does before detection: longer side at most
// 1000 pixels.
std::optional<Picture> FitLikeTheProgram(const Picture& photo)
{
    Picture fitted{photo.w, photo.h, {}};
    if (photo.w > 1000 && photo.w > photo.h)
        fitted = {1000, photo.h * 1000 / photo.w, {}};
    else if (photo.h > 1000 && photo.h > photo.w)
        fitted = {photo.w * 1000 / photo.h, 1000, {}};
    fitted.pixels.resize(static_cast<size_t>(fitted.w) * fitted.h * 3);
    if (!ResamplePixels(photo.pixels.data(), photo.w, photo.h, fitted.pixels.data(), fitted.w, fitted.h))
        return std::nullopt;
    return fitted;
}

// One line of the photo folder's manifest: the true circles in the photo's
// own pixels, y from the top row.
struct PhotoTruth {
    std::string file;
    int width = 0;
    int height = 0;
    Wheel left;
    Wheel right;
};

std::vector<PhotoTruth> ReadManifest()
{
    std::ifstream in(kPhotoFolder + "MANIFEST.tsv");
    std::vector<PhotoTruth> photos;
    std::string line;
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
    const double scale = static_cast<double>(fitted.w) / photo.width;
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

TEST(SecondChancePhotos, MarksTheWheelsOfTheSharedPhotos)
{
    const std::vector<PhotoTruth> photos = ReadManifest();
    if (photos.empty())
        GTEST_SKIP() << "no shared photos beside the source folder";
    for (const PhotoTruth& photo : photos) {
        SCOPED_TRACE(photo.file);
        const std::optional<Picture> decoded = DecodePhoto(kPhotoFolder + photo.file);
        ASSERT_TRUE(decoded) << "cannot decode";
        const std::optional<Picture> picture = FitLikeTheProgram(*decoded);
        ASSERT_TRUE(picture);
        const Result result = RunSecondChance(*picture);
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
            const double rimError = (result.radius[k] - truth[k].rimRadius) / truth[k].rimRadius;
            std::printf("  %s: found (%d, %d) r %d, true (%.1f, %.1f) rim %.1f tyre %.1f: centre off by %.1f px "
                        "(%.0f%% of the tyre radius), rim radius off by %+.0f%%\n",
                        k == 0 ? "left " : "right", result.x[k], result.y[k], result.radius[k], truth[k].x,
                        truth[k].y, truth[k].rimRadius, truth[k].tyreRadius, centreError,
                        100.0 * centreError / truth[k].tyreRadius, 100.0 * rimError);
            if (IsSideView(photo.file)) {
                EXPECT_LE(centreError, truth[k].tyreRadius / 4.0);
                EXPECT_LE(std::abs(rimError), kPhotoRimTolerance);
            }
        }
    }
}

// A part of a photo, in fractions of its size, measured from the top left.
struct PhotoPart {
    const char* name;
    const char* file;
    double left;
    double top;
    double right;
    double bottom;
};

void PrintTo(const PhotoPart& part, std::ostream* out)
{
    *out << part.name;
}

Picture CutOut(const Picture& photo, const PhotoPart& part)
{
    const int left = static_cast<int>(part.left * photo.w);
    const int right = static_cast<int>(part.right * photo.w);
    // Rows are stored bottom first, so the part's bottom edge is its first row.
    const int firstRow = photo.h - static_cast<int>(part.bottom * photo.h);
    const int lastRow = photo.h - static_cast<int>(part.top * photo.h);
    Picture cut{right - left, lastRow - firstRow, {}};
    const size_t rowBytes = static_cast<size_t>(cut.w) * 3;
    cut.pixels.resize(rowBytes * cut.h);
    for (int y = 0; y < cut.h; ++y)
        std::memcpy(&cut.pixels[y * rowBytes],
                    &photo.pixels[(static_cast<size_t>(firstRow + y) * photo.w + left) * 3], rowBytes);
    return cut;
}

class SecondChancePhotoPart : public testing::TestWithParam<PhotoPart> {};

// Car bodies, windows, walls and foliage hold arcs enough for a circle
// transform; without two wheels side by side none of them is a pair.
TEST_P(SecondChancePhotoPart, HasNoWheelPair)
{
    const PhotoPart& part = GetParam();
    if (kPhotoFolder.empty())
        GTEST_SKIP() << "no shared photos beside the source folder";
    const std::optional<Picture> photo = DecodePhoto(kPhotoFolder + part.file);
    ASSERT_TRUE(photo) << "cannot decode " << part.file;
    const std::optional<Picture> picture = FitLikeTheProgram(CutOut(*photo, part));
    ASSERT_TRUE(picture);
    EXPECT_NE(RunSecondChance(*picture).count, 2);
}

INSTANTIATE_TEST_SUITE_P(
    SharedPhotos, SecondChancePhotoPart,
    testing::Values(PhotoPart{"pickup_rear_wheel", "car05.jpg", 0.0, 0.0, 0.5, 1.0},
                    PhotoPart{"pickup_front_wheel", "car05.jpg", 0.5, 0.0, 1.0, 1.0},
                    PhotoPart{"pickup_body_and_wall", "car05.jpg", 0.0, 0.0, 1.0, 0.5},
                    PhotoPart{"beetle_front_wheel", "car14.jpg", 0.0, 0.0, 0.55, 1.0},
                    PhotoPart{"beetle_rear_wheel", "car14.jpg", 0.45, 0.0, 1.0, 1.0},
                    PhotoPart{"beetle_body", "car14.jpg", 0.0, 0.0, 1.0, 0.6},
                    PhotoPart{"beetle_body_to_arches", "car14.jpg", 0.0, 0.0, 1.0, 0.65},
                    PhotoPart{"sedan_foliage", "car15.jpg", 0.0, 0.0, 1.0, 0.5}),
    [](const testing::TestParamInfo<PhotoPart>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane::second_chance_test
