#include "picture_io/exif_orientation.h"

#include <cstdint>

namespace korvane {

// A TIFF structure: "II" (little-endian) or "MM" (big-endian), 42, the
// offset of the first directory; a directory is a count of 12-byte
// entries: tag, type, count, value. Orientation is tag 0x0112, one SHORT
// (type 3) held in the first two bytes of the value.
int OrientationInTiff(const uint8_t* tiff, size_t size)
{
    if (size < 8 || !((tiff[0] == 'I' && tiff[1] == 'I') || (tiff[0] == 'M' && tiff[1] == 'M')))
        return 1;
    const bool little = tiff[0] == 'I';
    const auto read16 = [&](size_t at) -> uint32_t {
        return little ? tiff[at] | tiff[at + 1] << 8 : tiff[at] << 8 | tiff[at + 1];
    };
    const auto read32 = [&](size_t at) { return little ? read16(at) | read16(at + 2) << 16 : read16(at) << 16 | read16(at + 2); };
    if (read16(2) != 42)
        return 1;
    const uint64_t directory = read32(4);
    if (directory + 2 > size)
        return 1;
    const uint32_t entries = read16(directory);
    for (uint64_t entry = directory + 2; entry + 12 <= size && entry < directory + 2 + uint64_t{entries} * 12;
         entry += 12) {
        if (read16(entry) != 0x0112)
            continue;
        const uint32_t orientation = read16(entry + 8);
        return read16(entry + 2) == 3 && orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : 1;
    }
    return 1;
}

}  // namespace korvane
