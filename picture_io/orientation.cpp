// EXIF names each orientation by where the stored first row and first
// column appear on screen; written out as the stored pixel shown at each
// place (X, Y) of the upright picture, both counted from its top left.
#include "picture_io/orientation.h"

#include <cstring>

namespace korvane {
namespace {

struct Place {
    int x;
    int y;
};

// W and H are the stored width and height.
Place StoredPlace(int orientation, int X, int Y, int W, int H)
{
    switch (orientation) {
    case 2: return {W - 1 - X, Y};          // mirrored left to right
    case 3: return {W - 1 - X, H - 1 - Y};  // turned a half
    case 4: return {X, H - 1 - Y};          // mirrored top to bottom
    case 5: return {Y, X};                  // first row on the left, first column on top
    case 6: return {Y, H - 1 - X};          // first row on the right, first column on top
    case 7: return {W - 1 - Y, H - 1 - X};  // first row on the right, first column at the bottom
    case 8: return {W - 1 - Y, X};          // first row on the left, first column at the bottom
    default: return {X, Y};
    }
}

}  // namespace

bool SwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

std::vector<uint8_t> TurnUpright(std::vector<uint8_t> pixels, int width, int height, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return pixels;
    const int uprightWidth = SwapsSides(orientation) ? height : width;
    const int uprightHeight = SwapsSides(orientation) ? width : height;
    std::vector<uint8_t> upright(pixels.size());
    // Rows are stored bottom first: top-left row Y is stored row height - 1 - Y.
    for (int Y = 0; Y < uprightHeight; ++Y) {
        uint8_t* row = upright.data() + static_cast<size_t>(uprightHeight - 1 - Y) * uprightWidth * 3;
        for (int X = 0; X < uprightWidth; ++X) {
            const Place from = StoredPlace(orientation, X, Y, width, height);
            const size_t at = (static_cast<size_t>(height - 1 - from.y) * width + from.x) * 3;
            std::memcpy(row + static_cast<size_t>(X) * 3, pixels.data() + at, 3);
        }
    }
    return upright;
}

}  // namespace korvane
