// The decoders behind a narrow face: the format a file name names, a look at
// a photo's header without its pixels, and the full decode of bytes in
// memory. FreeImage reads BMP, JPEG, PNG, PPM and WebP; libheif reads HEIC
// and AVIF.
#pragma once

#include "picture_io/photo_colours.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum class PhotoFormat { bmp, jpeg, ppm, png, heic, webp, avif };

// Taken from the file name alone, never from the contents.
std::optional<PhotoFormat> PhotoFormatFromName(const std::string& fileName);

// How the decoder stores a photo's pixels. Every format may give 24-bit
// colour; a PNG may also give alpha or 16 bits a channel, a HEIC, AVIF or
// WebP alpha, which are turned into 24-bit colour. Anything else (grey,
// palette, CMYK, 16 bits a channel outside PNG) is refused for its colours.
enum class PhotoPixels { bgr24, bgra32, rgb48, rgba64, other };

// What the decoder says of a photo before it holds any pixel.
struct PhotoHeader {
    int64_t width = 0;
    int64_t height = 0;
    PhotoPixels pixels = PhotoPixels::other;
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

// A decoded photo: its pixels as the file stores them, and the colours the
// file says they are in.
struct DecodedPhoto {
    std::vector<uint8_t> pixels;
    PhotoColours colours;
};

// The 24-bit pixels, bottom row first, each row exactly width * 3 bytes (the
// decoder's row padding removed; alpha laid over white, 16-bit channels
// reduced to 8), with what the file says of its colours (see PhotoColours).
// Nothing when the decode fails or gives anything other than the picture
// `stored` describes. A JPEG is decoded at 1 / `jpegScale` of its size (1, 2, 4 or
// 8; each side rounded up, see ScaledSide) by the JPEG decoder's own
// reduced-scale decoding, which never holds the full-size picture.
std::optional<DecodedPhoto> DecodePhotoPixels(PhotoFormat format, const uint8_t* data, size_t size,
                                                      const PhotoHeader& stored, int jpegScale = 1);

// A side decoded at 1 / scale, as the JPEG decoder rounds it: up.
int64_t ScaledSide(int64_t side, int scale);

}  // namespace korvane
