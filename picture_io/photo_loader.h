// Turning a photo file into the working picture of a new piece of work.
// The loading itself is pure (bytes or a path in, the fitted picture or the
// reason for refusing it out); one call on top applies it to the edit state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// The largest photo decoded, in pixels. Decoding allocates 3 bytes a pixel
// before the picture is fitted to 1000 pixels, and a header can claim any
// size; 64 Mi pixels (over 200 MB decoded) takes the photos of today's
// cameras and phones and stops a few bytes from asking for gigabytes.
constexpr int64_t maxPhotoPixels = int64_t{64} << 20;

// The largest baseline JPEG, in pixels of its full size. The decoder reads
// such a file in one pass, a band of rows at a time, and a large one is
// decoded at 1/8 scale, so what it holds stays far within maxPhotoPixels;
// its time still grows with the full size (every block is read), and
// 256 Mi pixels takes the 200-megapixel photos of today's phones with room.
// Any other JPEG (progressive, or one scan for each colour plane) keeps
// 2 bytes for every coefficient of the full size and gets maxPhotoPixels.
constexpr int64_t maxSequentialJpegPixels = maxPhotoPixels * 4;

// The most scans a JPEG may hold. The decoder reads each over the whole
// picture, so a file of tens of thousands of tiny ones takes minutes;
// encoders write one, three or about ten, a few dozen with custom scripts.
constexpr int maxJpegScans = 1000;

// The largest photo file read. A file is read whole before it is decoded;
// an uncompressed BMP at the pixel cap takes about 200 MB, so a larger file
// is no photo we would decode, only memory spent before finding out.
constexpr int64_t maxPhotoFileBytes = int64_t{256} << 20;

// The smallest photo that gives the wheel finder enough to work on.
constexpr int minPhotoWidth = 500;
constexpr int minPhotoHeight = 200;

// The longer side of the working picture.
constexpr int maxWorkingSide = 1000;

enum class PhotoRefusal {
    none,               // accepted
    unsupportedFormat,  // the file name names no AVIF, BMP, HEIC, JPEG, PNG, PPM or WebP
    namedAsAnotherFormat,     // a photo of one of these formats under another of their names
    unsupportedFormatInside,  // a picture of a format we do not open, under a photo's name
    unreadable,         // missing, a folder, cut off or not decodable
    notAllowed,         // the person may not read the file
    notTwentyFourBits,  // decoded, but not in colours we take (24 bits; for PNG also alpha or 16 bits)
    tooSmall,           // under 500 x 200
    fitsTooSmall,       // so elongated that its fit would be under 500 x 200
    tooLarge,           // more pixels than we agree to hold
    tooLargeSequentialJpeg,  // a baseline JPEG over maxSequentialJpegPixels
    fileTooLarge,       // a file larger than maxPhotoFileBytes
};

// The working picture: 24-bit blue-green-red, bottom row first, each row
// exactly width * 3 bytes. Empty, with zero sizes, when refused.
struct LoadedPhoto {
    PhotoRefusal refusal = PhotoRefusal::none;
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// Decodes, checks and fits the photo to at most 1000 pixels on its longer
// side (a smooth area-averaging reduction; unscaled photos are copied byte
// for byte). A JPEG or a WebP is first turned upright as its EXIF
// orientation says, and a JPEG whose longer side is over twice the fitted
// side is decoded at reduced scale (see JpegDecodeScale); a HEIC or an AVIF
// stands upright by its own rotation and mirroring, which its decoder
// applies. Of an animated WebP the first frame is taken, on its canvas.
// Colours given in another space than sRGB by the file's colour profile are
// brought to sRGB before the fit (see ConvertToSrgb). The format comes from
// the file name alone; a file that begins as another picture format is
// refused for that.
LoadedPhoto LoadPhotoFile(const std::string& path);

// The same from bytes already in memory, with the format named by `fileName`.
LoadedPhoto LoadPhotoMemory(const std::string& fileName, const uint8_t* data, size_t size);

// The working size for a decoded size: the longer side brought down to 1000
// and the other following, truncated (never below 1). Squares are fitted too.
struct FittedSize {
    int width = 0;
    int height = 0;
};
FittedSize FitPhotoSize(int64_t width, int64_t height);

// The reduced scale a JPEG of width x height is decoded at before the fit:
// 1 for one whose longer side is at most twice maxWorkingSide, else the
// largest of 8, 4 and 2 whose decoded sides (rounded up) are both at least
// the fitted ones. Either order of the sides gives the same scale.
int JpegDecodeScale(int64_t width, int64_t height);

}  // namespace korvane
