// After the 8-byte signature a PNG is a row of chunks: a 4-byte big-endian
// length of the data, a 4-byte type, the data, and a 4-byte CRC of type and
// data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace korvane {

constexpr size_t pngSignatureBytes = 8;

struct PngChunk {
    const uint8_t* type = nullptr;  // its data follows the 4 type bytes
    uint32_t length = 0;
    bool whole = false;  // its data and CRC lie within the bytes
};

uint32_t ReadBigEndian32(const uint8_t* at);

// The chunk at `at`, whose length and type are within the bytes, and `at`
// moved past it; nothing at the end of the bytes.
std::optional<PngChunk> NextPngChunk(const uint8_t* data, size_t size, size_t& at);

}  // namespace korvane
