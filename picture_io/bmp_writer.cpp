// The writer streams to a sink so that the bytes a test reads in memory are
// the bytes a file receives; the file version only adds the safe replace.
#include "picture_io/bmp_writer.h"

#include <array>
#include <cstring>
#include <limits>

namespace korvane {
namespace {

constexpr uint32_t headersSize = 14 + 40;

void Put16(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t* at, uint32_t value)
{
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

// BITMAPFILEHEADER then BITMAPINFOHEADER, little-endian; the fields left at
// zero are the reserved words, the compression (none), the resolutions and
// the colour counts.
std::array<uint8_t, headersSize> Headers(int width, int height, uint32_t imageSize)
{
    std::array<uint8_t, headersSize> headers{};
    headers[0] = 'B';
    headers[1] = 'M';
    Put32(&headers[2], headersSize + imageSize);
    Put32(&headers[10], headersSize);
    Put32(&headers[14], 40);
    Put32(&headers[18], static_cast<uint32_t>(width));
    Put32(&headers[22], static_cast<uint32_t>(height));  // positive: bottom row first
    Put16(&headers[26], 1);
    Put16(&headers[28], 24);
    Put32(&headers[34], imageSize);
    return headers;
}

}  // namespace

bool WriteBmp(const ByteSink& sink, const uint8_t* pixels, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // A 24-bit row of w pixels needs w mod 4 bytes to reach a multiple of 4.
    const uint64_t pixelBytes = static_cast<uint64_t>(width) * 3;
    const uint64_t rowPad = static_cast<uint64_t>(width) % 4;
    const uint64_t imageSize = (pixelBytes + rowPad) * static_cast<uint64_t>(height);
    if (imageSize > std::numeric_limits<uint32_t>::max() - headersSize)
        return false;

    const std::array<uint8_t, headersSize> headers = Headers(width, height, static_cast<uint32_t>(imageSize));
    if (!sink(headers.data(), headers.size()))
        return false;
    std::vector<uint8_t> row(pixelBytes + rowPad, 0);
    for (int y = 0; y < height; ++y) {
        std::memcpy(row.data(), pixels + pixelBytes * static_cast<uint64_t>(y), pixelBytes);
        if (!sink(row.data(), row.size()))
            return false;
    }
    return true;
}

std::vector<uint8_t> EncodeBmp(const uint8_t* pixels, int width, int height)
{
    return BytesWritten([&](const ByteSink& sink) { return WriteBmp(sink, pixels, width, height); });
}

WriteResult WriteBmpFile(const uint8_t* pixels, const std::string& name, int width, int height)
{
    return ReplaceFileContents(name, [&](const ByteSink& sink) { return WriteBmp(sink, pixels, width, height); });
}

}  // namespace korvane
