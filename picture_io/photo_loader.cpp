// Loading reads as its stages: format from the name, header checks (on the
// upright size), the completeness of the file, decoding without the row
// padding (a large JPEG at reduced scale), the colours brought to sRGB,
// turning upright, then the fit.
#include "picture_io/photo_loader.h"

#include "picture_io/format_inside.h"
#include "picture_io/jpeg_markers.h"
#include "picture_io/photo_colours.h"
#include "picture_io/photo_completeness.h"
#include "picture_io/orientation.h"
#include "picture_io/photo_decoder.h"
#include "picture_io/resample.h"
#include "picture_io/webp_container.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace korvane {
namespace {

LoadedPhoto Refused(PhotoRefusal refusal)
{
    LoadedPhoto photo;
    photo.refusal = refusal;
    return photo;
}

// A JPEG's pixel count was checked on its own frame header already.
PhotoRefusal CheckHeader(const PhotoHeader& header, PhotoFormat format)
{
    if (header.pixels == PhotoPixels::other)
        return PhotoRefusal::notTwentyFourBits;
    if (header.width < minPhotoWidth || header.height < minPhotoHeight)
        return PhotoRefusal::tooSmall;
    if (format != PhotoFormat::jpeg && header.width > maxPhotoPixels / header.height)
        return PhotoRefusal::tooLarge;
    // The picture worked on and saved must pass the rule too, or korvane
    // could not open its own saved picture again.
    const FittedSize fitted = FitPhotoSize(header.width, header.height);
    if (fitted.width < minPhotoWidth || fitted.height < minPhotoHeight)
        return PhotoRefusal::fitsTooSmall;
    return PhotoRefusal::none;
}

// A baseline JPEG over the pixel cap has a side over 8192 and is decoded at
// 1/8 (see JpegDecodeScale): the picture held stays far within the cap.
static_assert(maxSequentialJpegPixels / (8 * 8) < maxPhotoPixels / 8);

// The JPEG decoder sets up its whole-image buffers even when asked for the
// header only (a frame claiming 60000 x 60000 asks for gigabytes), so a
// JPEG's size is checked from its own frame header before the decoder sees
// it. Only three components can decode to 24 bits: one is grey, four CMYK.
PhotoRefusal CheckJpegFrame(const uint8_t* data, size_t size)
{
    const std::optional<JpegFrame> frame = ReadJpegFrame(data, size);
    if (!frame || frame->width == 0 || frame->height == 0)
        return PhotoRefusal::unreadable;
    if (frame->components == 1 || frame->components == 4)
        return PhotoRefusal::notTwentyFourBits;
    if (frame->components != 3)
        return PhotoRefusal::unreadable;
    if (CountJpegScans(data, size, maxJpegScans + 1) > maxJpegScans)
        return PhotoRefusal::unreadable;
    if (!DecodedInOnePass(*frame))
        return frame->width > maxPhotoPixels / frame->height ? PhotoRefusal::tooLarge : PhotoRefusal::none;
    if (frame->width > maxSequentialJpegPixels / frame->height)
        return PhotoRefusal::tooLargeSequentialJpeg;
    return PhotoRefusal::none;
}

// A HEIC's or an AVIF's decoder turns it upright by the file's own boxes;
// its EXIF orientation says the same and is not applied again.
int ExifOrientation(PhotoFormat format, const uint8_t* data, size_t size)
{
    if (format == PhotoFormat::jpeg)
        return ReadExifOrientation(data, size);
    if (format == PhotoFormat::webp)
        return ReadWebpExifOrientation(data, size);
    return 1;
}

PhotoHeader Upright(const PhotoHeader& stored, int orientation)
{
    if (!SwapsSides(orientation))
        return stored;
    return {stored.height, stored.width, stored.pixels};
}

LoadedPhoto FitPhoto(std::vector<uint8_t> decoded, int width, int height)
{
    const FittedSize fitted = FitPhotoSize(width, height);
    LoadedPhoto photo;
    photo.width = fitted.width;
    photo.height = fitted.height;
    if (fitted.width == width && fitted.height == height) {
        photo.pixels = std::move(decoded);
        return photo;
    }
    photo.pixels.resize(static_cast<size_t>(fitted.width) * fitted.height * 3);
    if (!ResamplePixels(decoded.data(), width, height, photo.pixels.data(), fitted.width, fitted.height))
        return Refused(PhotoRefusal::tooLarge);
    return photo;
}

struct FileBytes {
    PhotoRefusal refusal = PhotoRefusal::none;
    std::vector<uint8_t> bytes;
};

// The whole of a regular file. Opened without blocking so that a named pipe
// cannot hang the program; only regular files are read.
FileBytes ReadWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == EACCES ? PhotoRefusal::notAllowed : PhotoRefusal::unreadable, {}};
    FileBytes file;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.refusal = PhotoRefusal::unreadable;
    } else if (info.st_size > maxPhotoFileBytes) {
        file.refusal = PhotoRefusal::fileTooLarge;
    } else {
        file.bytes.resize(static_cast<size_t>(info.st_size));
        size_t got = 0;
        while (got < file.bytes.size()) {
            const ssize_t n = ::read(fd, file.bytes.data() + got, file.bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        // A file that shrank while being read is read as far as it goes.
        file.bytes.resize(got);
    }
    ::close(fd);
    return file;
}

}  // namespace

FittedSize FitPhotoSize(int64_t width, int64_t height)
{
    int64_t fitWidth = width;
    int64_t fitHeight = height;
    if (width > maxWorkingSide && width >= height) {
        fitWidth = maxWorkingSide;
        fitHeight = height * maxWorkingSide / width;
    } else if (height > maxWorkingSide && height > width) {
        fitHeight = maxWorkingSide;
        fitWidth = width * maxWorkingSide / height;
    }
    // Only a strip over a thousand times longer than wide would truncate to nothing.
    return {static_cast<int>(std::max<int64_t>(fitWidth, 1)), static_cast<int>(std::max<int64_t>(fitHeight, 1))};
}

int JpegDecodeScale(int64_t width, int64_t height)
{
    const FittedSize fitted = FitPhotoSize(width, height);
    if (std::max(width, height) <= 2 * maxWorkingSide)
        return 1;
    for (const int scale : {8, 4, 2})
        if (ScaledSide(width, scale) >= fitted.width && ScaledSide(height, scale) >= fitted.height)
            return scale;
    return 1;
}

LoadedPhoto LoadPhotoMemory(const std::string& fileName, const uint8_t* data, size_t size)
{
    const std::optional<PhotoFormat> format = PhotoFormatFromName(fileName);
    if (!format)
        return Refused(PhotoRefusal::unsupportedFormat);
    if (static_cast<uint64_t>(size) > static_cast<uint64_t>(maxPhotoFileBytes))
        return Refused(PhotoRefusal::fileTooLarge);

    if (data == nullptr || size == 0)
        return Refused(PhotoRefusal::unreadable);
    // Decoded as its name says, such a file could only be called damaged.
    if (const std::optional<FormatInside> inside = FormatBySignature(data, size); inside && inside->format != format)
        return Refused(inside->format ? PhotoRefusal::namedAsAnotherFormat : PhotoRefusal::unsupportedFormatInside);
    if (*format == PhotoFormat::jpeg)
        if (const PhotoRefusal refusal = CheckJpegFrame(data, size); refusal != PhotoRefusal::none)
            return Refused(refusal);

    const FreeImageSession session;
    const std::optional<PhotoHeader> stored = ReadPhotoHeader(*format, data, size);
    if (!stored)
        return Refused(PhotoRefusal::unreadable);
    const int orientation = ExifOrientation(*format, data, size);
    if (const PhotoRefusal refusal = CheckHeader(Upright(*stored, orientation), *format); refusal != PhotoRefusal::none)
        return Refused(refusal);
    if (!PixelDataComplete(*format, data, size, stored->width, stored->height))
        return Refused(PhotoRefusal::unreadable);

    const int scale = *format == PhotoFormat::jpeg ? JpegDecodeScale(stored->width, stored->height) : 1;
    std::optional<DecodedPhoto> decoded = DecodePhotoPixels(*format, data, size, *stored, scale);
    if (!decoded)
        return Refused(PhotoRefusal::unreadable);
    // Before the fit, so that it averages the colours the picture shows.
    ConvertToSrgb(decoded->pixels, decoded->colours);
    // The pixel cap keeps both sides well inside int.
    const int width = static_cast<int>(ScaledSide(stored->width, scale));
    const int height = static_cast<int>(ScaledSide(stored->height, scale));
    std::vector<uint8_t> upright = TurnUpright(std::move(decoded->pixels), width, height, orientation);
    if (SwapsSides(orientation))
        return FitPhoto(std::move(upright), height, width);
    return FitPhoto(std::move(upright), width, height);
}

LoadedPhoto LoadPhotoFile(const std::string& path)
{
    if (!PhotoFormatFromName(path))
        return Refused(PhotoRefusal::unsupportedFormat);
    const FileBytes file = ReadWholeFile(path);
    if (file.refusal != PhotoRefusal::none)
        return Refused(file.refusal);
    return LoadPhotoMemory(path, file.bytes.data(), file.bytes.size());
}

}  // namespace korvane
