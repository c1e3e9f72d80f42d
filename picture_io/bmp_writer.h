// Uncompressed 24-bit BMP output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// The file bytes for a 24-bit bottom-up picture without row padding.
std::vector<uint8_t> EncodeBmp(const uint8_t* pixels, int width, int height);

// Writes the picture to `name` through a temporary file in the same folder,
// renamed over `name` only once it was written and closed. Prints the three
// failure lines on standard output. True when the file is in place.
bool WriteBmpFile(const uint8_t* pixels, const std::string& name, int width, int height);

// The name actually written for a confirmed path: the extension rule applied
// to the file name only ("car.jpg" -> "car.bmp").
std::string BmpNameFor(const std::string& path);

}  // namespace korvane
