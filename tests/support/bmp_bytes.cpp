/*
 * Builds BMP files in memory so that every header field and row byte is under the caller's
 * control. Each encoder starts with Headers, then appends the rows in stored order, fetching each
 * from the picture through ViewerRow and filling it out through PadRow. The growing vector is the
 * only write position, so headers must come before rows and rows must follow in order. RowBytes
 * gives both the headers and the encoders the row size, which keeps the declared sizes equal to
 * what is written.
 */
#include "tests/support/bmp_bytes.h"

#include <fstream>
#include <iterator>

namespace korvane::test {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    // Low byte first, as BMP requires; the casts drop anything above 16 bits. 0x1234 is stored as
    // 34 12.
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    // The low half goes first, so the four bytes stay little-endian: 2835, which is 0x0B13,
    // becomes 13 0B 00 00.
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

size_t RowBytes(int width, int bitsPerPixel)
{
    // Rounds the row up to whole 32-bit words. Five pixels of 24 bits are 120 bits: (120 + 31) /
    // 32 is 4 words, so 16 bytes for 15 bytes of colour.
    return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// File header and 40-byte info header; rows follow bottom row first unless
// the height is given negative.
std::vector<uint8_t> Headers(int width, int height, int bitsPerPixel, const std::vector<Rgb>& palette,
                             bool topDown)
{
    const uint32_t paletteBytes = static_cast<uint32_t>(palette.size()) * 4;
    const uint32_t offset = 14 + 40 + paletteBytes;
    // The height is positive here even for a top-down file; only the header field below carries
    // the sign.
    const uint32_t imageBytes = static_cast<uint32_t>(RowBytes(width, bitsPerPixel) * height);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageBytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    // The cast keeps the two's complement bits: -2 is written as 0xFFFFFFFE, which a reader of the
    // signed field takes back as -2.
    Put32(out, static_cast<uint32_t>(topDown ? -height : height));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(bitsPerPixel));
    Put32(out, 0);  // no compression
    Put32(out, imageBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, static_cast<uint32_t>(palette.size()));
    Put32(out, 0);
    for (const Rgb& entry : palette) {
        out.push_back(entry.blue);
        out.push_back(entry.green);
        out.push_back(entry.red);
        out.push_back(0);
    }
    return out;
}

// Stored row s holds the viewer's row height - 1 - s, or s when top-down.
int ViewerRow(int storedRow, int height, bool topDown)
{
    // With height 3 and bottom-up storage, stored rows 0, 1, 2 are the viewer's rows 2, 1, 0.
    return topDown ? storedRow : height - 1 - storedRow;
}

void PadRow(std::vector<uint8_t>& out, size_t rowStart, size_t rowBytes)
{
    // Padding is measured from the row's own start, not from the file's: without a palette the
    // rows begin at byte 54, which is not a multiple of 4.
    out.resize(rowStart + rowBytes, 0);
}

}  // namespace

RgbPicture Chequered(int width, int height, int cell, Rgb ground, Rgb squares)
{
    RgbPicture picture(width, height, ground);
    // Integer division numbers the cells, and an even sum of the two numbers gets `squares`. With
    // cell 4, column 5 of row 0 is in cell 1 + 0, so it stays ground. The cell size must not be 0.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if ((column / cell + row / cell) % 2 == 0)
                picture.at(column, row) = squares;
    return picture;
}

std::vector<uint8_t> EncodeTrueColourBmp(const RgbPicture& picture, int bitsPerPixel, bool topDown)
{
    std::vector<uint8_t> out = Headers(picture.width, picture.height, bitsPerPixel, {}, topDown);
    const size_t rowBytes = RowBytes(picture.width, bitsPerPixel);
    for (int stored = 0; stored < picture.height; ++stored) {
        const size_t rowStart = out.size();
        const int row = ViewerRow(stored, picture.height, topDown);
        // Three bytes are written for each pixel and a fourth only at 32 bits, so 24 and 32 are
        // the depths that agree with the row size declared in the headers.
        for (int column = 0; column < picture.width; ++column) {
            const Rgb& pixel = picture.at(column, row);
            out.push_back(pixel.blue);
            out.push_back(pixel.green);
            out.push_back(pixel.red);
            if (bitsPerPixel == 32)
                out.push_back(0);
        }
        PadRow(out, rowStart, rowBytes);
    }
    return out;
}

std::vector<uint8_t> Encode555Bmp(const RgbPicture& picture)
{
    std::vector<uint8_t> out = Headers(picture.width, picture.height, 16, {}, false);
    const size_t rowBytes = RowBytes(picture.width, 16);
    for (int stored = 0; stored < picture.height; ++stored) {
        const size_t rowStart = out.size();
        const int row = ViewerRow(stored, picture.height, false);
        for (int column = 0; column < picture.width; ++column) {
            const Rgb& pixel = picture.at(column, row);
            // Red lands in bits 10 to 14, green in 5 to 9, blue in 0 to 4. A pixel of 255, 128, 8
            // becomes 31, 16, 1 and so 0x7E01.
            Put16(out, (pixel.red >> 3) << 10 | (pixel.green >> 3) << 5 | pixel.blue >> 3);
        }
        PadRow(out, rowStart, rowBytes);
    }
    return out;
}

std::vector<uint8_t> EncodePaletteBmp(int width, int height, const std::vector<uint8_t>& indices,
                                      const std::vector<Rgb>& palette, int bitsPerPixel)
{
    std::vector<uint8_t> out = Headers(width, height, bitsPerPixel, palette, false);
    const size_t rowBytes = RowBytes(width, bitsPerPixel);
    const int perByte = 8 / bitsPerPixel;
    for (int stored = 0; stored < height; ++stored) {
        const size_t rowStart = out.size();
        const int row = ViewerRow(stored, height, false);
        for (int column = 0; column < width; column += perByte) {
            uint8_t packed = 0;
            // The leftmost pixel takes the highest bits: at 4 bits, indices 3 and 10 pack to 0x3A.
            // The second condition stops at the row's end, so a last byte that is only partly used
            // keeps zero low bits.
            for (int k = 0; k < perByte && column + k < width; ++k) {
                const int shift = 8 - bitsPerPixel * (k + 1);
                // Each index must fit in bitsPerPixel bits; a larger one would spill into its
                // neighbour's bits.
                packed |= static_cast<uint8_t>(indices[static_cast<size_t>(row) * width + column + k] << shift);
            }
            out.push_back(packed);
        }
        PadRow(out, rowStart, rowBytes);
    }
    return out;
}

std::vector<Rgb> GreyPalette()
{
    std::vector<Rgb> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
    return palette;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that did not open yields the end iterator at once, so it looks the same as an empty
    // file.
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace korvane::test
