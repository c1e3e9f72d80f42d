// FreeImage is given the image chunks alone (see ReadWebpLayout): its WebP
// reader would otherwise hand the file's EXIF chunk to the same EXIF parser
// that a malformed JPEG segment sends far outside the bytes, and korvane
// reads the orientation and the profile itself.
#include "picture_io/webp_decoder.h"

#include "picture_io/freeimage_handles.h"
#include "picture_io/pixel_rows.h"
#include "picture_io/webp_container.h"

#include <cstring>
#include <limits>

namespace korvane {
namespace {

BitmapHandle LoadImage(const std::vector<uint8_t>& image, int flags)
{
    if (image.size() > std::numeric_limits<DWORD>::max())
        return nullptr;
    // A memory stream opened on existing bytes is read-only; the cast is its API's.
    MemoryHandle memory(FreeImage_OpenMemory(const_cast<BYTE*>(image.data()), static_cast<DWORD>(image.size())));
    if (memory == nullptr)
        return nullptr;
    return BitmapHandle(FreeImage_LoadFromMemory(FIF_WEBP, memory.get(), flags));
}

// FreeImage gives 32 bits for an image with alpha, 24 without.
PhotoPixels PixelsOf(FIBITMAP* bitmap)
{
    if (FreeImage_GetImageType(bitmap) != FIT_BITMAP)
        return PhotoPixels::other;
    const unsigned bitsPerPixel = FreeImage_GetBPP(bitmap);
    return bitsPerPixel == 24 ? PhotoPixels::bgr24 : bitsPerPixel == 32 ? PhotoPixels::bgra32 : PhotoPixels::other;
}

// The size the image itself must have: the still picture's canvas, or the
// first frame's own size.
struct ImageSize {
    int64_t width = 0;
    int64_t height = 0;
};

ImageSize ExpectedImageSize(const WebpLayout& layout)
{
    if (layout.animated)
        return {layout.frameWidth, layout.frameHeight};
    return {layout.canvasWidth, layout.canvasHeight};
}

bool HasSize(FIBITMAP* bitmap, const ImageSize& size)
{
    return FreeImage_GetWidth(bitmap) == size.width && FreeImage_GetHeight(bitmap) == size.height;
}

}  // namespace

std::optional<PhotoHeader> ReadWebpHeader(const uint8_t* data, size_t size)
{
    const std::optional<WebpLayout> layout = ReadWebpLayout(data, size);
    if (!layout)
        return std::nullopt;
    const BitmapHandle header = LoadImage(layout->image, FIF_LOAD_NOPIXELS);
    if (header == nullptr)
        return std::nullopt;
    // The simple format's size is its image's.
    if (layout->canvasWidth == 0)
        return PhotoHeader{FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get()), PixelsOf(header.get())};
    if (!HasSize(header.get(), ExpectedImageSize(*layout)))
        return std::nullopt;
    return PhotoHeader{layout->canvasWidth, layout->canvasHeight, PixelsOf(header.get())};
}

std::optional<DecodedPhoto> DecodeWebpPixels(const uint8_t* data, size_t size, const PhotoHeader& stored)
{
    const std::optional<WebpLayout> layout = ReadWebpLayout(data, size);
    if (!layout || stored.pixels == PhotoPixels::other)
        return std::nullopt;
    const ImageSize image = layout->canvasWidth == 0 ? ImageSize{stored.width, stored.height} : ExpectedImageSize(*layout);
    const BitmapHandle bitmap = LoadImage(layout->image, 0);
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap.get()) || PixelsOf(bitmap.get()) != stored.pixels ||
        !HasSize(bitmap.get(), image))
        return std::nullopt;

    // The canvas around an animation's first frame shows nothing: white,
    // as transparency is laid over white.
    const int width = static_cast<int>(stored.width);
    const int height = static_cast<int>(stored.height);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    DecodedPhoto photo;
    photo.pixels.assign(rowBytes * static_cast<size_t>(height), 255);
    // FreeImage's rows come bottom first, as ours do; the frame's place is
    // counted from the top.
    const int64_t bottomRows = stored.height - layout->frameY - image.height;
    for (int64_t y = 0; y < image.height; ++y) {
        const BYTE* from = FreeImage_GetScanLine(bitmap.get(), static_cast<int>(y));
        uint8_t* to = photo.pixels.data() + static_cast<size_t>(bottomRows + y) * rowBytes +
                      static_cast<size_t>(layout->frameX) * 3;
        if (stored.pixels == PhotoPixels::bgra32)
            BgraRowOverWhite(from, to, static_cast<int>(image.width));
        else
            std::memcpy(to, from, static_cast<size_t>(image.width) * 3);
    }
    photo.colours.iccProfile = ReadWebpIccProfile(data, size, maxColourProfileBytes);
    return photo;
}

}  // namespace korvane
