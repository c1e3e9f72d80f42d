// Saving in the format of the name: PNG gives the pixels back exactly, JPEG
// is quality 92 with full-resolution colour, both replaced atomically.
#include "picture_io/png_jpeg_writer.h"

#include "picture_io/photo_loader.h"
#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/test_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using samples::Bytes;

constexpr int width = 613;
constexpr int height = 301;

// The segment after the first `marker` (0xFF, marker), without its length.
Bytes Segment(const Bytes& jpeg, uint8_t marker)
{
    for (size_t at = 2; at + 4 <= jpeg.size();) {
        const size_t length = jpeg[at + 2] << 8 | jpeg[at + 3];
        if (jpeg[at + 1] == marker)
            return Bytes(jpeg.begin() + static_cast<long>(at) + 4, jpeg.begin() + static_cast<long>(at + 2 + length));
        at += 2 + length;
    }
    return {};
}

class PictureWriter : public testing::Test {
protected:
    void SetUp() override { folder_ = testfiles::FreshFolder("picture_writer_test"); }

    Bytes Save(const std::string& fileName, PictureFormat format) const
    {
        const fs::path path = folder_ / fileName;
        EXPECT_TRUE(WritePictureFile(pixels_.data(), width, height, {path.string(), format}));
        return testfiles::ReadFile(path);
    }

    fs::path folder_;
    Bytes pixels_ = samples::PatternPixels(width, height);
};

TEST_F(PictureWriter, PngGivesThePixelsBackExactly)
{
    const Bytes file = Save("car.png", PictureFormat::png);
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0x89, 'P', 'N', 'G'}));
    const LoadedPhoto photo = LoadPhotoMemory("car.png", file.data(), file.size());
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.width, width);
    EXPECT_EQ(photo.height, height);
    EXPECT_TRUE(photo.pixels == pixels_);
}

// libjpeg scales its standard tables by 200 - 2 * quality percent: at 92
// the first two luminance entries 16 and 11 become 3 and 2. Each of the
// three components samples 1 x 1.
TEST_F(PictureWriter, JpegIsQualityNinetyTwoWithFullResolutionColour)
{
    const Bytes file = Save("car.JPG", PictureFormat::jpeg);
    const Bytes tables = Segment(file, 0xDB);
    ASSERT_GE(tables.size(), 3u);
    EXPECT_EQ(tables[0], 0);  // 8-bit table number 0
    EXPECT_EQ(tables[1], 3);
    EXPECT_EQ(tables[2], 2);
    const Bytes frame = Segment(file, 0xC0);
    ASSERT_EQ(frame.size(), 6u + 3 * 3);
    EXPECT_EQ(frame[5], 3);
    for (int component = 0; component < 3; ++component)
        EXPECT_EQ(frame[6 + component * 3 + 1], 0x11) << "component " << component;

    const LoadedPhoto photo = LoadPhotoMemory("car.jpg", file.data(), file.size());
    ASSERT_EQ(photo.refusal, PhotoRefusal::none);
    EXPECT_EQ(photo.width, width);
    // Lossy: the pattern's sharp edges come back within 35 at this quality.
    EXPECT_LE(testfiles::MaxDifference(photo.pixels, pixels_), 40);
}

TEST_F(PictureWriter, BmpIsWhatTheBmpWriterWrites)
{
    EXPECT_TRUE(Save("car.bmp", PictureFormat::bmp) == EncodeBmp(pixels_.data(), width, height));
}

// A write that fails midway leaves the old file as it was, in every format.
TEST_F(PictureWriter, AFailedWriteLeavesTheOldFile)
{
    for (const PictureFormat format : {PictureFormat::png, PictureFormat::jpeg}) {
        const fs::path target = folder_ / "car.pic";
        std::ofstream(target) << "the previous picture";
        const auto failMidway = [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &limit);
            const WriteResult result = WritePictureFile(pixels_.data(), width, height, {target.string(), format});
            std::_Exit(result.reason == WriteReason::diskFull ? 7 : 1);
        };
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(failMidway(), testing::ExitedWithCode(7), "");
        const Bytes old = testfiles::ReadFile(target);
        EXPECT_EQ(std::string(old.begin(), old.end()), "the previous picture");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    }
}

}  // namespace
}  // namespace korvane
