// Loading from the file system: what is not a readable regular file, the
// real photos, and pictures only another program can make.
#include "picture_io/photo_decoder.h"
#include "picture_io/photo_loader.h"

#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/test_files.h"
#include "tests/support/photo_fixture.h"
#include "tests/support/scoped_locale.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using samples::Bytes;

class PhotoFile : public testing::Test {
protected:
    void SetUp() override { folder_ = testfiles::FreshFolder("photo_file_test"); }

    std::string Write(const std::string& name, const Bytes& bytes)
    {
        const fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path.string();
    }

    fs::path folder_;
};

TEST_F(PhotoFile, ReadsTheSameAsFromMemory)
{
    const Bytes file = samples::Bmp24(samples::PatternPixels(1200, 800), 1200, 800);
    const LoadedPhoto fromFile = LoadPhotoFile(Write("shots.2007/car.bmp", file));
    const LoadedPhoto fromMemory = LoadPhotoMemory("car.bmp", file.data(), file.size());
    ASSERT_EQ(fromFile.refusal, PhotoRefusal::none);
    EXPECT_EQ(fromFile.width, 1000);
    EXPECT_EQ(fromFile.height, 666);
    EXPECT_TRUE(fromFile.pixels == fromMemory.pixels);
}

TEST_F(PhotoFile, WhatIsNoRegularFileIsUnreadable)
{
    fs::create_directories(folder_ / "folder.jpg");
    const std::string pipe = (folder_ / "pipe.bmp").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {(folder_ / "missing.jpg").string(), (folder_ / "folder.jpg").string(), pipe,
                                    std::string("/dev/zero.bmp")}) {
        SCOPED_TRACE(path);
        const LoadedPhoto photo = LoadPhotoFile(path);
        EXPECT_EQ(photo.refusal, PhotoRefusal::unreadable);
        EXPECT_TRUE(photo.pixels.empty());
    }
}

// A photo the person may not read is refused for that, not as damaged.
TEST_F(PhotoFile, AFileThatMayNotBeReadIsRefusedAsNotAllowed)
{
    const Bytes file = samples::Bmp24(samples::PatternPixels(600, 400), 600, 400);
    Write("locked.bmp", file);
    Write("closed/car.bmp", file);
    testfiles::OwnedByTheOrdinaryUser(folder_, 0755);
    testfiles::OwnedByTheOrdinaryUser(folder_ / "locked.bmp", 0200);
    testfiles::OwnedByTheOrdinaryUser(folder_ / "closed", 0200);

    const int status = testfiles::ExitStatusAsOrdinaryUser(
        [](const fs::path& folder) {
            if (LoadPhotoFile((folder / "locked.bmp").string()).refusal != PhotoRefusal::notAllowed)
                return 1;
            if (LoadPhotoFile((folder / "closed" / "car.bmp").string()).refusal != PhotoRefusal::notAllowed)
                return 2;
            return LoadPhotoFile((folder / "missing.bmp").string()).refusal == PhotoRefusal::unreadable ? 0 : 3;
        },
        folder_);
    EXPECT_EQ(status, 0) << "1: the unreadable file, 2: the file in a closed folder, 3: a missing file";
}

// A 300 MB file is refused for its size (it was reported as "too many
// pixels"), before it is read: the file here is sparse and holds no picture.
TEST_F(PhotoFile, AFileOverTheSizeLimitIsRefusedForItsSize)
{
    for (const auto& [name, size] : {std::pair{"car.bmp", uint64_t{300} << 20},
                                     std::pair{"car.jpg", uint64_t(maxPhotoFileBytes) + 1}}) {
        SCOPED_TRACE(name);
        const std::string path = Write(name, {'B', 'M'});
        fs::resize_file(path, size);
        EXPECT_EQ(LoadPhotoFile(path).refusal, PhotoRefusal::fileTooLarge);
    }
}

TEST_F(PhotoFile, FormatComesFromTheNameBeforeTheFileIsRead)
{
    EXPECT_EQ(LoadPhotoFile((folder_ / "missing.gif").string()).refusal, PhotoRefusal::unsupportedFormat);
    const Bytes bmp = samples::Bmp24(samples::PatternPixels(600, 300), 600, 300);
    EXPECT_EQ(LoadPhotoFile(Write("car.bmp.gif", bmp)).refusal, PhotoRefusal::unsupportedFormat);
}

// The window runs in the person's locale. In Turkish the C library's
// tolower leaves "I" as it is, and a phone's IMG_0001.HEIC was refused as
// a photo whose name says another format.
TEST(PhotoFormatFromName, EndingsInCapitalsAreReadInEveryLocale)
{
    const test::ScopedLocale turkish("tr_TR.UTF-8");
    if (!turkish.Active())
        GTEST_SKIP() << "no Turkish locale, and localedef could not make one";
    const struct {
        const char* name;
        PhotoFormat format;
    } cases[] = {
        {"IMG_0001.HEIC", PhotoFormat::heic},
        {"IMG_0001.HEIF", PhotoFormat::heic},
        {"IMG_0001.heic", PhotoFormat::heic},
        {"DSC_0001.JPG", PhotoFormat::jpeg},
        {"SIDE.PNG", PhotoFormat::png},
        {"SIDE.BMP", PhotoFormat::bmp},
        {"SIDE.AVIF", PhotoFormat::avif},
        // FreeImage's own list of endings, compared in the locale's case.
        {"SIDE.JIF", PhotoFormat::jpeg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhotoFormatFromName(c.name), c.format);
    }
}

// The locale a test makes is removed with it, and LOCPATH with it: each
// test run left about 3 MB in the temporary folder.
TEST(ScopedLocale, LeavesNoMadeLocaleBehind)
{
    const fs::path made = fs::temp_directory_path() / ("korvane-locales-" + std::to_string(getpid()));
    const bool hadLocpath = std::getenv("LOCPATH") != nullptr;
    {
        const test::ScopedLocale turkish("tr_TR.UTF-8");
        if (!turkish.Active())
            GTEST_SKIP() << "no Turkish locale, and localedef could not make one";
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(std::getenv("LOCPATH") != nullptr, hadLocpath);
}

struct RealPhoto {
    const char* file;
    int width, height;
};

TEST(RealPhotos, ArriveFitted)
{
    const fs::path photos = fixtures::SharedPhotoDir();
    if (photos.empty())
        GTEST_SKIP() << "no real photos beside the project";
    for (const RealPhoto& photo :
         {RealPhoto{"car05.jpg", 1000, 666}, RealPhoto{"car14.jpg", 640, 360}, RealPhoto{"car15.jpg", 1000, 666}}) {
        SCOPED_TRACE(photo.file);
        const LoadedPhoto loaded = LoadPhotoFile((photos / photo.file).string());
        ASSERT_EQ(loaded.refusal, PhotoRefusal::none);
        EXPECT_EQ(loaded.width, photo.width);
        EXPECT_EQ(loaded.height, photo.height);
    }
}

// A CMYK JPEG is refused for its colours rather than shown with a rough
// conversion; FreeImage cannot write one, ImageMagick can.
TEST_F(PhotoFile, CmykJpegIsRefused)
{
    if (!testfiles::HaveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const std::string rgb = Write("car.bmp", samples::Bmp24(samples::PatternPixels(600, 300), 600, 300));
    const std::string cmyk = (folder_ / "cmyk.jpg").string();
    ASSERT_EQ(std::system(("convert '" + rgb + "' -colorspace CMYK '" + cmyk + "'").c_str()), 0);
    EXPECT_EQ(LoadPhotoFile(cmyk).refusal, PhotoRefusal::notTwentyFourBits);
}

// ImageMagick writes BMPs with the version 5 header by default.
TEST_F(PhotoFile, BmpWrittenByImageMagickGivesThePicture)
{
    if (!testfiles::HaveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const Bytes pixels = samples::PatternPixels(601, 300);
    const std::string ppm = Write("car.ppm", samples::Ppm(pixels, 601, 300));
    const std::string bmp = (folder_ / "car.bmp").string();
    ASSERT_EQ(std::system(("convert '" + ppm + "' '" + bmp + "'").c_str()), 0);
    const LoadedPhoto photo = LoadPhotoFile(bmp);
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_TRUE(photo.pixels == pixels);
}

// An unscaled photo against an independent decoder: same pixels, same
// orientation (bottom row first), same channel order.
TEST(RealPhotos, UnscaledPhotoMatchesAnotherDecoder)
{
    const fs::path photo = fixtures::SharedPhoto("car14.jpg");
    if (photo.empty())
        GTEST_SKIP() << "no real photos beside the project";
    if (!testfiles::HaveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const fs::path raw = fs::path(KORVANE_BINARY_DIR) / "car14.bgr";
    const std::string convert = "convert -define jpeg:fancy-upsampling=off -define jpeg:dct-method=fast '" +
                                photo.string() + "' -flip -depth 8 'bgr:" + raw.string() + "'";
    ASSERT_EQ(std::system(convert.c_str()), 0);
    const Bytes expected = testfiles::ReadFile(raw);

    const LoadedPhoto loaded = LoadPhotoFile(photo.string());
    ASSERT_EQ(loaded.refusal, PhotoRefusal::none);
    ASSERT_EQ(loaded.pixels.size(), expected.size());
    // Tolerance: ImageMagick is told to decode as FreeImage does by default
    // (fast transform, colour planes not smoothed); the two still round a few
    // levels apart. A flipped or channel-swapped picture is off by far more.
    EXPECT_LE(testfiles::MaxDifference(loaded.pixels, expected), 8);
}

}  // namespace
}  // namespace korvane
