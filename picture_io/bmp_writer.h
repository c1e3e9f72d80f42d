// Uncompressed 24-bit BMP output: a 14-byte file header, a 40-byte
// information header, no colour table, rows bottom first padded to 4 bytes.
#pragma once

#include "picture_io/file_replace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// Streams the file of a 24-bit bottom-up picture without row padding into
// `sink`. False when the sink refused bytes or the size makes no BMP
// (a side not positive, or more than 4 GB of rows).
bool WriteBmp(const ByteSink& sink, const uint8_t* pixels, int width, int height);

// The file bytes in memory; empty when the size makes no BMP.
std::vector<uint8_t> EncodeBmp(const uint8_t* pixels, int width, int height);

// Writes the picture to `name` through a temporary file, renamed over
// `name` only once it was written and closed, so a failure never destroys
// an existing file (see ReplaceFileContents).
WriteResult WriteBmpFile(const uint8_t* pixels, const std::string& name, int width, int height);

}  // namespace korvane
