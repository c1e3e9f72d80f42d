// WebP files made on the spot: the image written by FreeImage, and the
// extended format's chunks (a profile, an EXIF block, an animation's
// frames) put around it here, as phones, browsers and converters write them.
#pragma once

#include "tests/picture_io/sample_photos.h"

#include <string>

namespace korvane::samples {

// A WebP of 24-bit blue-green-red or 32-bit blue-green-red-alpha pixels,
// bottom row first: lossless, or lossy at quality 90.
inline Bytes Webp(const Bytes& pixels, int width, int height, int bitsPerPixel, bool lossless)
{
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(const_cast<BYTE*>(pixels.data()), width, height,
                                                    width * bitsPerPixel / 8, bitsPerPixel, FI_RGBA_RED_MASK,
                                                    FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    return SaveWithFreeImage(bitmap, FIF_WEBP, lossless ? WEBP_LOSSLESS : 90);
}

inline uint32_t WebpRead32(const Bytes& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

inline void AppendLittle(Bytes& bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A chunk: its type, the size of its data, the data, padded to an even size.
inline Bytes WebpChunk(const std::string& type, const Bytes& data)
{
    Bytes chunk(type.begin(), type.end());
    AppendLittle(chunk, static_cast<uint32_t>(data.size()), 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    if (data.size() % 2 != 0)
        chunk.push_back(0);
    return chunk;
}

// The image chunks of a WebP ("ALPH", "VP8 ", "VP8L"), as they stand in it.
inline Bytes WebpImageChunks(const Bytes& webp)
{
    Bytes chunks;
    for (size_t at = 12; at + 8 <= webp.size();) {
        const size_t size = WebpRead32(webp, at + 4);
        const size_t end = at + 8 + size + size % 2;
        const std::string type(webp.begin() + static_cast<long>(at), webp.begin() + static_cast<long>(at) + 4);
        if (type == "ALPH" || type == "VP8 " || type == "VP8L")
            chunks.insert(chunks.end(), webp.begin() + static_cast<long>(at), webp.begin() + static_cast<long>(end));
        at = end;
    }
    return chunks;
}

// "RIFF", the size, "WEBP" and the chunks.
inline Bytes WebpFile(const Bytes& chunks)
{
    Bytes file{'R', 'I', 'F', 'F'};
    AppendLittle(file, static_cast<uint32_t>(chunks.size() + 4), 4);
    file.insert(file.end(), {'W', 'E', 'B', 'P'});
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
}

namespace webp_flags {
constexpr uint8_t animation = 0x02;
constexpr uint8_t exif = 0x08;
constexpr uint8_t alpha = 0x10;
constexpr uint8_t icc = 0x20;
}  // namespace webp_flags

// The extended format's header: flags, then the canvas's sides less one.
inline Bytes WebpHeader(uint8_t flags, int width, int height)
{
    Bytes data{flags, 0, 0, 0};
    AppendLittle(data, static_cast<uint32_t>(width - 1), 3);
    AppendLittle(data, static_cast<uint32_t>(height - 1), 3);
    return WebpChunk("VP8X", data);
}

// The still image `webp` in the extended format, with the chunks `before`
// ahead of its image (a profile) and `after` behind it (EXIF).
inline Bytes ExtendedWebp(const Bytes& webp, uint8_t flags, int width, int height, const Bytes& before,
                          const Bytes& after = {})
{
    Bytes chunks = WebpHeader(flags, width, height);
    chunks.insert(chunks.end(), before.begin(), before.end());
    const Bytes image = WebpImageChunks(webp);
    chunks.insert(chunks.end(), image.begin(), image.end());
    chunks.insert(chunks.end(), after.begin(), after.end());
    return WebpFile(chunks);
}

// An EXIF chunk holding the orientation, as a JPEG's segment holds it
// (without the segment's own header and name).
inline Bytes WebpExifChunk(int orientation, bool bigEndian)
{
    const Bytes segment = ExifSegment(0x0112, 3, static_cast<uint16_t>(orientation), bigEndian);
    return WebpChunk("EXIF", Bytes(segment.begin() + 10, segment.end()));
}

// One frame of an animation: its place (even), its size, 100 ms, drawn
// over what was there, then its image chunks.
inline Bytes WebpFrame(int x, int y, int width, int height, const Bytes& webp)
{
    Bytes data;
    AppendLittle(data, static_cast<uint32_t>(x / 2), 3);
    AppendLittle(data, static_cast<uint32_t>(y / 2), 3);
    AppendLittle(data, static_cast<uint32_t>(width - 1), 3);
    AppendLittle(data, static_cast<uint32_t>(height - 1), 3);
    AppendLittle(data, 100, 3);
    data.push_back(0);
    const Bytes image = WebpImageChunks(webp);
    data.insert(data.end(), image.begin(), image.end());
    return WebpChunk("ANMF", data);
}

// An animation on a canvas of `width` x `height`: its header, a white
// background and endless loops, then the frames.
inline Bytes AnimatedWebp(int width, int height, const Bytes& frames)
{
    Bytes chunks = WebpHeader(webp_flags::animation | webp_flags::alpha, width, height);
    const Bytes animation = WebpChunk("ANIM", {255, 255, 255, 255, 0, 0});
    chunks.insert(chunks.end(), animation.begin(), animation.end());
    chunks.insert(chunks.end(), frames.begin(), frames.end());
    return WebpFile(chunks);
}

}  // namespace korvane::samples
