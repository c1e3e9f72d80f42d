// Both the header look and the decode read the same bytes with the same
// flags, so what was checked on the header is what gets decoded.
#include "picture_io/photo_decoder.h"

#include "core/ascii_case.h"
#include "picture_io/freeimage_handles.h"
#include "picture_io/heif_decoder.h"
#include "picture_io/jpeg_markers.h"
#include "picture_io/pixel_rows.h"
#include "picture_io/png_colour_profile.h"
#include "picture_io/webp_decoder.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace korvane {
namespace {

// The working buffers are blue, green, red; FreeImage's 24-bit rows are in
// that order on little-endian machines only.
static_assert(FI_RGBA_BLUE == 0 && FI_RGBA_GREEN == 1 && FI_RGBA_RED == 2);

FREE_IMAGE_FORMAT FreeImageFormat(PhotoFormat format)
{
    switch (format) {
    case PhotoFormat::bmp:
        return FIF_BMP;
    case PhotoFormat::jpeg:
        return FIF_JPEG;
    case PhotoFormat::ppm:
        return FIF_PPM;
    case PhotoFormat::png:
        return FIF_PNG;
    case PhotoFormat::heic:
    case PhotoFormat::webp:
    case PhotoFormat::avif:
        break;
    }
    return FIF_UNKNOWN;
}

// A CMYK JPEG is otherwise quietly turned into 24-bit RGB by a rough
// conversion; asking for it as it is lets the depth check see 32 bits.
int LoadFlags(PhotoFormat format)
{
    return format == PhotoFormat::jpeg ? JPEG_CMYK : 0;
}

// FreeImage 3.18 refuses a Windows BMP whose information header is one of
// the later, longer versions (52, 56, 108 or 124 bytes, as ImageMagick and
// GIMP write), although each begins with the 40-byte header it reads and
// the rows are found by the offset in the file header. The extra fields
// describe colour spaces. Given a copy whose size field says 40, it reads
// the file as every other viewer does. OS/2's second version (64 bytes)
// begins the same way too, but numbers its compressions otherwise: only
// its uncompressed rows are read so. Nothing when no copy is needed.
std::vector<uint8_t> WithPlainInfoHeader(PhotoFormat format, const uint8_t* data, size_t size)
{
    constexpr size_t sizeField = 14;
    constexpr size_t compressionField = sizeField + 16;
    if (format != PhotoFormat::bmp || size < compressionField + 4)
        return {};
    const auto read32 = [data](size_t at) {
        return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
    };
    const uint32_t headerSize = read32(sizeField);
    const bool os2Uncompressed = headerSize == 64 && read32(compressionField) == 0;
    if (headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124 && !os2Uncompressed)
        return {};
    std::vector<uint8_t> copy(data, data + size);
    copy[sizeField] = 40;
    copy[sizeField + 1] = copy[sizeField + 2] = copy[sizeField + 3] = 0;
    return copy;
}

// FreeImage takes a JPEG's wanted size in the flags' upper 16 bits and
// decodes at 1/8, 1/4 or 1/2 when the longer side is at least 8, 4 or 2
// times that size: asking for the longer side divided by `scale` gives
// exactly `scale`.
int ReducedScaleFlags(const PhotoHeader& stored, int scale)
{
    if (scale <= 1)
        return 0;
    const int64_t wanted = std::max<int64_t>(std::max(stored.width, stored.height) / scale, 1);
    return static_cast<int>(std::min<int64_t>(wanted, 0x7fff) << 16);
}

BitmapHandle Load(PhotoFormat format, const uint8_t* data, size_t size, int extraFlags)
{
    if (data == nullptr || size == 0 || size > std::numeric_limits<DWORD>::max())
        return nullptr;
    // FreeImage parses a JPEG's metadata segments (EXIF, colour profile,
    // IPTC) while it reads the file, and a malformed EXIF segment sends its
    // parser far outside the bytes; korvane uses none of them.
    const std::vector<uint8_t> copy = format == PhotoFormat::jpeg ? WithoutMetadataSegments(data, size)
                                                                  : WithPlainInfoHeader(format, data, size);
    if (!copy.empty()) {
        data = copy.data();
        size = copy.size();
    }
    // A memory stream opened on existing bytes is read-only; the cast is its API's.
    MemoryHandle memory(
        FreeImage_OpenMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size)));
    if (memory == nullptr)
        return nullptr;
    return BitmapHandle(FreeImage_LoadFromMemory(FreeImageFormat(format), memory.get(), LoadFlags(format) | extraFlags));
}

PhotoPixels PixelsOf(PhotoFormat format, FIBITMAP* bitmap)
{
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const unsigned bitsPerPixel = FreeImage_GetBPP(bitmap);
    if (type == FIT_BITMAP && bitsPerPixel == 24)
        return PhotoPixels::bgr24;
    if (format != PhotoFormat::png)
        return PhotoPixels::other;
    if (type == FIT_BITMAP && bitsPerPixel == 32)
        return PhotoPixels::bgra32;
    if (type == FIT_RGB16)
        return PhotoPixels::rgb48;
    if (type == FIT_RGBA16)
        return PhotoPixels::rgba64;
    return PhotoPixels::other;
}

void CopyRow(PhotoPixels pixels, const BYTE* from, uint8_t* to, int width)
{
    switch (pixels) {
    case PhotoPixels::bgr24:
        std::memcpy(to, from, static_cast<size_t>(width) * 3);
        return;
    case PhotoPixels::bgra32:
        BgraRowOverWhite(from, to, width);
        return;
    // FreeImage's 16-bit rows are whole 16-bit values, aligned.
    case PhotoPixels::rgb48:
        Rgb16RowToBgr(reinterpret_cast<const uint16_t*>(from), to, width);
        return;
    case PhotoPixels::rgba64:
        Rgba16RowOverWhite(reinterpret_cast<const uint16_t*>(from), to, width);
        return;
    case PhotoPixels::other:
        return;
    }
}

// Read by our own walks over the file: FreeImage is given a JPEG without
// its metadata, and gives no PNG's profile back. A BMP's and a PPM's
// colours are taken for sRGB.
std::vector<uint8_t> ColourProfile(PhotoFormat format, const uint8_t* data, size_t size)
{
    if (format == PhotoFormat::jpeg)
        return ReadJpegIccProfile(data, size, maxColourProfileBytes);
    if (format == PhotoFormat::png)
        return ReadPngIccProfile(data, size, maxColourProfileBytes);
    return {};
}

// FreeImage knows no HEIF ending; a phone names its photos .heic (also
// .HEIC), some programs .heif.
bool NamesHeif(const std::string& fileName)
{
    return EndsWithAnyCase(fileName, ".heic") || EndsWithAnyCase(fileName, ".heif");
}

// libheif reads both kinds of HEIF file, whichever codec they hold.
bool ReadByLibheif(PhotoFormat format)
{
    return format == PhotoFormat::heic || format == PhotoFormat::avif;
}

}  // namespace

std::optional<PhotoFormat> PhotoFormatFromName(const std::string& fileName)
{
    if (NamesHeif(fileName))
        return PhotoFormat::heic;
    if (EndsWithAnyCase(fileName, ".avif"))
        return PhotoFormat::avif;
    // FreeImage compares endings in the locale's case, which in Turkish
    // leaves "I" as it is: ".JIF" would name no format.
    switch (FreeImage_GetFIFFromFilename(AsciiLowerCase(fileName).c_str())) {
    case FIF_BMP:
        return PhotoFormat::bmp;
    case FIF_JPEG:
        return PhotoFormat::jpeg;
    case FIF_PPM:
        return PhotoFormat::ppm;
    case FIF_PNG:
        return PhotoFormat::png;
    case FIF_WEBP:
        return PhotoFormat::webp;
    default:
        return std::nullopt;
    }
}

FreeImageSession::FreeImageSession()
{
    FreeImage_Initialise(FALSE);
}

FreeImageSession::~FreeImageSession()
{
    FreeImage_DeInitialise();
}

std::optional<PhotoHeader> ReadPhotoHeader(PhotoFormat format, const uint8_t* data, size_t size)
{
    if (ReadByLibheif(format))
        return ReadHeifHeader(data, size);
    if (format == PhotoFormat::webp)
        return ReadWebpHeader(data, size);
    BitmapHandle header = Load(format, data, size, FIF_LOAD_NOPIXELS);
    if (header == nullptr)
        return std::nullopt;
    return PhotoHeader{FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get()),
                       PixelsOf(format, header.get())};
}

int64_t ScaledSide(int64_t side, int scale)
{
    return (side + scale - 1) / scale;
}

std::optional<DecodedPhoto> DecodePhotoPixels(PhotoFormat format, const uint8_t* data, size_t size,
                                              const PhotoHeader& stored, int jpegScale)
{
    if (ReadByLibheif(format))
        return DecodeHeifPixels(data, size, stored);
    if (format == PhotoFormat::webp)
        return DecodeWebpPixels(data, size, stored);
    const int scale = format == PhotoFormat::jpeg ? jpegScale : 1;
    const PhotoHeader expected{ScaledSide(stored.width, scale), ScaledSide(stored.height, scale), stored.pixels};
    BitmapHandle bitmap = Load(format, data, size, ReducedScaleFlags(stored, scale));
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap.get()) || expected.pixels == PhotoPixels::other ||
        PixelsOf(format, bitmap.get()) != expected.pixels || FreeImage_GetWidth(bitmap.get()) != expected.width ||
        FreeImage_GetHeight(bitmap.get()) != expected.height)
        return std::nullopt;

    // FreeImage keeps each row aligned to 4 bytes, so a 24-bit row carries
    // width mod 4 padding bytes; rows come bottom first, as ours do.
    const int width = static_cast<int>(expected.width);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    DecodedPhoto photo;
    photo.pixels.resize(rowBytes * static_cast<size_t>(expected.height));
    for (int64_t y = 0; y < expected.height; ++y)
        CopyRow(expected.pixels, FreeImage_GetScanLine(bitmap.get(), static_cast<int>(y)),
                photo.pixels.data() + static_cast<size_t>(y) * rowBytes, width);
    photo.colours.iccProfile = ColourProfile(format, data, size);
    // A profile, when there is one, says more than the EXIF block's word.
    photo.colours.adobeRgb =
        format == PhotoFormat::jpeg && photo.colours.iccProfile.empty() && ReadExifNamesAdobeRgb(data, size);
    return photo;
}

}  // namespace korvane
