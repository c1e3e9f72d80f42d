// PNG and JPEG output of a 24-bit picture, streamed to a sink as the BMP
// writer is, and the file version that picks the writer by the save name.
#pragma once

#include "picture_io/file_replace.h"
#include "picture_io/save_name.h"

#include <cstdint>
#include <vector>

namespace korvane {

// What a saved JPEG is: quality 92, colour planes at full resolution (4:4:4).
constexpr int savedJpegQuality = 92;

// Pixels are blue-green-red, bottom row first, rows of exactly width * 3
// bytes. False when the sink refused bytes or the encoder failed.
bool WritePng(const ByteSink& sink, const uint8_t* pixels, int width, int height);
bool WriteJpeg(const ByteSink& sink, const uint8_t* pixels, int width, int height);

// The file bytes in memory; empty when encoding failed.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height);
std::vector<uint8_t> EncodeJpeg(const uint8_t* pixels, int width, int height);

// The picture in the format of `name`, replaced as ReplaceFileContents does.
WriteResult WritePictureFile(const uint8_t* pixels, int width, int height, const SaveName& name);

}  // namespace korvane
