// Small photo files made on the spot, good and bad, for the loader's tests
// and the fuzzers' seeds. Pixels are 24-bit blue-green-red, bottom row first.
#pragma once

#include "picture_io/bmp_writer.h"

#include <FreeImage.h>
#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::samples {

using Bytes = std::vector<uint8_t>;

// A picture where every pixel differs from its neighbours in every channel,
// so a shifted or sheared row cannot go unnoticed.
inline Bytes PatternPixels(int width, int height)
{
    Bytes pixels(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            pixel[0] = static_cast<uint8_t>(x * 7 + y * 3);
            pixel[1] = static_cast<uint8_t>(x * 5 + y * 11 + 1);
            pixel[2] = static_cast<uint8_t>(x ^ y);
        }
    return pixels;
}

inline Bytes Bmp24(const Bytes& pixels, int width, int height)
{
    return EncodeBmp(pixels.data(), width, height);
}

inline void AppendText(Bytes& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Binary PPM ("P6"): rows top first, red-green-blue.
inline Bytes Ppm(const Bytes& pixels, int width, int height, const std::string& header = "")
{
    Bytes file;
    AppendText(file, header.empty() ? "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n"
                                    : header);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            file.insert(file.end(), {pixel[2], pixel[1], pixel[0]});
        }
    return file;
}

// Text PPM ("P3"), same order.
inline Bytes PpmText(const Bytes& pixels, int width, int height)
{
    Bytes file;
    AppendText(file, "P3\n# made by the tests\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n");
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            AppendText(file, std::to_string(pixel[2]) + " " + std::to_string(pixel[1]) + " " +
                                 std::to_string(pixel[0]) + " ");
        }
        AppendText(file, "\n");
    }
    return file;
}

// 16 bits a channel: the decoder gives 48 bits a pixel.
inline Bytes Ppm48(int width, int height)
{
    Bytes file;
    AppendText(file, "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n65535\n");
    file.resize(file.size() + static_cast<size_t>(width) * height * 6, 0x80);
    return file;
}

inline void Put16(Bytes& bytes, size_t at, uint32_t value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

inline void Put32(Bytes& bytes, size_t at, uint32_t value)
{
    Put16(bytes, at, value);
    Put16(bytes, at + 2, value >> 16);
}

// A BMP of any depth with a grey ramp colour table when it has one and
// `pixelBytes` bytes of rows (the full rows unless told otherwise).
inline Bytes BmpOfDepth(int width, int height, int bitsPerPixel, int64_t pixelBytes = -1)
{
    const uint32_t colours = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
    const uint32_t rowsOffset = 54 + colours * 4;
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    const uint64_t imageSize = pixelBytes < 0 ? rowBytes * static_cast<uint64_t>(height) : pixelBytes;
    Bytes file(rowsOffset + imageSize, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<uint32_t>(file.size()));
    Put32(file, 10, rowsOffset);
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<uint32_t>(width));
    Put32(file, 22, static_cast<uint32_t>(height));
    Put16(file, 26, 1);
    Put16(file, 28, static_cast<uint32_t>(bitsPerPixel));
    Put32(file, 34, static_cast<uint32_t>(rowBytes * static_cast<uint64_t>(height)));
    Put32(file, 46, colours);
    for (uint32_t i = 0; i < colours; ++i) {
        const uint8_t grey = static_cast<uint8_t>(i * 255 / (colours - 1));
        file[54 + i * 4] = file[55 + i * 4] = file[56 + i * 4] = grey;
    }
    for (size_t i = rowsOffset; i < file.size(); ++i)
        file[i] = static_cast<uint8_t>(i * 31);
    return file;
}

// The same BMP with a later, longer information header (108 bytes for
// version 4, 124 for version 5): the extra colour-space fields left zero.
inline Bytes WithLongerInfoHeader(Bytes bmp, uint32_t headerSize)
{
    const uint32_t extra = headerSize - 40;
    bmp.insert(bmp.begin() + 54, extra, 0);
    Put32(bmp, 2, static_cast<uint32_t>(bmp.size()));
    Put32(bmp, 10, 54 + extra);
    Put32(bmp, 14, headerSize);
    return bmp;
}

// A header that claims a picture of any size, with no rows after it.
inline Bytes BmpHeaderClaiming(int width, int height)
{
    return BmpOfDepth(width, height, 24, 0);
}

inline Bytes SaveWithFreeImage(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags)
{
    Bytes file;
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (FreeImage_SaveToMemory(format, bitmap, memory, flags)) {
        BYTE* bytes = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &bytes, &size);
        file.assign(bytes, bytes + size);
    }
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return file;
}

// A JPEG of the picture (lossy: its pixels come back close, not equal).
inline Bytes Jpeg(const Bytes& pixels, int width, int height, int flags = JPEG_QUALITYGOOD)
{
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(const_cast<BYTE*>(pixels.data()), width, height, width * 3, 24,
                                                    FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    return SaveWithFreeImage(bitmap, FIF_JPEG, flags);
}

inline Bytes GreyJpeg(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 8);
    for (int y = 0; y < height; ++y)
        std::memset(FreeImage_GetScanLine(bitmap, y), y & 255, width);
    return SaveWithFreeImage(bitmap, FIF_JPEG, JPEG_QUALITYGOOD);
}

// The JPEG with the size in its frame header replaced: the header then
// claims a picture its data does not hold.
inline Bytes JpegClaiming(Bytes jpeg, int width, int height)
{
    for (size_t at = 2; at + 9 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
            jpeg[at + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[at + 6] = static_cast<uint8_t>(height);
            jpeg[at + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[at + 8] = static_cast<uint8_t>(width);
            break;
        }
    return jpeg;
}

// The JPEG up to the end of its frame header: a size, but no scan.
inline Bytes JpegUpToFrameHeader(Bytes jpeg)
{
    for (size_t at = 2; at + 3 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
            jpeg.resize(at + 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]));
            break;
        }
    return jpeg;
}

// The JPEG with its first scan cut down to the first colour plane alone, as
// in a file that sends each plane in a scan of its own: the decoder then
// keeps every plane's blocks of the whole picture until the last scan.
// The scan header is: length, count of planes, two bytes a plane, then
// three bytes of spectral selection and approximation.
inline Bytes WithFirstScanOfOnePlane(Bytes jpeg)
{
    for (size_t at = 2; at + 5 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA) {
            const size_t planes = jpeg[at + 4];
            const size_t tail = at + 5 + planes * 2;
            if (planes < 2 || tail + 3 > jpeg.size())
                break;
            jpeg.erase(jpeg.begin() + static_cast<std::ptrdiff_t>(at + 7), jpeg.begin() + static_cast<std::ptrdiff_t>(tail));
            jpeg[at + 2] = 0;
            jpeg[at + 3] = 8;
            jpeg[at + 4] = 1;
            break;
        }
    return jpeg;
}

// An APP1 "Exif" segment holding one directory entry: tag, type, count 1
// and the value in its first two bytes, in the byte order given.
inline Bytes ExifSegment(uint16_t tag, uint16_t type, uint16_t value, bool bigEndian)
{
    Bytes tiff = bigEndian ? Bytes{'M', 'M', 0, 42, 0, 0, 0, 8} : Bytes{'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put16 = [&](uint16_t v) {
        if (bigEndian)
            tiff.insert(tiff.end(), {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
        else
            tiff.insert(tiff.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
    };
    put16(1);
    put16(tag);
    put16(type);
    bigEndian ? tiff.insert(tiff.end(), {0, 0, 0, 1}) : tiff.insert(tiff.end(), {1, 0, 0, 0});
    put16(value);
    tiff.insert(tiff.end(), 6, 0);  // rest of the value, then no next directory
    const Bytes start = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    Bytes segment(start.size() + tiff.size());
    std::copy(start.begin(), start.end(), segment.begin());
    std::copy(tiff.begin(), tiff.end(), segment.begin() + static_cast<long>(start.size()));
    const size_t length = segment.size() - 2;
    segment[2] = static_cast<uint8_t>(length >> 8);
    segment[3] = static_cast<uint8_t>(length);
    return segment;
}

// An APP1 "Exif" segment as a camera writes its colour space: the first
// directory points to the EXIF directory, which holds the colour space and,
// when `interoperabilityIndex` is given ("R03", "R98"), points to the
// interoperability directory that holds it.
inline Bytes ExifColourSpaceSegment(uint16_t colourSpace, const char* interoperabilityIndex, bool bigEndian)
{
    Bytes tiff = bigEndian ? Bytes{'M', 'M', 0, 42, 0, 0, 0, 8} : Bytes{'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put16 = [&](uint32_t v) {
        if (bigEndian)
            tiff.insert(tiff.end(), {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
        else
            tiff.insert(tiff.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
    };
    const auto put32 = [&](uint32_t v) {
        put16(bigEndian ? v >> 16 : v & 0xFFFF);
        put16(bigEndian ? v & 0xFFFF : v >> 16);
    };
    const auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
        put16(tag);
        put16(type);
        put32(1);
        put32(value);
    };
    const uint32_t exifDirectory = 8 + 18;
    const uint32_t exifEntries = interoperabilityIndex ? 2 : 1;
    const uint32_t interoperabilityDirectory = exifDirectory + 2 + 12 * exifEntries + 4;
    put16(1);
    entry(0x8769, 4, exifDirectory);
    put32(0);
    put16(exifEntries);
    if (bigEndian)
        entry(0xA001, 3, uint32_t{colourSpace} << 16);
    else
        entry(0xA001, 3, colourSpace);
    if (interoperabilityIndex)
        entry(0xA005, 4, interoperabilityDirectory);
    put32(0);
    if (interoperabilityIndex) {
        put16(1);
        put16(0x0001);
        put16(2);
        put32(4);
        for (int i = 0; i < 4; ++i)
            tiff.push_back(static_cast<uint8_t>(interoperabilityIndex[i]));
        put32(0);
    }
    Bytes segment = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    const size_t length = segment.size() - 2;
    segment[2] = static_cast<uint8_t>(length >> 8);
    segment[3] = static_cast<uint8_t>(length);
    return segment;
}

// The JPEG with `segment` right after its start-of-image marker.
inline Bytes WithSegment(Bytes jpeg, const Bytes& segment)
{
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

inline Bytes WithExifOrientation(Bytes jpeg, int orientation)
{
    return WithSegment(std::move(jpeg), ExifSegment(0x0112, 3, static_cast<uint16_t>(orientation), true));
}

// A PNG of FreeImage's `type` at `bitsPerPixel` (24 or 32 for plain
// bitmaps, 16, 48 or 64 for 16 bits a channel), filled with a pattern of
// raw bytes.
inline Bytes PatternPng(int width, int height, FREE_IMAGE_TYPE type = FIT_BITMAP, int bitsPerPixel = 24)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(type, width, height, bitsPerPixel);
    const int rowBytes = width * bitsPerPixel / 8;
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int i = 0; i < rowBytes; ++i)
            row[i] = static_cast<uint8_t>(i * 7 + y * 13);
    }
    return SaveWithFreeImage(bitmap, FIF_PNG, PNG_DEFAULT);
}

// The JPEG with its last scan given `times` more times before the end
// marker: the decoder reads each again over the whole picture. Within a
// scan 0xFF is never followed by 0xDA, so the last such pair starts it.
inline Bytes WithLastScanRepeated(Bytes jpeg, int times)
{
    size_t lastScan = 0;
    for (size_t at = 2; at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA)
            lastScan = at;
    const size_t end = jpeg.size() - 2;  // the end-of-image marker
    const Bytes scan(jpeg.begin() + static_cast<std::ptrdiff_t>(lastScan), jpeg.begin() + static_cast<std::ptrdiff_t>(end));
    Bytes repeated;
    for (int i = 0; i < times; ++i)
        repeated.insert(repeated.end(), scan.begin(), scan.end());
    jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(end), repeated.begin(), repeated.end());
    return jpeg;
}

// The start of a picture of a format korvane does not open, as its
// makers write it, then zeros: enough for a program that looks at it.
inline Bytes OtherFormatStart(const std::string& format)
{
    Bytes bytes;
    if (format == "WebP")
        AppendText(bytes, std::string("RIFF\x24\x10\0\0WEBPVP8 ", 16));
    else if (format == "HEIC")
        bytes = {0, 0, 0, 0x18, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c', 0, 0, 0, 0, 'm', 'i', 'f', '1', 'h', 'e', 'i', 'c'};
    else if (format == "AVIF")
        bytes = {0, 0, 0, 0x1c, 'f', 't', 'y', 'p', 'a', 'v', 'i', 'f', 0, 0, 0, 0, 'a', 'v', 'i', 'f', 'm', 'i', 'f', '1'};
    else if (format == "TIFF")
        bytes = {'I', 'I', 42, 0, 8, 0, 0, 0};
    else if (format == "GIF")
        AppendText(bytes, "GIF89a");
    else if (format == "SVG")
        AppendText(bytes, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\">");
    bytes.resize(bytes.size() + 64, 0);
    return bytes;
}

// What a HEIC's colour box says: an ICC profile ("prof"), or the colour
// primaries and tone curve by their numbers ("nclx"); no box when neither
// is given.
struct HeicColours {
    Bytes iccProfile;
    int nclxPrimaries = 0;
    int nclxTransfer = heif_transfer_characteristic_IEC_61966_2_1;
};

// A HEIF file of red-green-blue(-alpha) bytes, top row first, written by
// libheif's encoder of `compression` (HEVC for a HEIC, AV1 for an AVIF);
// `orientation` (as EXIF numbers it) is stored as the file's rotation and
// mirroring. With `bits` of 10 or 12 each byte is stretched to that many,
// as in a phone's high-dynamic-range photo. Empty when no such encoder is
// there.
inline Bytes HeifFile(heif_compression_format compression, const Bytes& rgba, int width, int height, bool alpha,
                      int orientation, int bits, const HeicColours& colours)
{
    Bytes file;
    heif_init(nullptr);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_encoding_options* options = heif_encoding_options_alloc();
    const bool highBits = bits > 8;
    if (heif_context_get_encoder_for_format(context, compression, &encoder).code == heif_error_Ok &&
        heif_image_create(width, height, heif_colorspace_RGB,
                          highBits ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
                                  : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB),
                          &image)
                .code == heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_interleaved, width, height, bits).code == heif_error_Ok) {
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        const size_t rowBytes = static_cast<size_t>(width) * (alpha ? 4 : 3);
        for (int y = 0; y < height; ++y) {
            uint8_t* row = plane + static_cast<size_t>(y) * stride;
            const uint8_t* from = rgba.data() + y * rowBytes;
            for (size_t i = 0; i < rowBytes; ++i) {
                if (!highBits) {
                    row[i] = from[i];
                    continue;
                }
                const uint32_t value = from[i] * ((1u << bits) - 1) / 255u;
                row[2 * i] = static_cast<uint8_t>(value);
                row[2 * i + 1] = static_cast<uint8_t>(value >> 8);
            }
        }
        if (!colours.iccProfile.empty())
            heif_image_set_raw_color_profile(image, "prof", colours.iccProfile.data(), colours.iccProfile.size());
        heif_color_profile_nclx* nclx = nullptr;
        if (colours.nclxPrimaries != 0) {
            nclx = heif_nclx_color_profile_alloc();
            heif_nclx_color_profile_set_color_primaries(nclx, static_cast<uint16_t>(colours.nclxPrimaries));
            heif_nclx_color_profile_set_transfer_characteristics(nclx, static_cast<uint16_t>(colours.nclxTransfer));
            // libheif leaves the box out by default, for an old macOS.
            heif_image_set_nclx_color_profile(image, nclx);
            options->output_nclx_profile = nclx;
            options->macOS_compatibility_workaround_no_nclx_profile = 0;
        }
        heif_encoder_set_lossy_quality(encoder, 90);
        options->image_orientation = static_cast<heif_orientation>(orientation);
        const auto write = [](heif_context*, const void* data, size_t size, void* userdata) {
            Bytes& out = *static_cast<Bytes*>(userdata);
            out.insert(out.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
            return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
        };
        heif_writer writer{1, write};
        if (heif_context_encode_image(context, image, encoder, options, nullptr).code != heif_error_Ok ||
            heif_context_write(context, &writer, &file).code != heif_error_Ok)
            file.clear();
        if (nclx != nullptr)
            heif_nclx_color_profile_free(nclx);
    }
    heif_encoding_options_free(options);
    if (image != nullptr)
        heif_image_release(image);
    if (encoder != nullptr)
        heif_encoder_release(encoder);
    heif_context_free(context);
    heif_deinit();
    return file;
}

inline Bytes Heic(const Bytes& rgba, int width, int height, bool alpha, int orientation = 1, bool tenBits = false,
                  const HeicColours& colours = {})
{
    return HeifFile(heif_compression_HEVC, rgba, width, height, alpha, orientation, tenBits ? 10 : 8, colours);
}

// libheif 1.15's AV1 encoder cannot write 10 bits (aom stops on an
// assertion); it writes 8 or 12.
inline Bytes Avif(const Bytes& rgba, int width, int height, bool alpha, int orientation = 1, int bits = 8,
                  const HeicColours& colours = {})
{
    return HeifFile(heif_compression_AV1, rgba, width, height, alpha, orientation, bits, colours);
}

// The same file with the size in its image-size box ("ispe") changed: the
// header claims what no decoder should set out to hold.
inline Bytes HeicClaiming(Bytes heic, uint32_t width, uint32_t height)
{
    const std::string_view box = "ispe";
    const auto at = std::search(heic.begin(), heic.end(), box.begin(), box.end());
    if (at == heic.end() || heic.end() - at < 16)
        return {};
    const size_t sizes = static_cast<size_t>(at - heic.begin()) + 8;
    for (int i = 0; i < 4; ++i) {
        heic[sizes + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        heic[sizes + 4 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    return heic;
}

inline Bytes Cut(Bytes file, size_t size)
{
    file.resize(size);
    return file;
}

}  // namespace korvane::samples
