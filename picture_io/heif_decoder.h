// libheif behind the same narrow face as the other decoders: a phone's HEIC
// photo (the primary image of a HEIF file) read from bytes in memory.
#pragma once

#include "picture_io/photo_decoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

// The primary image's size with its rotation and mirroring applied (the
// upright picture), told by the file's boxes before any pixel is decoded;
// bgra32 when it has an alpha plane, else bgr24. Nothing when libheif
// cannot read the file.
std::optional<PhotoHeader> ReadHeifHeader(const uint8_t* data, size_t size);

// The upright primary image as 24-bit blue-green-red, bottom row first,
// rows of exactly width * 3 bytes, alpha laid over white, with its colours:
// the ICC profile of its colour box, or Display P3 when the box names the
// colours by their primaries ("nclx") and those are P3's. Nothing on any
// error of libheif, or when the picture is not the one `stored` describes.
std::optional<DecodedPhoto> DecodeHeifPixels(const uint8_t* data, size_t size, const PhotoHeader& stored);

}  // namespace korvane
