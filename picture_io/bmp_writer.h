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

// True when the file is in place; otherwise says what went wrong.
struct BmpWriteResult {
    WriteFailure failure = WriteFailure::none;
    explicit operator bool() const { return failure == WriteFailure::none; }
};

// Writes the picture to `name` through a temporary file in the same folder,
// renamed over `name` only once it was written and closed, so a failure
// never destroys an existing file. Prints "sauvegarde impossible",
// "ecriture impossible" or "fermeture impossible" on standard output when
// the file could not be made, written or closed.
BmpWriteResult WriteBmpFile(const uint8_t* pixels, const std::string& name, int width, int height);

// French text for the "Sauvegarde impossible" notice.
std::string WriteFailureText(WriteFailure failure);

// The name actually written for a confirmed path: the extension rule applied
// to the file name only ("car.jpg" -> "car.bmp", "shots.2007/car" ->
// "shots.2007/car.bmp").
std::string BmpNameFor(const std::string& path);

}  // namespace korvane
