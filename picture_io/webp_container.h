// The chunks of a WebP file, walked before the decoder sees it: what the
// picture is (a still image, or the first frame of an animation on its
// canvas), its colour profile and its EXIF block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

struct WebpLayout {
    // The extended format's canvas, the picture shown; 0 for the simple
    // format, whose size only its image's own header gives.
    int64_t canvasWidth = 0;
    int64_t canvasHeight = 0;
    bool animated = false;
    // Where the first frame of an animation lies on the canvas, and its size.
    int64_t frameX = 0;
    int64_t frameY = 0;
    int64_t frameWidth = 0;
    int64_t frameHeight = 0;
    // A WebP of the still image, or of the first frame, alone: no metadata,
    // no other frame. The decoder is given this.
    std::vector<uint8_t> image;
};

// Nothing when the bytes are not a whole WebP file: a chunk or the file's
// own size reaching past the end, no image, or a frame off its canvas.
std::optional<WebpLayout> ReadWebpLayout(const uint8_t* data, size_t size);

// The ICC profile of the "ICCP" chunk, when the header's flags announce one
// and it takes at most `limit` bytes; empty otherwise.
std::vector<uint8_t> ReadWebpIccProfile(const uint8_t* data, size_t size, size_t limit);

// The EXIF orientation (1 to 8) of the "EXIF" chunk, when the header's flags
// announce one; 1, rows as stored, otherwise.
int ReadWebpExifOrientation(const uint8_t* data, size_t size);

}  // namespace korvane
