// Pixel access to the 24-bit edited picture (blue, green, red; bottom row
// first), for the drawing steps.
#pragma once

#include "core/edit_state.h"

#include <cstddef>
#include <cstdint>

namespace korvane {

class Picture {
public:
    explicit Picture(EditState& state)
        : pixels_(state.compositePixels.data()), width_(state.imageWidth), height_(state.imageHeight)
    {
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Contains(int64_t column, int64_t row) const
    {
        return column >= 0 && column < width_ && row >= 0 && row < height_;
    }

    // Row counted from the bottom; the caller has checked Contains.
    uint8_t* At(int64_t column, int64_t row) const
    {
        return pixels_ + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)) * 3;
    }

private:
    uint8_t* pixels_;
    int width_;
    int height_;
};

// True when compositePixels holds exactly imageWidth x imageHeight pixels.
inline bool HasCompositePicture(const EditState& state)
{
    return state.imageWidth > 0 && state.imageHeight > 0 &&
           state.compositePixels.size() ==
               static_cast<size_t>(state.imageWidth) * static_cast<size_t>(state.imageHeight) * 3;
}

}  // namespace korvane
