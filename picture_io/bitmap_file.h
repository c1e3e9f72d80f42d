// Decoding of the BMP images the compositing layers draw (catalogue files and
// built-in pictures), into 4-byte pixels independent of the display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// A catalogue picture is a few hundred pixels a side, and every command
// decodes it again. These bounds leave room for large pictures and keep a
// forged header from making each render allocate and scale hundreds of
// megabytes: at most 4096 pixels a side and 2^22 pixels in all (16 MiB at
// 4 bytes a pixel).
constexpr int64_t maxBitmapSide = 4096;
constexpr int64_t maxBitmapPixels = int64_t{1} << 22;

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
