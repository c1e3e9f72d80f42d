// Each format is checked from its own layout: BMP by the offset of its rows,
// PPM by the end of its text header, JPEG by the end-of-image marker after
// its first scan, PNG by its end chunk; HEIC, AVIF and WebP by their
// decoders' own readers.
#include "picture_io/photo_completeness.h"

#include "picture_io/jpeg_markers.h"
#include "picture_io/png_chunks.h"

#include <cstring>
#include <optional>

namespace korvane {
namespace {

bool IsPpmSpace(uint8_t byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\v' || byte == '\f';
}

uint32_t Read16(const uint8_t* data, size_t at)
{
    return data[at] | data[at + 1] << 8;
}

uint32_t Read32(const uint8_t* data, size_t at)
{
    return Read16(data, at) | Read16(data, at + 2) << 16;
}

bool IsDigit(uint8_t byte)
{
    return byte >= '0' && byte <= '9';
}

bool ByteCountAvailable(size_t size, size_t start, int64_t rowBytes, int64_t height)
{
    if (start > size)
        return false;
    // Both factors were capped by the caller; the division keeps the product honest anyway.
    const uint64_t available = size - start;
    return static_cast<uint64_t>(height) <= available / static_cast<uint64_t>(rowBytes);
}

// BMP: the rows start at the offset stored at byte 10 and take width * 3
// bytes each, padded to a multiple of 4.
bool BmpComplete(const uint8_t* data, size_t size, int64_t width, int64_t height)
{
    if (size < 14)
        return false;
    return ByteCountAvailable(size, Read32(data, 10), (width * 3 + 3) / 4 * 4, height);
}

// What a BMP header says of its pixel data.
struct BmpLayout {
    int64_t width = 0;
    int64_t height = 0;  // rows, whichever way they are stored
    int64_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
};

constexpr uint32_t bmpUncompressed = 0;
constexpr uint32_t bmpBitFields = 3;
constexpr uint32_t bmpAlphaBitFields = 6;

// The 12-byte header of the first version, or the 40-byte one and its longer successors.
std::optional<BmpLayout> ReadBmpLayout(const uint8_t* data, size_t size)
{
    if (size < 26)
        return std::nullopt;
    const uint32_t headerSize = Read32(data, 14);
    if (headerSize == 12)
        return BmpLayout{Read16(data, 18), Read16(data, 20), Read16(data, 24), bmpUncompressed, 0};
    if (headerSize < 40 || size < 54)
        return std::nullopt;
    const int64_t height = static_cast<int32_t>(Read32(data, 22));
    return BmpLayout{static_cast<int32_t>(Read32(data, 18)), height < 0 ? -height : height, Read16(data, 28),
                     Read32(data, 30), Read32(data, 34)};
}

// PPM: "P6", then width, height and maximum value as text separated by
// white space or "#" comments, then one white-space byte and the rows of
// width * 3 bytes. The text form "P3" needs at least a digit and a
// separator for each value; the decoder refuses one that stops short, but
// only after allocating the whole picture.
bool PpmComplete(const uint8_t* data, size_t size, int64_t width, int64_t height)
{
    if (size >= 2 && data[0] == 'P' && data[1] == '3')
        return ByteCountAvailable(size + 1, 0, width * 6, height);
    if (size < 2 || data[0] != 'P' || data[1] != '6')
        return true;
    size_t at = 2;
    for (int number = 0; number < 3; ++number) {
        while (at < size && (IsPpmSpace(data[at]) || data[at] == '#')) {
            if (data[at] == '#')
                while (at < size && data[at] != '\n' && data[at] != '\r')
                    ++at;
            else
                ++at;
        }
        if (at == size || !IsDigit(data[at]))
            return false;
        while (at < size && IsDigit(data[at]))
            ++at;
    }
    return ByteCountAvailable(size, at + 1, width * 3, height);
}

// PNG: the picture data ends where an "IEND" chunk begins.
bool PngReachesItsEnd(const uint8_t* data, size_t size)
{
    size_t at = pngSignatureBytes;
    while (const std::optional<PngChunk> chunk = NextPngChunk(data, size, at)) {
        if (std::memcmp(chunk->type, "IEND", 4) == 0)
            return true;
        if (!chunk->whole)
            return false;
    }
    return false;
}

}  // namespace

bool BmpPixelDataComplete(const uint8_t* data, size_t size)
{
    const std::optional<BmpLayout> layout = ReadBmpLayout(data, size);
    if (!layout || layout->width <= 0 || layout->height <= 0 || layout->bitsPerPixel <= 0)
        return false;
    const uint32_t rowsOffset = Read32(data, 10);
    if (rowsOffset >= size)
        return false;
    const uint32_t compression = layout->compression;
    if (compression == bmpUncompressed || compression == bmpBitFields || compression == bmpAlphaBitFields) {
        const int64_t rowBytes = (layout->width * layout->bitsPerPixel + 31) / 32 * 4;
        return ByteCountAvailable(size, rowsOffset, rowBytes, layout->height);
    }
    return layout->imageSize <= size - rowsOffset;
}

bool PixelDataComplete(PhotoFormat format, const uint8_t* data, size_t size, int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        return false;
    switch (format) {
    case PhotoFormat::bmp:
        return BmpComplete(data, size, width, height);
    case PhotoFormat::ppm:
        return PpmComplete(data, size, width, height);
    case PhotoFormat::jpeg:
        return JpegEndsAfterFirstScan(data, size);
    case PhotoFormat::png:
        return PngReachesItsEnd(data, size);
    // libheif reads every coded byte through the file's own item locations
    // and fails on one that lies past the end.
    case PhotoFormat::heic:
    case PhotoFormat::avif:
        return true;
    // Its header is read only from a file that holds every chunk its own
    // size announces (see ReadWebpLayout).
    case PhotoFormat::webp:
        return true;
    }
    return false;
}

}  // namespace korvane
