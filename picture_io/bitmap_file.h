// Decoding of the BMP images the compositing layers draw (catalogue files and
// built-in pictures), into 4-byte pixels independent of the display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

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
