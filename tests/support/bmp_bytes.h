// BMP files of any common depth built byte by byte, for decoder and layer
// tests that must not depend on the decoder's own writer, from pictures as a
// viewer shows them; and the files' bytes written and read back whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::test {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A picture as a viewer shows it: pixels[row * width + column], top row first.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    RgbPicture(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    Rgb& at(int column, int row) { return pixels[static_cast<size_t>(row) * width + column]; }
    const Rgb& at(int column, int row) const { return pixels[static_cast<size_t>(row) * width + column]; }
};

// Squares of `cell` pixels a side in `squares` on `ground`, the top-left
// square in `squares`: rims with exact black openings, shapes that show
// where they were drawn.
RgbPicture Chequered(int width, int height, int cell, Rgb ground, Rgb squares);

// 24- or 32-bit true colour. topDown writes a negative height.
std::vector<uint8_t> EncodeTrueColourBmp(const RgbPicture& picture, int bitsPerPixel = 24, bool topDown = false);

// 16-bit 5-5-5: each channel keeps its top five bits.
std::vector<uint8_t> Encode555Bmp(const RgbPicture& picture);

// 1, 4 or 8 bits a pixel: indices[row * width + column] into `palette`.
std::vector<uint8_t> EncodePaletteBmp(int width, int height, const std::vector<uint8_t>& indices,
                                      const std::vector<Rgb>& palette, int bitsPerPixel);

// The 256-entry grey palette (entry i is red = green = blue = i).
std::vector<Rgb> GreyPalette();

// Writes bytes to a file; false when it could not.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// The whole file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

}  // namespace korvane::test
