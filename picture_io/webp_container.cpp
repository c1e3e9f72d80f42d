// A WebP file is "RIFF", the size of what follows, "WEBP", then chunks: a
// four-letter type, the little-endian 32-bit size of its data, the data,
// and a zero byte after data of odd size. The simple format is one image
// chunk ("VP8 " lossy, "VP8L" lossless); the extended one begins with
// "VP8X": flags, three reserved bytes, then the canvas's sides less one,
// 24 bits each. An animation's frames are "ANMF" chunks: the frame's place
// (halved), its sides less one, a duration and flags, then its own image
// chunks.
#include "picture_io/webp_container.h"

#include "picture_io/exif_orientation.h"

#include <algorithm>
#include <cstring>

namespace korvane {
namespace {

constexpr size_t chunkHeaderBytes = 8;
constexpr size_t fileHeaderBytes = 12;  // "RIFF", the size, "WEBP"
constexpr size_t extendedHeaderBytes = 10;
constexpr size_t frameHeaderBytes = 16;

// The flags of "VP8X".
constexpr uint8_t animationFlag = 0x02;
constexpr uint8_t exifFlag = 0x08;
constexpr uint8_t alphaFlag = 0x10;
constexpr uint8_t iccFlag = 0x20;

uint32_t Read24(const uint8_t* at)
{
    return at[0] | at[1] << 8 | static_cast<uint32_t>(at[2]) << 16;
}

uint32_t Read32(const uint8_t* at)
{
    return Read24(at) | static_cast<uint32_t>(at[3]) << 24;
}

struct Chunk {
    const uint8_t* type = nullptr;
    size_t body = 0;  // where its data begins
    size_t size = 0;
    bool whole = false;  // its data lies within the bytes walked
};

bool Is(const Chunk& chunk, const char* type)
{
    return std::memcmp(chunk.type, type, 4) == 0;
}

// The chunk at `at` before `end`, and `at` moved past it and its padding;
// nothing once fewer bytes than a chunk's header are left.
std::optional<Chunk> NextChunk(const uint8_t* data, size_t end, size_t& at)
{
    if (at >= end || end - at < chunkHeaderBytes)
        return std::nullopt;
    Chunk chunk{data + at, at + chunkHeaderBytes, Read32(data + at + 4), false};
    chunk.whole = chunk.size <= end - chunk.body;
    at = chunk.whole ? chunk.body + chunk.size + chunk.size % 2 : end;
    return chunk;
}

// The end of the chunks, as the file's own size says; nothing when the
// bytes are no WebP or stop before that end (a file cut off).
std::optional<size_t> ChunksEnd(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < fileHeaderBytes || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WEBP", 4) != 0)
        return std::nullopt;
    const uint64_t end = uint64_t{Read32(data + 4)} + chunkHeaderBytes;
    if (end < fileHeaderBytes || end > size)
        return std::nullopt;
    return static_cast<size_t>(end);
}

void AppendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendChunk(std::vector<uint8_t>& bytes, const uint8_t* data, const Chunk& chunk)
{
    bytes.insert(bytes.end(), chunk.type, chunk.type + 4);
    AppendLittleEndian(bytes, static_cast<uint32_t>(chunk.size), 4);
    bytes.insert(bytes.end(), data + chunk.body, data + chunk.body + chunk.size);
    if (chunk.size % 2 != 0)
        bytes.push_back(0);
}

// A file of the image chunks alone. Lossy data with a separate alpha chunk
// needs the extended format's header, with the image's own size.
std::vector<uint8_t> ImageAlone(const uint8_t* data, const std::optional<Chunk>& alpha, const Chunk& bitstream,
                                int64_t width, int64_t height)
{
    std::vector<uint8_t> file{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    if (alpha && Is(bitstream, "VP8 ")) {
        file.insert(file.end(), {'V', 'P', '8', 'X', extendedHeaderBytes, 0, 0, 0, alphaFlag, 0, 0, 0});
        AppendLittleEndian(file, static_cast<uint32_t>(width - 1), 3);
        AppendLittleEndian(file, static_cast<uint32_t>(height - 1), 3);
        AppendChunk(file, data, *alpha);
    }
    AppendChunk(file, data, bitstream);
    const uint32_t riffSize = static_cast<uint32_t>(file.size() - chunkHeaderBytes);
    for (int i = 0; i < 4; ++i)
        file[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    return file;
}

// The image chunks from `at` on: an optional alpha chunk, then the
// bitstream; other chunks between them are skipped, as the decoder does.
std::optional<std::vector<uint8_t>> ImageFrom(const uint8_t* data, size_t end, size_t at, int64_t width,
                                              int64_t height)
{
    std::optional<Chunk> alpha;
    while (const std::optional<Chunk> chunk = NextChunk(data, end, at)) {
        if (!chunk->whole)
            return std::nullopt;
        if (Is(*chunk, "ALPH") && !alpha)
            alpha = chunk;
        else if (Is(*chunk, "VP8 ") || Is(*chunk, "VP8L"))
            return ImageAlone(data, alpha, *chunk, width, height);
    }
    return std::nullopt;
}

// The first frame of an animation: where it lies, and its image.
bool ReadFirstFrame(const uint8_t* data, const Chunk& frame, WebpLayout& layout)
{
    if (frame.size < frameHeaderBytes)
        return false;
    const uint8_t* header = data + frame.body;
    layout.frameX = int64_t{2} * Read24(header);
    layout.frameY = int64_t{2} * Read24(header + 3);
    layout.frameWidth = int64_t{1} + Read24(header + 6);
    layout.frameHeight = int64_t{1} + Read24(header + 9);
    if (layout.frameX + layout.frameWidth > layout.canvasWidth ||
        layout.frameY + layout.frameHeight > layout.canvasHeight)
        return false;
    std::optional<std::vector<uint8_t>> image = ImageFrom(data, frame.body + frame.size, frame.body + frameHeaderBytes,
                                                          layout.frameWidth, layout.frameHeight);
    if (!image)
        return false;
    layout.image = std::move(*image);
    return true;
}

// The extended format's flags, and where the chunks after its header begin.
struct Extended {
    uint8_t flags = 0;
    size_t chunks = 0;
};

std::optional<Extended> ExtendedHeader(const uint8_t* data, size_t end)
{
    size_t at = fileHeaderBytes;
    const std::optional<Chunk> first = NextChunk(data, end, at);
    if (!first || !first->whole || !Is(*first, "VP8X") || first->size < extendedHeaderBytes)
        return std::nullopt;
    return Extended{data[first->body], at};
}

// The data of the first chunk of `type` after the extended header, when
// the header's `flag` announces it.
std::optional<Chunk> AnnouncedChunk(const uint8_t* data, size_t size, uint8_t flag, const char* type)
{
    const std::optional<size_t> end = ChunksEnd(data, size);
    if (!end)
        return std::nullopt;
    const std::optional<Extended> extended = ExtendedHeader(data, *end);
    if (!extended || (extended->flags & flag) == 0)
        return std::nullopt;
    size_t at = extended->chunks;
    while (const std::optional<Chunk> chunk = NextChunk(data, *end, at))
        if (chunk->whole && Is(*chunk, type))
            return chunk;
    return std::nullopt;
}

}  // namespace

std::optional<WebpLayout> ReadWebpLayout(const uint8_t* data, size_t size)
{
    const std::optional<size_t> end = ChunksEnd(data, size);
    if (!end)
        return std::nullopt;
    size_t at = fileHeaderBytes;
    const std::optional<Chunk> first = NextChunk(data, *end, at);
    if (!first || !first->whole)
        return std::nullopt;
    WebpLayout layout;
    if (Is(*first, "VP8 ") || Is(*first, "VP8L")) {
        layout.image = ImageAlone(data, std::nullopt, *first, 0, 0);
        return layout;
    }
    const std::optional<Extended> extended = ExtendedHeader(data, *end);
    if (!extended)
        return std::nullopt;
    const uint8_t* canvas = data + first->body + 4;
    layout.canvasWidth = int64_t{1} + Read24(canvas);
    layout.canvasHeight = int64_t{1} + Read24(canvas + 3);
    layout.animated = (extended->flags & animationFlag) != 0;
    if (!layout.animated) {
        std::optional<std::vector<uint8_t>> image =
            ImageFrom(data, *end, extended->chunks, layout.canvasWidth, layout.canvasHeight);
        if (!image)
            return std::nullopt;
        layout.image = std::move(*image);
        return layout;
    }
    at = extended->chunks;
    while (const std::optional<Chunk> chunk = NextChunk(data, *end, at)) {
        if (!chunk->whole)
            return std::nullopt;
        if (Is(*chunk, "ANMF"))
            return ReadFirstFrame(data, *chunk, layout) ? std::optional(std::move(layout)) : std::nullopt;
    }
    return std::nullopt;
}

std::vector<uint8_t> ReadWebpIccProfile(const uint8_t* data, size_t size, size_t limit)
{
    const std::optional<Chunk> chunk = AnnouncedChunk(data, size, iccFlag, "ICCP");
    if (!chunk || chunk->size > limit)
        return {};
    return {data + chunk->body, data + chunk->body + chunk->size};
}

int ReadWebpExifOrientation(const uint8_t* data, size_t size)
{
    const std::optional<Chunk> chunk = AnnouncedChunk(data, size, exifFlag, "EXIF");
    if (!chunk)
        return 1;
    // Some writers keep the name a JPEG's EXIF segment begins with.
    static constexpr uint8_t exifName[] = {'E', 'x', 'i', 'f', 0, 0};
    const uint8_t* tiff = data + chunk->body;
    size_t tiffSize = chunk->size;
    if (tiffSize >= sizeof exifName && std::equal(exifName, exifName + sizeof exifName, tiff)) {
        tiff += sizeof exifName;
        tiffSize -= sizeof exifName;
    }
    return OrientationInTiff(tiff, tiffSize);
}

}  // namespace korvane
