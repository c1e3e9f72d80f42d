/*
 * Reads PNG chunks one after another through a position the caller keeps.
 */
#include "picture_io/png_chunks.h"

namespace korvane {

uint32_t ReadBigEndian32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
}

std::optional<PngChunk> NextPngChunk(const uint8_t* data, size_t size, size_t& at)
{
    constexpr size_t lengthTypeAndCrc = 12;
    if (at > size || size - at < lengthTypeAndCrc)
        return std::nullopt;
    const uint32_t length = ReadBigEndian32(data + at);
    const PngChunk chunk{data + at + 4, length, length <= size - at - lengthTypeAndCrc};
    // A cut-off chunk can move the position past the end; the next call then returns nothing.
    at += lengthTypeAndCrc + chunk.length;
    return chunk;
}

}  // namespace korvane
