// FreeImage's WebP reader behind the same narrow face as the other
// decoders: a still WebP, or the first frame of an animated one on its
// canvas, read from bytes in memory.
#pragma once

#include "picture_io/photo_decoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace korvane {

// The picture's size (an animation's canvas), told by the chunks and the
// image's own header before any pixel is decoded; bgra32 when the image has
// alpha, else bgr24. Nothing when the file is not a whole WebP, or when its
// image is not of the size the chunks give it.
std::optional<PhotoHeader> ReadWebpHeader(const uint8_t* data, size_t size);

// The picture as 24-bit blue-green-red, bottom row first, rows of exactly
// width * 3 bytes, alpha laid over white (and, for an animation, the canvas
// around its first frame white), with the ICC profile of its "ICCP" chunk.
// Nothing when the decode fails or gives another picture than `stored`.
std::optional<DecodedPhoto> DecodeWebpPixels(const uint8_t* data, size_t size, const PhotoHeader& stored);

}  // namespace korvane
