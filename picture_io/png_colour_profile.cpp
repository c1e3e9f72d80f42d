// The profile chunk's data is a name of 1 to 79 bytes, a zero byte, the
// compression method (0, zlib) and the zlib stream.
#include "picture_io/png_colour_profile.h"

#include "picture_io/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace korvane {
namespace {

bool ChecksumHolds(const uint8_t* type, uint32_t length)
{
    return crc32(0, type, length + 4) == ReadBigEndian32(type + 4 + length);
}

// Inflated in steps, so that a stream that inflates without end stops at the limit.
std::vector<uint8_t> Inflate(const uint8_t* data, size_t size, size_t limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = const_cast<Bytef*>(data);  // zlib's API; it only reads them
    stream.avail_in = static_cast<uInt>(size);
    std::vector<uint8_t> inflated;
    int status = Z_OK;
    while (status == Z_OK && inflated.size() <= limit) {
        constexpr size_t step = 64 * 1024;
        const size_t done = inflated.size();
        inflated.resize(done + step);
        stream.next_out = inflated.data() + done;
        stream.avail_out = static_cast<uInt>(step);
        status = inflate(&stream, Z_NO_FLUSH);
        inflated.resize(done + step - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || inflated.size() > limit)
        return {};
    return inflated;
}

}  // namespace

std::vector<uint8_t> ReadPngIccProfile(const uint8_t* data, size_t size, size_t limit)
{
    constexpr size_t longestName = 79;
    size_t at = pngSignatureBytes;
    while (const std::optional<PngChunk> chunk = NextPngChunk(data, size, at)) {
        const uint8_t* type = chunk->type;
        const uint32_t length = chunk->length;
        if (!chunk->whole || std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0)
            return {};
        if (std::memcmp(type, "iCCP", 4) == 0) {
            const uint8_t* body = type + 4;
            const size_t searched = std::min<size_t>(length, longestName + 1);
            const uint8_t* nameEnd = std::find(body, body + searched, 0);
            if (nameEnd == body || nameEnd == body + searched)
                return {};
            // Past the name's zero byte and the compression method.
            const size_t compressed = static_cast<size_t>(nameEnd - body) + 2;
            if (compressed > length || nameEnd[1] != 0 || !ChecksumHolds(type, length))
                return {};
            return Inflate(body + compressed, length - compressed, limit);
        }
    }
    return {};
}

}  // namespace korvane
