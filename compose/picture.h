// Pixel access to a 24-bit picture (blue, green, red; bottom row first;
// rows of exactly width * 3 bytes), for the drawing steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

class Picture {
public:
    Picture(uint8_t* pixels, int width, int height) : pixels_(pixels), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Row counted from the bottom; the caller keeps column and row inside
    // the picture.
    uint8_t* At(int64_t column, int64_t row) const
    {
        return pixels_ + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)) * 3;
    }

    uint8_t* Pixels() const { return pixels_; }
    size_t ByteCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3; }

private:
    uint8_t* pixels_;
    int width_;
    int height_;
};

inline void CopyPixel(uint8_t* target, const uint8_t* source)
{
    target[0] = source[0];
    target[1] = source[1];
    target[2] = source[2];
}

// The buffer as a picture of width x height, or nothing when it does not
// hold exactly that many pixels.
inline std::optional<Picture> PictureIn(std::vector<uint8_t>& buffer, int width, int height)
{
    if (width <= 0 || height <= 0 ||
        buffer.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return std::nullopt;
    return Picture(buffer.data(), width, height);
}

}  // namespace korvane
