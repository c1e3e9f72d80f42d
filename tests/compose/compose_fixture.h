// Small generated pictures and catalogue files for the compositing tests.
#pragma once

#include "compose/picture.h"
#include "core/edit_state.h"
#include "picture_io/bitmap_file.h"
#include "resources/builtin.h"
#include "tests/support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvane::test {

// Picture pixels are addressed with y counted from the bottom row.
inline Rgb PixelOf(const EditState& state, int x, int y)
{
    const uint8_t* p = state.compositePixels.data() + (static_cast<size_t>(y) * state.imageWidth + x) * 3;
    return {p[2], p[1], p[0]};
}

inline void SetPixel(EditState& state, int x, int y, Rgb colour)
{
    uint8_t* p = state.compositePixels.data() + (static_cast<size_t>(y) * state.imageWidth + x) * 3;
    p[0] = colour.blue, p[1] = colour.green, p[2] = colour.red;
}

// A picture of width x height for one layer, whose pixel (x, y) starts as
// colourOf(x, y), y counted from the bottom row.
struct TestPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    TestPicture(int w, int h, const std::function<Rgb(int, int)>& colourOf)
        : width(w), height(h), pixels(static_cast<size_t>(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Set(x, y, colourOf(x, y));
    }

    Picture View() { return {pixels.data(), width, height}; }

    Rgb At(int x, int y) const
    {
        const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 3;
        return {p[2], p[1], p[0]};
    }

    void Set(int x, int y, Rgb colour)
    {
        uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 3;
        p[0] = colour.blue, p[1] = colour.green, p[2] = colour.red;
    }
};

inline std::function<Rgb(int, int)> Plain(Rgb colour)
{
    return [colour](int, int) { return colour; };
}

// A catalogue picture as the layers receive it: decoded from its BMP bytes.
inline Bitmap32 ArtworkOf(const RgbPicture& picture)
{
    const std::vector<uint8_t> file = EncodeTrueColourBmp(picture);
    std::optional<Bitmap32> bitmap = DecodeBitmapMemory(file.data(), file.size());
    EXPECT_TRUE(bitmap);
    return bitmap ? std::move(*bitmap) : Bitmap32{};
}

// A photo of width x height whose pixel (x, y) is colourOf(x, y); the
// composite starts as a copy, as after loading.
inline EditState PhotoState(int width, int height, const std::function<Rgb(int, int)>& colourOf)
{
    EditState state;
    state.imageWidth = width;
    state.imageHeight = height;
    state.compositePixels.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(state, x, y, colourOf(x, y));
    state.sourcePixels = state.compositePixels;
    return state;
}

// Two wheels of one radius on one level, detected and confirmed as they
// stand (17-inch rims, black calipers).
inline void ConfirmWheels(EditState& state, int leftX, int rightX, int y, int radius)
{
    state.wheelCirclesExist = true;
    state.wheelX = {leftX, rightX};
    state.wheelY = {y, y};
    state.wheelRadius = {radius, radius};
    state.savedWheelX = {static_cast<uint32_t>(leftX), static_cast<uint32_t>(rightX)};
    state.savedWheelY = {y, y};
    state.savedWheelRadius = {static_cast<uint32_t>(radius), static_cast<uint32_t>(radius)};
    state.rimSizeIndex = 4;
    state.rimSizeInches = 17;
    state.brakeBitmapA = brakeBlackFirst;
    state.brakeBitmapB = brakeBlackSecond;
}

// Every pixel different from its neighbours, so that any misplaced copy shows.
inline Rgb Pattern(int x, int y)
{
    return {static_cast<uint8_t>(x * 7 + y * 3 + 1), static_cast<uint8_t>(x * 13 + y * 29 + 2),
            static_cast<uint8_t>((x ^ y) * 5 + 3)};
}

// A folder of its own for each test, below the build folder.
inline std::string TestFolder()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    const std::filesystem::path folder = std::filesystem::path(KORVANE_BINARY_DIR) / "compose_test" / name;
    std::filesystem::create_directories(folder);
    return folder.string();
}

inline std::string WriteBmp(const std::string& folder, const std::string& name, const RgbPicture& picture)
{
    const std::string path = folder + "/" + name;
    EXPECT_TRUE(WriteFileBytes(path, EncodeTrueColourBmp(picture)));
    return path;
}

}  // namespace korvane::test
