// The Hough wheel finder on the shared real photos, when they are present:
// the wheels it marks against the true circles of the folder's manifest,
// parts of the photos that hold one wheel or none, and where the detect
// command prefers its rims to the finder's circles.
#include "tests/detect/hough_wheel_finder_check.h"

#include "app/wheel_detection.h"
#include "picture_io/photo_loader.h"
#include "picture_io/png_jpeg_writer.h"
#include "picture_io/resample.h"
#include "tests/support/photo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace korvane::hough_test {
namespace {

namespace fixtures = korvane::fixtures;

const std::string kPhotoFolder = fixtures::SharedPhotoDir();

Picture FromPhoto(fixtures::PhotoPixels photo)
{
    return {photo.width, photo.height, std::move(photo.pixels)};
}

// Fits a picture as the program does before detection.
std::optional<Picture> FitLikeTheProgram(const Picture& photo)
{
    const auto [fitWidth, fitHeight] = FitPhotoSize(photo.w, photo.h);
    Picture fitted{fitWidth, fitHeight, {}};
    fitted.pixels.resize(static_cast<size_t>(fitted.w) * fitted.h * 3);
    if (!ResamplePixels(photo.pixels.data(), photo.w, photo.h, fitted.pixels.data(), fitted.w, fitted.h))
        return std::nullopt;
    return fitted;
}

// The photos that are true side views: the Hough finder must mark both
// wheels there. The others are only checked to obey the pairing rules.
bool IsSideView(const std::string& file)
{
    return file == "car05.jpg" || file == "car14.jpg";
}

// The rims are drawn at the found radius: within a tenth of the rim's own
// radius they still sit where metal meets rubber.
constexpr double kPhotoRimTolerance = 0.1;

TEST(HoughFinderPhotos, MarksTheWheelsOfTheSharedPhotos)
{
    const std::vector<fixtures::ManifestPhoto> photos = fixtures::ReadPhotoManifest(kPhotoFolder);
    if (photos.empty())
        GTEST_SKIP() << "no shared photos beside the source folder";
    for (const fixtures::ManifestPhoto& photo : photos) {
        SCOPED_TRACE(photo.file);
        const std::optional<Picture> picture = FromPhoto(fixtures::LoadWorkingPicture(kPhotoFolder + "/" + photo.file));
        ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
        const Result result = RunHoughFinder(*picture);
        std::printf("%s (%dx%d): %s\n", photo.file.c_str(), picture->w, picture->h,
                    result.count == 2 ? "pair" : "no pair");
        if (result.count != 2) {
            EXPECT_FALSE(IsSideView(photo.file)) << "a side view without a pair";
            continue;
        }
        ExpectSideViewPair(result, *picture);
        ASSERT_EQ(photo.wheels.size(), 2u);
        const Wheel truth[2] = {photo.wheels[0], photo.wheels[1]};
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

std::optional<fixtures::ManifestPhoto> DevPhoto(const std::string& file)
{
    for (const fixtures::ManifestPhoto& photo : fixtures::ReadPhotoManifest(kPhotoFolder + "/dev")) {
        if (photo.file == file)
            return photo;
    }
    return std::nullopt;
}

// The dev photo as the program opens it; nothing when it cannot be read.
std::optional<Picture> DevPicture(const fixtures::ManifestPhoto& photo)
{
    return FromPhoto(fixtures::LoadWorkingPicture(kPhotoFolder + "/dev/" + photo.file));
}

// Both circles centred within a quarter of the tyre radius of the true
// wheel, their radii between the rim and the tyre.
void ExpectOnTheWheels(const Result& result, const fixtures::ManifestPhoto& photo)
{
    ASSERT_EQ(photo.wheels.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "left wheel" : "right wheel");
        const fixtures::TrueWheel& truth = photo.wheels[k];
        EXPECT_LE(Distance(result.x[k], result.y[k], truth.x, truth.y), truth.tyreRadius / 4.0);
        EXPECT_GE(result.radius[k], 0.5 * truth.tyreRadius);
        EXPECT_LE(result.radius[k], 1.15 * truth.tyreRadius);
    }
}

bool OnTheWheels(const Result& result, const fixtures::ManifestPhoto& photo)
{
    for (int k = 0; k < 2; ++k) {
        const fixtures::TrueWheel& truth = photo.wheels.at(k);
        if (Distance(result.x[k], result.y[k], truth.x, truth.y) > truth.tyreRadius / 4.0 ||
            result.radius[k] < 0.5 * truth.tyreRadius || result.radius[k] > 1.15 * truth.tyreRadius)
            return false;
    }
    return true;
}

Picture Smaller(const Picture& photo, double scale)
{
    Picture smaller{static_cast<int>(photo.w * scale), static_cast<int>(photo.h * scale), {}};
    smaller.pixels.resize(static_cast<size_t>(smaller.w) * smaller.h * 3);
    if (!ResamplePixels(photo.pixels.data(), photo.w, photo.h, smaller.pixels.data(), smaller.w, smaller.h))
        smaller.pixels.clear();
    return smaller;
}

fixtures::ManifestPhoto SmallerTruth(fixtures::ManifestPhoto photo, const Picture& from, const Picture& to)
{
    for (fixtures::TrueWheel& wheel : photo.wheels) {
        wheel.x = (wheel.x + 0.5) * to.w / from.w - 0.5;
        wheel.y = (wheel.y + 0.5) * to.h / from.h - 0.5;
        wheel.tyreRadius *= static_cast<double>(to.w) / from.w;
    }
    return photo;
}

// Black rims on a grey car: the search for the rim's edge finds one rim and
// the other tyre, radii too far apart for a pair of wheels. The transform's
// own circles, tyre to tyre, are still the wheels. Brightened or made
// smaller, the search once settled on the brake disc or the hub inside a
// black rim instead, less than half the tyre.
TEST(HoughFinderPhotos, MarksTheWheelsOfACarWithBlackRims)
{
    const std::optional<fixtures::ManifestPhoto> photo = DevPhoto("parts033r.jpg");
    if (!photo)
        GTEST_SKIP() << "no dev photos beside the source folder";
    const std::optional<Picture> picture = DevPicture(*photo);
    ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
    {
        SCOPED_TRACE("as it is");
        const Result result = RunHoughFinder(*picture);
        ASSERT_EQ(result.count, 2);
        ExpectOnTheWheels(result, *photo);
    }
    {
        SCOPED_TRACE("brightened");
        Picture brightened = *picture;
        for (uint8_t& value : brightened.pixels)
            value = static_cast<uint8_t>(std::min(0.8 * value + 50.0, 255.0));
        const Result result = RunHoughFinder(brightened);
        ASSERT_EQ(result.count, 2);
        ExpectOnTheWheels(result, *photo);
    }
    {
        SCOPED_TRACE("made smaller");
        const Picture smaller = Smaller(*picture, 0.8);
        ASSERT_FALSE(smaller.pixels.empty());
        const Result result = RunHoughFinder(smaller);
        ASSERT_EQ(result.count, 2);
        ExpectOnTheWheels(result, SmallerTruth(*photo, *picture, smaller));
    }
}

// Underexposed copies (each grey level raised to the power 1.8): the tyres,
// the rims and the floor below them end up within a few grey levels of one
// another, where no edge threshold of the transform reaches, and on the last
// three the wheel look sees steps no larger than the grain.
TEST(HoughFinderPhotos, MarksTheWheelsOfUnderexposedPhotos)
{
    for (const char* file :
         {"parts011r.jpg", "parts021r.jpg", "parts065r.jpg", "parts031r.jpg", "parts057r.jpg", "parts075r.jpg"}) {
        SCOPED_TRACE(file);
        const std::optional<fixtures::ManifestPhoto> photo = DevPhoto(file);
        if (!photo)
            GTEST_SKIP() << "no dev photos beside the source folder";
        std::optional<Picture> picture = DevPicture(*photo);
        ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
        for (uint8_t& value : picture->pixels)
            value = static_cast<uint8_t>(std::lround(255.0 * std::pow(value / 255.0, 1.8)));
        const Result result = RunHoughFinder(*picture);
        ASSERT_EQ(result.count, 2);
        ExpectOnTheWheels(result, *photo);
    }
}

// The small shared side view (640 x 360) made darker or grainy: read whole,
// its wheels' edges are hardly larger than the grain.
TEST(HoughFinderPhotos, MarksTheWheelsOfASmallPhotoMadeDarkOrGrainy)
{
    const std::vector<fixtures::ManifestPhoto> photos = fixtures::ReadPhotoManifest(kPhotoFolder);
    const auto photo = std::find_if(photos.begin(), photos.end(),
                                    [](const fixtures::ManifestPhoto& p) { return p.file == "car14.jpg"; });
    if (photo == photos.end())
        GTEST_SKIP() << "no shared photos beside the source folder";
    const Picture original = FromPhoto(fixtures::LoadWorkingPicture(kPhotoFolder + "/" + photo->file));
    ASSERT_EQ(original.w, 640) << "cannot load";
    Picture dark = original;
    for (uint8_t& value : dark.pixels)
        value = static_cast<uint8_t>(std::lround(255.0 * std::pow(value / 255.0, 1.8)));
    Picture grainy = original;
    AddNoise(grainy, 12, 2);
    for (const auto& [name, picture] : {std::pair{"dark", &dark}, std::pair{"grainy", &grainy}}) {
        SCOPED_TRACE(name);
        const Result result = RunHoughFinder(*picture);
        ASSERT_EQ(result.count, 2);
        ExpectOnTheWheels(result, *photo);
    }
}

// A photo in a banner a third of its width wider on each side: the car then
// fills three fifths of the picture and its wheels lie less than a third of
// the width apart.
Picture InABanner(const Picture& photo)
{
    const int side = photo.w / 3;
    Picture banner{photo.w + 2 * side, photo.h,
                   std::vector<uint8_t>(static_cast<size_t>(photo.w + 2 * side) * photo.h * 3, 128)};
    for (int y = 0; y < photo.h; ++y)
        std::memcpy(&banner.pixels[(static_cast<size_t>(y) * banner.w + side) * 3],
                    &photo.pixels[static_cast<size_t>(y) * photo.w * 3], static_cast<size_t>(photo.w) * 3);
    return banner;
}

TEST(HoughFinderPhotos, MarksTheWheelsOfACarInAWideBanner)
{
    for (const char* file : {"parts011r.jpg", "parts031r.jpg", "parts057r.jpg", "parts075r.jpg"}) {
        SCOPED_TRACE(file);
        std::optional<fixtures::ManifestPhoto> photo = DevPhoto(file);
        if (!photo)
            GTEST_SKIP() << "no dev photos beside the source folder";
        const std::optional<Picture> picture = DevPicture(*photo);
        ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
        for (fixtures::TrueWheel& wheel : photo->wheels)
            wheel.x += picture->w / 3;
        const Result result = RunHoughFinder(InABanner(*picture));
        ASSERT_EQ(result.count, 2);
        ExpectOnTheWheels(result, *photo);
    }
}

// The same photos made smaller too, in a banner: their tyres are then
// smaller than any circle the finder can give, and it gives the arches
// around them, which the pair check alone takes for wheels. The detect
// command uses the Hough finder's rims of the same wheels instead.
TEST(HoughFinderPhotos, DetectionGivesTheRimsOfSmallWheelsNotTheArches)
{
    // Where only one of the finder's circles lies well outside its rim (the
    // other on the tyre), the rims are taken all the same.
    const struct {
        const char* file;
        double scale;
    } photos[] = {
        {"parts015r.jpg", 0.6}, {"parts037r.jpg", 0.6}, {"parts057r.jpg", 0.6}, {"parts067r.jpg", 0.6},
        {"parts037r.jpg", 0.5}, {"parts055r.jpg", 0.7}, {"parts075r.jpg", 0.7},
    };
    for (const auto& [file, scale] : photos) {
        SCOPED_TRACE(std::string(file) + " at " + std::to_string(scale));
        const std::optional<fixtures::ManifestPhoto> photo = DevPhoto(file);
        if (!photo)
            GTEST_SKIP() << "no dev photos beside the source folder";
        const std::optional<Picture> picture = DevPicture(*photo);
        ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
        const Picture smaller = Smaller(*picture, scale);
        ASSERT_FALSE(smaller.pixels.empty());
        const Picture banner = InABanner(smaller);
        fixtures::ManifestPhoto truth = SmallerTruth(*photo, *picture, smaller);
        for (fixtures::TrueWheel& wheel : truth.wheels)
            wheel.x += smaller.w / 3;
        const WheelDetection found = DetectWheelPair(banner.pixels.data(), banner.w, banner.h, 0, {});
        EXPECT_EQ(found.check, WheelCheck::passed);
        ExpectOnTheWheels({2, found.x, found.y, found.radius}, truth);
    }
}

// A photo on a canvas of `widthFactor` by `heightFactor` its size, with
// these shares of the spare room left of it and below it (by default a
// little right of the middle and low), the rest filled with its edge pixels
// drawn out: a car small in the frame, as a phone shows one taken from
// further off. Its true wheels move with it.
struct FramedPhoto {
    Picture canvas;
    fixtures::ManifestPhoto truth;
};

FramedPhoto OnALargerCanvas(const Picture& photo, const fixtures::ManifestPhoto& truth, double widthFactor,
                            double heightFactor, double spareLeft = 0.6, double spareBelow = 0.45)
{
    FramedPhoto framed{{static_cast<int>(photo.w * widthFactor), static_cast<int>(photo.h * heightFactor), {}}, truth};
    Picture& canvas = framed.canvas;
    canvas.pixels.resize(static_cast<size_t>(canvas.w) * canvas.h * 3);
    const int left = static_cast<int>(spareLeft * (canvas.w - photo.w));
    const int bottom = static_cast<int>(spareBelow * (canvas.h - photo.h));
    for (int y = 0; y < canvas.h; ++y) {
        const int fromY = std::clamp(y - bottom, 0, photo.h - 1);
        for (int x = 0; x < canvas.w; ++x) {
            const int fromX = std::clamp(x - left, 0, photo.w - 1);
            std::memcpy(&canvas.pixels[(static_cast<size_t>(y) * canvas.w + x) * 3],
                        &photo.pixels[(static_cast<size_t>(fromY) * photo.w + fromX) * 3], 3);
        }
    }
    for (fixtures::TrueWheel& wheel : framed.truth.wheels) {
        wheel.x += left;
        wheel.y += bottom;
    }
    return framed;
}

// Fitted to the program's size, such a car's tyres have a radius of 21 to 30
// pixels: smaller than any circle the finder gives, and read at half size
// the transform found no pair of them either. The whole picture is read for
// them.
TEST(HoughFinderPhotos, DetectionFindsTheWheelsOfACarSmallInTheFrame)
{
    for (const char* file : {"parts023r.jpg", "parts047r.jpg", "parts067r.jpg", "parts073r.jpg"}) {
        SCOPED_TRACE(file);
        const std::optional<fixtures::ManifestPhoto> photo = DevPhoto(file);
        if (!photo)
            GTEST_SKIP() << "no dev photos beside the source folder";
        const std::optional<Picture> picture = DevPicture(*photo);
        ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
        const FramedPhoto framed = OnALargerCanvas(*picture, *photo, 2.5, 2.2);
        const std::optional<Picture> fitted = FitLikeTheProgram(framed.canvas);
        ASSERT_TRUE(fitted);
        const fixtures::ManifestPhoto truth = SmallerTruth(framed.truth, framed.canvas, *fitted);
        const WheelDetection found = DetectWheelPair(fitted->pixels.data(), fitted->w, fitted->h, 0, {});
        EXPECT_EQ(found.check, WheelCheck::passed);
        ExpectOnTheWheels({2, found.x, found.y, found.radius}, truth);
    }
}

// A car with black rims small in a wide frame: the transform's circles lie
// on its tyres, and the wheel look, read from them, finds the rims' edge at
// the ends of the spokes, inside the rims, under half the tyre. The tyres
// are marked rather than such rings.
TEST(HoughFinderPhotos, DetectionMarksNoRingInsideTheRims)
{
    const std::optional<fixtures::ManifestPhoto> photo = DevPhoto("parts033r.jpg");
    if (!photo)
        GTEST_SKIP() << "no dev photos beside the source folder";
    const std::optional<Picture> picture = DevPicture(*photo);
    ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
    for (const auto& [widthFactor, heightFactor] : {std::pair{2.0, 2.0}, std::pair{2.0, 1.5}}) {
        SCOPED_TRACE(heightFactor);
        const FramedPhoto framed = OnALargerCanvas(*picture, *photo, widthFactor, heightFactor);
        const std::optional<Picture> fitted = FitLikeTheProgram(framed.canvas);
        ASSERT_TRUE(fitted);
        const fixtures::ManifestPhoto truth = SmallerTruth(framed.truth, framed.canvas, *fitted);
        const WheelDetection found = DetectWheelPair(fitted->pixels.data(), fitted->w, fitted->h, 0, {});
        EXPECT_EQ(found.check, WheelCheck::passed);
        ExpectOnTheWheels({2, found.x, found.y, found.radius}, truth);
    }
}

// The same car in the middle of a frame a little larger, saved as a JPEG:
// the strict tries find its tyres but no rims that pass, and a looser try
// paired a wheel with the corner of the body (1.65 x) or with a ring inside
// the rim (1.5 x 1.7). A stricter try's tyres come before a looser try's
// circles.
TEST(HoughFinderPhotos, DetectionTakesTheTyresOfAStricterTryFirst)
{
    const std::optional<fixtures::ManifestPhoto> photo = DevPhoto("parts033r.jpg");
    if (!photo)
        GTEST_SKIP() << "no dev photos beside the source folder";
    const std::optional<Picture> picture = DevPicture(*photo);
    ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
    for (const auto& [widthFactor, heightFactor] : {std::pair{1.65, 1.65}, std::pair{1.5, 1.7}}) {
        SCOPED_TRACE(testing::Message() << widthFactor << " x " << heightFactor);
        const FramedPhoto framed = OnALargerCanvas(*picture, *photo, widthFactor, heightFactor, 0.5, 0.5);
        const std::vector<uint8_t> jpeg = EncodeJpeg(framed.canvas.pixels.data(), framed.canvas.w, framed.canvas.h);
        // Opened as the program opens a photo, fitted to its size.
        LoadedPhoto opened = LoadPhotoMemory("frame.jpg", jpeg.data(), jpeg.size());
        ASSERT_EQ(opened.refusal, PhotoRefusal::none);
        const Picture fitted{opened.width, opened.height, std::move(opened.pixels)};
        const fixtures::ManifestPhoto truth = SmallerTruth(framed.truth, framed.canvas, fitted);
        const WheelDetection found = DetectWheelPair(fitted.pixels.data(), fitted.w, fitted.h, 0, {});
        EXPECT_EQ(found.check, WheelCheck::passed);
        ExpectOnTheWheels({2, found.x, found.y, found.radius}, truth);
    }
}

// A banner's lettering, upside down under a car's body: two letters O side
// by side, of radius 12 and 13 pixels, which the pair check takes for two
// wheels.
TEST(HoughFinderPhotos, GivesNoPairOnTheLetteringOfABanner)
{
    const std::optional<fixtures::ManifestPhoto> photo = DevPhoto("parts025r.jpg");
    if (!photo)
        GTEST_SKIP() << "no dev photos beside the source folder";
    const std::optional<Picture> picture = DevPicture(*photo);
    ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
    // The top three fifths, upside down: rows are stored bottom first, so
    // the top's rows are the last ones, taken from the last down.
    const int rows = static_cast<int>(0.6 * picture->h);
    Picture flipped{picture->w, rows, {}};
    const size_t rowBytes = static_cast<size_t>(picture->w) * 3;
    for (int y = 0; y < rows; ++y)
        flipped.pixels.insert(flipped.pixels.end(), picture->pixels.begin() + (picture->h - 1 - y) * rowBytes,
                              picture->pixels.begin() + (picture->h - y) * rowBytes);
    const Picture larger = Smaller(flipped, 1.5);
    ASSERT_FALSE(larger.pixels.empty());
    const WheelDetection found = DetectWheelPair(larger.pixels.data(), larger.w, larger.h, 0, {});
    EXPECT_NE(found.check, WheelCheck::passed)
        << "(" << found.x[0] << ", " << found.y[0] << ") r " << found.radius[0] << " and (" << found.x[1] << ", "
        << found.y[1] << ") r " << found.radius[1];
}

// Black wheels on a black floor, made three times as bright: the transform
// then finds circles on the wheel arches, and the ring search the tyre of one
// wheel and the rim of the other. Arch-sized circles are not the wheels.
TEST(HoughFinderPhotos, GivesNoArchSizedPairOnABrightenedDarkPhoto)
{
    const std::optional<fixtures::ManifestPhoto> photo = DevPhoto("parts071r.jpg");
    if (!photo)
        GTEST_SKIP() << "no dev photos beside the source folder";
    std::optional<Picture> picture = DevPicture(*photo);
    ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
    for (uint8_t& value : picture->pixels)
        value = static_cast<uint8_t>(std::min(3 * value, 255));
    const Result result = RunHoughFinder(*picture);
    if (result.count == 2)
        ExpectOnTheWheels(result, *photo);
}

Picture Mirrored(const Picture& photo)
{
    Picture mirrored = photo;
    for (int y = 0; y < photo.h; ++y) {
        for (int x = 0; x < photo.w; ++x)
            std::memcpy(&mirrored.pixels[(static_cast<size_t>(y) * photo.w + x) * 3],
                        &photo.pixels[(static_cast<size_t>(y) * photo.w + (photo.w - 1 - x)) * 3], 3);
    }
    return mirrored;
}

fixtures::ManifestPhoto MirroredTruth(fixtures::ManifestPhoto photo, int width)
{
    for (fixtures::TrueWheel& wheel : photo.wheels)
        wheel.x = width - 1 - wheel.x;
    std::swap(photo.wheels[0], photo.wheels[1]);
    return photo;
}

// A car seen from its other side is as much a side view: where the Hough
// finder marks a dev photo's wheels, it marks them in the mirror image too.
// A ring low inside a wheel, barely stronger than the wheel's own, once
// pulled one circle onto a hub in the mirrored copy.
TEST(HoughFinderPhotos, MarksTheSameWheelsInTheMirrorImage)
{
    const std::vector<fixtures::ManifestPhoto> photos = fixtures::ReadPhotoManifest(kPhotoFolder + "/dev");
    if (photos.empty())
        GTEST_SKIP() << "no dev photos beside the source folder";
    int compared = 0;
    for (const fixtures::ManifestPhoto& photo : photos) {
        const std::optional<Picture> picture = DevPicture(photo);
        ASSERT_TRUE(picture && picture->w > 0) << "cannot load " << photo.file;
        const Result asItIs = RunHoughFinder(*picture);
        if (asItIs.count != 2 || !OnTheWheels(asItIs, photo))
            continue;
        SCOPED_TRACE(photo.file + " mirrored");
        ++compared;
        const Result mirrored = RunHoughFinder(Mirrored(*picture));
        ASSERT_EQ(mirrored.count, 2);
        ExpectOnTheWheels(mirrored, MirroredTruth(photo, picture->w));
    }
    std::printf("%d dev photos compared with their mirror image\n", compared);
}

// Made smaller, a car whose wheels the transform finds at the tyres: the
// search for a wheel inside an arch once took a ring at the smallest radius
// and lowest centre it searched, a third of the tyre, for a rim.
TEST(HoughFinderPhotos, MarksTheWheelsOfAPhotoMadeSmaller)
{
    const std::optional<fixtures::ManifestPhoto> photo = DevPhoto("parts027r.jpg");
    if (!photo)
        GTEST_SKIP() << "no dev photos beside the source folder";
    const std::optional<Picture> picture = DevPicture(*photo);
    ASSERT_TRUE(picture && picture->w > 0) << "cannot load";
    const Picture smaller = Smaller(*picture, 0.7);
    ASSERT_FALSE(smaller.pixels.empty());
    const Result result = RunHoughFinder(smaller);
    ASSERT_EQ(result.count, 2);
    ExpectOnTheWheels(result, SmallerTruth(*photo, *picture, smaller));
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

class HoughFinderPhotoPart : public testing::TestWithParam<PhotoPart> {};

// Car bodies, windows, walls and foliage hold arcs enough for a circle
// transform; without two wheels side by side none of them is a pair.
TEST_P(HoughFinderPhotoPart, HasNoWheelPair)
{
    const PhotoPart& part = GetParam();
    if (kPhotoFolder.empty())
        GTEST_SKIP() << "no shared photos beside the source folder";
    const std::optional<fixtures::PhotoPixels> decoded = fixtures::LoadPhotoPixels(kPhotoFolder + "/" + part.file);
    ASSERT_TRUE(decoded) << "cannot decode " << part.file;
    const std::optional<Picture> photo = FromPhoto(*decoded);
    const std::optional<Picture> picture = FitLikeTheProgram(CutOut(*photo, part));
    ASSERT_TRUE(picture);
    EXPECT_NE(RunHoughFinder(*picture).count, 2);
}

INSTANTIATE_TEST_SUITE_P(
    SharedPhotos, HoughFinderPhotoPart,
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
}  // namespace korvane::hough_test
