// The TIFF structure every EXIF block is: "II" (little-endian) or "MM"
// (big-endian), 42, the offset of the first directory. A directory is a
// count of 12-byte entries: tag, type, count, and the value itself when it
// fits in 4 bytes (else its offset). Every read is checked against the
// block's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

class TiffDirectories {
public:
    TiffDirectories(const uint8_t* tiff, size_t size);

    // Of a block that is no TIFF structure, nothing is found.
    uint32_t FirstDirectory() const { return first_; }

    // The first value of `tag` in the directory at `directory`, when its
    // entry is of that type: SHORT (3) or LONG (4).
    std::optional<uint32_t> Short(uint64_t directory, uint16_t tag) const;
    std::optional<uint32_t> Long(uint64_t directory, uint16_t tag) const;
    // An ASCII (2) value short enough to be held in the entry itself, up to
    // its terminating zero.
    std::optional<std::string> ShortText(uint64_t directory, uint16_t tag) const;

private:
    std::optional<uint64_t> Entry(uint64_t directory, uint16_t tag) const;
    uint32_t Read16(uint64_t at) const;
    uint32_t Read32(uint64_t at) const;

    const uint8_t* tiff_;
    size_t size_;
    bool little_ = false;
    bool valid_ = false;
    uint32_t first_ = 0;
};

}  // namespace korvane
