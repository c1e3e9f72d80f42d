// The 32-bit working image of the compositing layers, made from any decoded
// bitmap at any size.
#pragma once

#include "picture_io/bitmap_file.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

// 4 bytes a pixel (blue, green, red, unused), rows top row first as a viewer
// shows the source, each row exactly width * 4 bytes. Drawn with its first
// stored row at picture row y0, its row r lands on picture row y0 + r; since
// picture rows count from the bottom, every image lands upside down.
struct OverlayImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* PixelAt(int column, int storedRow) const
    {
        return pixels.data() + (static_cast<size_t>(storedRow) * static_cast<size_t>(width) + column) * 4;
    }
};

// The whole bitmap stretched onto width x height with the area-averaging
// filter that photo loading uses; the aspect is not kept. At the bitmap's own
// size it is an exact copy. Nothing when a size is 0 or less, beyond the
// bitmap size bounds, or memory runs out.
std::optional<OverlayImage> ResampleToOverlay(const Bitmap32& bitmap, int64_t width, int64_t height);

}  // namespace korvane
