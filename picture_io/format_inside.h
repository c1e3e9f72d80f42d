// What a file holds, told by its first bytes: only to say why a file was
// not opened. The format that is decoded still comes from the name alone.
#pragma once

#include "picture_io/photo_decoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

struct FormatInside {
    std::string name;                   // as people know it: "PNG", "WebP", "HEIC"
    std::optional<PhotoFormat> format;  // set for the formats korvane opens
};

// Nothing when the bytes begin as no picture format we know.
std::optional<FormatInside> FormatBySignature(const uint8_t* data, size_t size);

// The same from the start of the file at `path`; nothing when it cannot be
// read or is no regular file.
std::optional<FormatInside> FormatInsideFile(const std::string& path);

}  // namespace korvane
