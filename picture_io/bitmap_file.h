// Decoding of the BMP images the compositing layers draw (catalogue files and
// built-in pictures), into 4-byte pixels independent of the display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// A catalogue picture is a few hundred pixels a side. These bounds are far
// above that and low enough that a forged header cannot make us allocate
// more than a quarter of a gigabyte: at most 16384 pixels a side and 2^26
// pixels in all (256 MiB at 4 bytes a pixel).
constexpr int64_t maxBitmapSide = 16384;
constexpr int64_t maxBitmapPixels = int64_t{1} << 26;

// The largest file we read into memory: the biggest 32-bit picture allowed
// above plus room for headers and palette.
constexpr int64_t maxBitmapFileBytes = 4 * maxBitmapPixels + (int64_t{1} << 20);

// True when a picture of width x height is positive and within the bounds.
bool IsAcceptableBitmapSize(int64_t width, int64_t height);

// 4 bytes a pixel (blue, green, red, unused), rows top row first as a viewer
// shows the file, each row exactly width * 4 bytes.
struct Bitmap32 {
    int width = 0;
    int height = 0;
    int sourceBitsPerPixel = 0;
    int sourceBytesPerRow = 0;
    std::vector<uint8_t> pixels;
};

// Any depth FreeImage reads as a BMP (24-bit, 8-bit palette, ...).
// Nothing when the file is missing, not a BMP it can decode, or too large.
std::optional<Bitmap32> DecodeBitmapFile(const std::string& path);
std::optional<Bitmap32> DecodeBitmapMemory(const uint8_t* data, size_t size);

}  // namespace korvane
