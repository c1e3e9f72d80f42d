// FreeImage encodes into memory (a saved picture is at most a few MB) and
// the bytes then go to the sink in one piece.
#include "picture_io/png_jpeg_writer.h"

#include "picture_io/bmp_writer.h"
#include "picture_io/freeimage_handles.h"

namespace korvane {
namespace {

bool Encode(const ByteSink& sink, const uint8_t* pixels, int width, int height, FREE_IMAGE_FORMAT format, int flags)
{
    if (width <= 0 || height <= 0)
        return false;
    // FreeImage only reads the pixels here; the cast is its API's. Its
    // 24-bit rows are blue, green, red and bottom first, as ours are.
    const BitmapHandle bitmap(
        FreeImage_ConvertFromRawBits(const_cast<BYTE*>(pixels), width, height, width * 3, 24, FI_RGBA_RED_MASK,
                                     FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE));
    const MemoryHandle memory(FreeImage_OpenMemory());
    if (!bitmap || !memory || !FreeImage_SaveToMemory(format, bitmap.get(), memory.get(), flags))
        return false;
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (!FreeImage_AcquireMemory(memory.get(), &bytes, &size) || size == 0)
        return false;
    return sink(bytes, size);
}

}  // namespace

bool WritePng(const ByteSink& sink, const uint8_t* pixels, int width, int height)
{
    return Encode(sink, pixels, width, height, FIF_PNG, PNG_DEFAULT);
}

bool WriteJpeg(const ByteSink& sink, const uint8_t* pixels, int width, int height)
{
    // A quality from 1 to 100 is given as the flag value itself.
    return Encode(sink, pixels, width, height, FIF_JPEG, savedJpegQuality | JPEG_SUBSAMPLING_444);
}

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height)
{
    return BytesWritten([&](const ByteSink& sink) { return WritePng(sink, pixels, width, height); });
}

std::vector<uint8_t> EncodeJpeg(const uint8_t* pixels, int width, int height)
{
    return BytesWritten([&](const ByteSink& sink) { return WriteJpeg(sink, pixels, width, height); });
}

WriteResult WritePictureFile(const uint8_t* pixels, int width, int height, const SaveName& name)
{
    return ReplaceFileContents(name.path, [&](const ByteSink& sink) {
        switch (name.format) {
        case PictureFormat::png: return WritePng(sink, pixels, width, height);
        case PictureFormat::jpeg: return WriteJpeg(sink, pixels, width, height);
        case PictureFormat::bmp: break;
        }
        return WriteBmp(sink, pixels, width, height);
    });
}

}  // namespace korvane
