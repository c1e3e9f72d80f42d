/*
 * Turns a design into bytes and those bytes into a BMP file. Colours stay unbounded doubles while
 * they are mixed and summed, and are rounded and limited only when a pixel is stored. `Rasterise`
 * produces tightly packed rows, and the encoder relies on that layout when it reorders the
 * channels and pads each row.
 */
#include "tools/catalogue/raster.h"

#include <algorithm>
#include <cmath>

namespace korvane::catalogue {
namespace {

// 4 x 4 points per pixel: 17 levels of coverage on every edge.
constexpr int gridSide = 4;

// Rounds halves up, then limits before the cast, since converting an out-of-range double to a byte
// is undefined. With `darkest` 8, 3.2 becomes 8 and 300 becomes 255. `darkest` must not exceed
// 255.
uint8_t ToByte(double value, int darkest)
{
    const double rounded = std::floor(value + 0.5);
    return static_cast<uint8_t>(std::clamp(rounded, static_cast<double>(darkest), 255.0));
}

// Shifting makes the result independent of the machine's byte order: 2835 in four bytes is 13 0B
// 00 00 in hexadecimal.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

// `t` is not limited: 0 gives `a`, 1 gives `b`, and values beyond extrapolate.
Colour Mix(const Colour& a, const Colour& b, double t)
{
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

Colour Scale(const Colour& c, double factor) { return {c.red * factor, c.green * factor, c.blue * factor}; }

Colour Add(const Colour& a, const Colour& b) { return {a.red + b.red, a.green + b.green, a.blue + b.blue}; }

Picture Rasterise(int width, int height, const Design& design, int darkest)
{
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
    constexpr double step = 1.0 / gridSide;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            Colour sum;
            int openings = 0;
            for (int j = 0; j < gridSide; ++j) {
                for (int i = 0; i < gridSide; ++i) {
                    // The points sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spread
                    // and never on its border.
                    const Sample s = design(column + (i + 0.5) * step, row + (j + 0.5) * step);
                    if (s.opening)
                        ++openings;
                    else
                        sum = Add(sum, s.colour);
                }
            }
            uint8_t* pixel = &picture.rgb[(static_cast<size_t>(row) * width + column) * 3];
            // Written directly, because `ToByte` would lift the black to `darkest`.
            if (openings == gridSide * gridSide) {
                pixel[0] = pixel[1] = pixel[2] = 0;
                continue;
            }
            // Divides by all 16 points, so openings count as black: 12 points of 200 and 4
            // openings give 150.
            const Colour mean = Scale(sum, 1.0 / (gridSide * gridSide));
            pixel[0] = ToByte(mean.red, darkest);
            pixel[1] = ToByte(mean.green, darkest);
            pixel[2] = ToByte(mean.blue, darkest);
        }
    }
    return picture;
}

std::vector<uint8_t> EncodeUpsideDownBmp(const Picture& picture)
{
    // BMP rows must fill whole groups of four bytes. A width of 5 needs 15 bytes and is rounded up
    // to 16; a width of 160 needs 480 and gets no padding.
    const uint32_t rowBytes = (static_cast<uint32_t>(picture.width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(picture.height);
    constexpr uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(headerBytes + pixelBytes);
    // The 14-byte file header: signature, file size, reserved zeros and the offset of the pixels.
    // Field order and sizes are fixed by the format.
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, headerBytes + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, headerBytes, 4);
    // The info header starts with its own size.
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, static_cast<uint32_t>(picture.width), 4);
    PutLittleEndian(out, static_cast<uint32_t>(picture.height), 4);  // positive: bottom-up rows
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 24, 2);
    PutLittleEndian(out, 0, 4);  // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 2835, 4);  // 72 dots per inch
    PutLittleEndian(out, 2835, 4);
    // No palette: zero colours used and zero important ones.
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    // A bottom-up file shows its first stored row at the bottom; storing the
    // upright top row first is what turns the picture upside down.
    for (int row = 0; row < picture.height; ++row) {
        const uint8_t* rgb = &picture.rgb[static_cast<size_t>(row) * picture.width * 3];
        for (int column = 0; column < picture.width; ++column) {
            // BMP stores blue first, the picture red first.
            out.push_back(rgb[column * 3 + 2]);
            out.push_back(rgb[column * 3 + 1]);
            out.push_back(rgb[column * 3 + 0]);
        }
        for (uint32_t pad = static_cast<uint32_t>(picture.width) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

}  // namespace korvane::catalogue
