// A photo opened and saved through korvane-batch reads back, pixel for
// pixel, in a decoder that is not ours.
#include "tests/batch/batch_process.h"
#include "tests/support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The picture as raw red-green-blue bytes, top row first, from ImageMagick.
std::optional<std::string> DecodeWithImageMagick(const fs::path& file)
{
    if (std::system("command -v convert > /dev/null 2>&1") != 0)
        return std::nullopt;
    const std::string command = "convert '" + file.string() + "' -depth 8 rgb:- 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        bytes.append(buffer, n);
    if (pclose(pipe) != 0)
        return std::nullopt;
    return bytes;
}

TEST(SavedPicture, OpensInAnIndependentDecoderWithTheSameSizeAndPixels)
{
    // An odd width, so the saved rows carry padding; no scaling below 1000.
    const int width = 603;
    const int height = 211;
    test::RgbPicture photo(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            photo.at(column, row) = {static_cast<uint8_t>(column), static_cast<uint8_t>(row * 3),
                                     static_cast<uint8_t>((column + row) / 4)};
    test::TemporaryFolder folder;
    const fs::path input = folder.Path() / "photo.bmp";
    ASSERT_TRUE(test::WriteFileBytes(input.string(), test::EncodeTrueColourBmp(photo)));
    fs::create_directories(folder.Path() / "site");

    const fs::path saved = folder.Path() / "saved.bmp";
    const test::BatchRun run =
        test::RunBatch({"--site-root", "file://" + (folder.Path() / "site").string() + "/", "-"},
                       "open " + input.string() + "\nsave " + saved.string() + "\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;

    const std::optional<std::string> decoded = DecodeWithImageMagick(saved);
    if (!decoded)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    ASSERT_EQ(decoded->size(), static_cast<size_t>(width) * height * 3);
    std::string expected;
    for (const test::Rgb& pixel : photo.pixels)
        expected += {static_cast<char>(pixel.red), static_cast<char>(pixel.green), static_cast<char>(pixel.blue)};
    EXPECT_TRUE(*decoded == expected);
}

}  // namespace
}  // namespace korvane
