/*
 * Looks up the orientation in a TIFF structure's first directory and gives 1 for a missing or
 * out-of-range value, such as 0 or 9.
 */
#include "picture_io/exif_orientation.h"

#include "picture_io/tiff_directory.h"

namespace korvane {
namespace {

constexpr uint16_t orientationTag = 0x0112;

}  // namespace

int OrientationInTiff(const uint8_t* tiff, size_t size)
{
    const TiffDirectories directories(tiff, size);
    const std::optional<uint32_t> orientation = directories.Short(directories.FirstDirectory(), orientationTag);
    return orientation && *orientation >= 1 && *orientation <= 8 ? static_cast<int>(*orientation) : 1;
}

}  // namespace korvane
