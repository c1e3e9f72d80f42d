// The BMP bytes, their reading by FreeImage and by ImageMagick, and a
// replace that never destroys the file it replaces.
#include "picture_io/bmp_writer.h"

#include "picture_io/photo_loader.h"
#include "tests/picture_io/sample_photos.h"
#include "tests/picture_io/test_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using samples::Bytes;

uint32_t Read16(const Bytes& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8;
}

uint32_t Read32(const Bytes& bytes, size_t at)
{
    return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

struct SizeCase {
    int width;
    int height;
    uint32_t paddedRow;
};

class BmpBytes : public testing::TestWithParam<SizeCase> {};

TEST_P(BmpBytes, HeadersAndPaddedRowsAreExact)
{
    const auto [width, height, paddedRow] = GetParam();
    const Bytes pixels = samples::PatternPixels(width, height);
    const Bytes file = EncodeBmp(pixels.data(), width, height);
    const uint32_t imageSize = paddedRow * height;
    ASSERT_EQ(file.size(), 54 + imageSize);

    struct Field {
        const char* name;
        size_t offset;
        int bytes;
        uint32_t value;
    };
    for (const Field& field : {Field{"bfType", 0, 2, 0x4D42}, Field{"bfSize", 2, 4, 54 + imageSize},
                               Field{"bfReserved1", 6, 2, 0}, Field{"bfReserved2", 8, 2, 0},
                               Field{"bfOffBits", 10, 4, 54}, Field{"biSize", 14, 4, 40},
                               Field{"biWidth", 18, 4, static_cast<uint32_t>(width)},
                               Field{"biHeight", 22, 4, static_cast<uint32_t>(height)}, Field{"biPlanes", 26, 2, 1},
                               Field{"biBitCount", 28, 2, 24}, Field{"biCompression", 30, 4, 0},
                               Field{"biSizeImage", 34, 4, imageSize}, Field{"biXPelsPerMeter", 38, 4, 0},
                               Field{"biYPelsPerMeter", 42, 4, 0}, Field{"biClrUsed", 46, 4, 0},
                               Field{"biClrImportant", 50, 4, 0}}) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.bytes == 2 ? Read16(file, field.offset) : Read32(file, field.offset), field.value);
    }

    const size_t pixelBytes = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        SCOPED_TRACE(y);
        const uint8_t* row = &file[54 + static_cast<size_t>(y) * paddedRow];
        ASSERT_EQ(std::memcmp(row, &pixels[y * pixelBytes], pixelBytes), 0);
        for (size_t pad = pixelBytes; pad < paddedRow; ++pad)
            ASSERT_EQ(row[pad], 0);
    }
}

// FreeImage reads the file back to the same pixels, rows bottom first.
TEST_P(BmpBytes, FreeImageReadsThePictureBack)
{
    const auto [width, height, paddedRow] = GetParam();
    const Bytes pixels = samples::PatternPixels(width, height);
    Bytes file = EncodeBmp(pixels.data(), width, height);
    FIMEMORY* memory = FreeImage_OpenMemory(file.data(), static_cast<DWORD>(file.size()));
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(FIF_BMP, memory, 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), static_cast<unsigned>(width));
    EXPECT_EQ(FreeImage_GetHeight(bitmap), static_cast<unsigned>(height));
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 24u);
    for (int y = 0; y < height; ++y)
        EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(bitmap, y), &pixels[y * width * 3], width * 3), 0) << y;
    FreeImage_Unload(bitmap);
    FreeImage_CloseMemory(memory);
}

INSTANTIATE_TEST_SUITE_P(Widths, BmpBytes,
                         testing::Values(SizeCase{1000, 4, 3000}, SizeCase{666, 5, 2000}, SizeCase{1, 3, 4},
                                         SizeCase{2, 2, 8}, SizeCase{3, 2, 12}, SizeCase{501, 2, 1504}));

// What the writer gives, the loader takes back unchanged.
TEST(BmpRoundTrip, LoaderReadsTheSavedPictureUnchanged)
{
    for (auto [width, height] : {std::pair{1000, 666}, std::pair{666, 1000}, std::pair{503, 200}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Bytes pixels = samples::PatternPixels(width, height);
        const Bytes file = EncodeBmp(pixels.data(), width, height);
        const LoadedPhoto photo = LoadPhotoMemory("saved.bmp", file.data(), file.size());
        ASSERT_EQ(photo.refusal, PhotoRefusal::none);
        EXPECT_TRUE(photo.pixels == pixels);
    }
}

TEST(BmpBytes, SizesThatMakeNoBmpGiveNothing)
{
    const uint8_t pixel[3] = {1, 2, 3};
    EXPECT_TRUE(EncodeBmp(pixel, 0, 1).empty());
    EXPECT_TRUE(EncodeBmp(pixel, 1, 0).empty());
    EXPECT_TRUE(EncodeBmp(pixel, -1, 1).empty());
    // Rows of 3 * 40000 bytes, 40000 of them: more than a BMP's 4 GB.
    EXPECT_TRUE(EncodeBmp(pixel, 40000, 40000).empty());
}

class BmpFile : public testing::Test {
protected:
    void SetUp() override { folder_ = testfiles::FreshFolder("bmp_file_test"); }

    // Only the target (and whatever the test put there) is left in the folder.
    std::vector<std::string> FolderContents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void PutOldFile(const fs::path& path) const { std::ofstream(path) << oldContents_; }

    bool HoldsOldFile(const fs::path& path) const
    {
        return testfiles::ReadFile(path) == Bytes(oldContents_.begin(), oldContents_.end());
    }

    const std::string oldContents_ = "the previous picture";
    fs::path folder_;
    Bytes pixels_ = samples::PatternPixels(666, 300);
};

TEST_F(BmpFile, WritesTheEncodedBytes)
{
    const fs::path target = folder_ / "car.bmp";
    EXPECT_EQ(WriteBmpFile(pixels_.data(), target.string(), 666, 300).failure, WriteFailure::none);
    EXPECT_TRUE(testfiles::ReadFile(target) == EncodeBmp(pixels_.data(), 666, 300));
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"car.bmp"});
}

TEST_F(BmpFile, ReplacesAnExistingFileKeepingItsPermissions)
{
    const fs::path target = folder_ / "car.bmp";
    PutOldFile(target);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    EXPECT_EQ(WriteBmpFile(pixels_.data(), target.string(), 666, 300).failure, WriteFailure::none);
    EXPECT_TRUE(testfiles::ReadFile(target) == EncodeBmp(pixels_.data(), 666, 300));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"car.bmp"});
}

TEST_F(BmpFile, MissingFolderCreatesNothing)
{
    const fs::path target = folder_ / "no such folder" / "car.bmp";
    testing::internal::CaptureStdout();
    const WriteResult result = WriteBmpFile(pixels_.data(), target.string(), 666, 300);
    EXPECT_EQ(result.failure, WriteFailure::cannotCreate);
    EXPECT_EQ(result.reason, WriteReason::noFolder);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(FolderContents().empty());
}

TEST_F(BmpFile, FolderOfTheTargetNameIsLeftAlone)
{
    const fs::path target = folder_ / "car.bmp";
    fs::create_directories(target / "inside");
    testing::internal::CaptureStdout();
    const WriteResult result = WriteBmpFile(pixels_.data(), target.string(), 666, 300);
    EXPECT_EQ(result.failure, WriteFailure::cannotRename);
    EXPECT_EQ(result.reason, WriteReason::isFolder);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"car.bmp"});
}

// The process may write only 1000 bytes to any file: the write fails
// midway, as on a full disk, and the old file must survive untouched.
TEST_F(BmpFile, WriteFailingMidwayLeavesTheOldFileIntact)
{
    const fs::path target = folder_ / "car.bmp";
    PutOldFile(target);
    const auto failMidway = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const WriteResult result = WriteBmpFile(pixels_.data(), target.string(), 666, 300);
        std::_Exit(result.failure == WriteFailure::cannotWrite && result.reason == WriteReason::diskFull ? 7 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(failMidway(), testing::ExitedWithCode(7), "");
    EXPECT_TRUE(HoldsOldFile(target));
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"car.bmp"});
}

// An independent decoder sees the same size and pixels.
TEST_F(BmpFile, ImageMagickReadsTheSavedFile)
{
    if (!testfiles::HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    for (auto [width, height] : {std::pair{666, 300}, std::pair{1000, 200}, std::pair{503, 210}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Bytes pixels = samples::PatternPixels(width, height);
        const fs::path target = folder_ / "car.bmp";
        ASSERT_EQ(WriteBmpFile(pixels.data(), target.string(), width, height).failure, WriteFailure::none);

        const fs::path size = folder_ / "size.txt";
        ASSERT_EQ(std::system(("identify -format '%w %h' '" + target.string() + "' > '" + size.string() + "'").c_str()),
                  0);
        std::ifstream sizeText(size);
        int seenWidth = 0, seenHeight = 0;
        sizeText >> seenWidth >> seenHeight;
        EXPECT_EQ(seenWidth, width);
        EXPECT_EQ(seenHeight, height);

        // ImageMagick gives rows top first; flipped they are ours.
        const fs::path raw = folder_ / "car.bgr";
        ASSERT_EQ(std::system(("convert '" + target.string() + "' -flip -depth 8 'bgr:" + raw.string() + "'").c_str()),
                  0);
        EXPECT_TRUE(testfiles::ReadFile(raw) == pixels);
    }
}

}  // namespace
}  // namespace korvane
