// BMP decoding through FreeImage. The header is read first, without pixels,
// so that an absurd size is refused before anything large is allocated.
#include "picture_io/bitmap_file.h"

#include "picture_io/freeimage_handles.h"
#include "picture_io/photo_completeness.h"

#include <cstring>
#include <fstream>

namespace korvane {
namespace {

bool HeaderSizeAcceptable(FIMEMORY* memory)
{
    // FIF_LOAD_NOPIXELS gives a bitmap with its dimensions but no pixel buffer, so a huge claimed
    // size costs nothing here.
    BitmapHandle header(FreeImage_LoadFromMemory(FIF_BMP, memory, FIF_LOAD_NOPIXELS));
    // The load moved the stream's position. It is put back before the null check, so the caller's
    // full load starts at the first byte.
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    if (!header)
        return false;
    return IsAcceptableBitmapSize(FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get()));
}

// FreeImage keeps the bottom row first; ours is top row first.
Bitmap32 CopyTopRowFirst(FIBITMAP* converted, FIBITMAP* original)
{
    Bitmap32 bitmap;
    bitmap.width = static_cast<int>(FreeImage_GetWidth(converted));
    bitmap.height = static_cast<int>(FreeImage_GetHeight(converted));
    // Both source fields come from the original because the converted copy is always 32-bit. A
    // 24-bit picture 5 pixels wide has 15 bytes a row, padded to a pitch of 16, while its
    // converted row takes 20.
    bitmap.sourceBitsPerPixel = static_cast<int>(FreeImage_GetBPP(original));
    bitmap.sourceBytesPerRow = static_cast<int>(FreeImage_GetPitch(original));
    const size_t rowBytes = static_cast<size_t>(bitmap.width) * 4;
    bitmap.pixels.resize(rowBytes * static_cast<size_t>(bitmap.height));
    for (int row = 0; row < bitmap.height; ++row) {
        const BYTE* line = FreeImage_GetScanLine(converted, bitmap.height - 1 - row);
        std::memcpy(bitmap.pixels.data() + rowBytes * static_cast<size_t>(row), line, rowBytes);
    }
    return bitmap;
}

}  // namespace

bool IsAcceptableBitmapSize(int64_t width, int64_t height)
{
    // The sides are bounded before the product is taken, so it cannot overflow. 4096 x 1024 is
    // exactly 2^22 and passes; 4096 x 1025 does not.
    return width > 0 && height > 0 && width <= maxBitmapSide && height <= maxBitmapSide &&
           width * height <= maxBitmapPixels;
}

std::optional<Bitmap32> DecodeBitmapMemory(const uint8_t* data, size_t size)
{
    // The upper bound also keeps the cast of size to DWORD below from losing bits.
    if (data == nullptr || size == 0 || size > static_cast<size_t>(maxBitmapFileBytes))
        return std::nullopt;
    // FreeImage only reads from this memory; the cast is its API's.
    MemoryHandle memory(FreeImage_OpenMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size)));
    if (!memory || FreeImage_GetFileTypeFromMemory(memory.get(), 0) != FIF_BMP)
        return std::nullopt;
    // FreeImage draws the rows a cut-off file lacks in black.
    if (!HeaderSizeAcceptable(memory.get()) || !BmpPixelDataComplete(data, size))
        return std::nullopt;
    BitmapHandle original(FreeImage_LoadFromMemory(FIF_BMP, memory.get(), 0));
    if (!original || !FreeImage_HasPixels(original.get()))
        return std::nullopt;
    // Checked again on the decoded picture, since CopyTopRowFirst sizes its buffer from these
    // dimensions and not from the header load.
    if (!IsAcceptableBitmapSize(FreeImage_GetWidth(original.get()), FreeImage_GetHeight(original.get())))
        return std::nullopt;
    BitmapHandle converted(FreeImage_ConvertTo32Bits(original.get()));
    if (!converted)
        return std::nullopt;
    return CopyTopRowFirst(converted.get(), original.get());
}

std::optional<Bitmap32> DecodeBitmapFile(const std::string& path)
{
    // Opened at the end, so that tellg gives the file's size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    const std::streamoff size = file.tellg();
    // A failed tellg returns -1 and is refused here together with an empty file.
    if (size <= 0 || size > maxBitmapFileBytes)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        return std::nullopt;
    return DecodeBitmapMemory(bytes.data(), bytes.size());
}

}  // namespace korvane
