/*
 * Decides from an EXIF block's TIFF directories whether a photo is in Adobe RGB. The first
 * directory leads to the EXIF one, whose colour space either settles the answer or sends the
 * search on to the interoperability directory.
 */
#include "picture_io/exif_colour_space.h"

#include "picture_io/tiff_directory.h"

namespace korvane {
namespace {

constexpr uint16_t exifDirectoryTag = 0x8769;
constexpr uint16_t colourSpaceTag = 0xA001;
constexpr uint16_t interoperabilityDirectoryTag = 0xA005;
constexpr uint16_t interoperabilityIndexTag = 0x0001;

constexpr uint32_t uncalibrated = 0xFFFF;
constexpr uint32_t adobeRgbByNumber = 2;

}  // namespace

bool NamesAdobeRgbInTiff(const uint8_t* tiff, size_t size)
{
    const TiffDirectories directories(tiff, size);
    const std::optional<uint32_t> exif = directories.Long(directories.FirstDirectory(), exifDirectoryTag);
    if (!exif)
        return false;
    const std::optional<uint32_t> space = directories.Short(*exif, colourSpaceTag);
    if (space == adobeRgbByNumber)
        return true;
    // A missing colour space ends here too, as an empty optional equals neither number.
    if (space != uncalibrated)
        return false;
    const std::optional<uint32_t> interoperability = directories.Long(*exif, interoperabilityDirectoryTag);
    return interoperability && directories.ShortText(*interoperability, interoperabilityIndexTag) == "R03";
}

}  // namespace korvane
