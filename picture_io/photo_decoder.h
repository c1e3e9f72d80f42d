// FreeImage behind a narrow face: the format a file name names, a look at a
// photo's header without its pixels, and the full decode of bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum class PhotoFormat { bmp, jpeg, ppm };

// Taken from the file name alone, never from the contents.
std::optional<PhotoFormat> PhotoFormatFromName(const std::string& fileName);

// What the decoder says of a photo before it holds any pixel.
struct PhotoHeader {
    int64_t width = 0;
    int64_t height = 0;
    int bitsPerPixel = 0;
};

// Keeps the decoder's plugins registered for the life of the object.
class FreeImageSession {
public:
    FreeImageSession();
    ~FreeImageSession();
    FreeImageSession(const FreeImageSession&) = delete;
    FreeImageSession& operator=(const FreeImageSession&) = delete;
};

// Nothing when the decoder cannot read the header.
std::optional<PhotoHeader> ReadPhotoHeader(PhotoFormat format, const uint8_t* data, size_t size);

// The 24-bit pixels, bottom row first, each row exactly width * 3 bytes (the
// decoder's row padding removed). Nothing when the decode fails or gives
// anything other than the 24-bit picture of `expected` size.
std::optional<std::vector<uint8_t>> DecodePhotoPixels(PhotoFormat format, const uint8_t* data, size_t size,
                                                      const PhotoHeader& expected);

}  // namespace korvane
