/*
 * Finds single values in a TIFF directory held in memory. The constructor settles the byte order
 * and whether the block is usable; Entry then locates a tag, and the typed getters check its type
 * before reading the value field. Read16 and Read32 check no bounds themselves, so their callers
 * must do so first.
 */
#include "picture_io/tiff_directory.h"

namespace korvane {
namespace {

constexpr uint32_t typeAscii = 2;
constexpr uint32_t typeShort = 3;
constexpr uint32_t typeLong = 4;

}  // namespace

TiffDirectories::TiffDirectories(const uint8_t* tiff, size_t size) : tiff_(tiff), size_(size)
{
    if (size < 8 || !((tiff[0] == 'I' && tiff[1] == 'I') || (tiff[0] == 'M' && tiff[1] == 'M')))
        return;
    little_ = tiff[0] == 'I';
    valid_ = Read16(2) == 42;
    first_ = Read32(4);
}

uint32_t TiffDirectories::Read16(uint64_t at) const
{
    return little_ ? tiff_[at] | tiff_[at + 1] << 8 : tiff_[at] << 8 | tiff_[at + 1];
}

uint32_t TiffDirectories::Read32(uint64_t at) const
{
    return little_ ? Read16(at) | Read16(at + 2) << 16 : Read16(at) << 16 | Read16(at + 2);
}

std::optional<uint64_t> TiffDirectories::Entry(uint64_t directory, uint16_t tag) const
{
    if (!valid_ || directory + 2 > size_)
        return std::nullopt;
    const uint64_t entries = Read16(directory);
    // A whole 12-byte entry must fit, which lets the getters read up to offset 11 unchecked. A
    // count larger than the block just ends the search early.
    for (uint64_t entry = directory + 2; entry + 12 <= size_ && entry < directory + 2 + entries * 12; entry += 12) {
        if (Read16(entry) == tag)
            return entry;
    }
    return std::nullopt;
}

std::optional<uint32_t> TiffDirectories::Short(uint64_t directory, uint16_t tag) const
{
    const std::optional<uint64_t> entry = Entry(directory, tag);
    if (!entry || Read16(*entry + 2) != typeShort)
        return std::nullopt;
    // A SHORT fills the field's first two bytes in either byte order: big-endian 00 06 00 00 gives
    // 6, where Read32 would give 393216.
    return Read16(*entry + 8);
}

std::optional<uint32_t> TiffDirectories::Long(uint64_t directory, uint16_t tag) const
{
    const std::optional<uint64_t> entry = Entry(directory, tag);
    if (!entry || Read16(*entry + 2) != typeLong)
        return std::nullopt;
    return Read32(*entry + 8);
}

std::optional<std::string> TiffDirectories::ShortText(uint64_t directory, uint16_t tag) const
{
    const std::optional<uint64_t> entry = Entry(directory, tag);
    if (!entry || Read16(*entry + 2) != typeAscii || Read32(*entry + 4) > 4)
        return std::nullopt;
    std::string text;
    for (uint64_t at = *entry + 8; at < *entry + 12 && tiff_[at] != 0; ++at)
        text += static_cast<char>(tiff_[at]);
    return text;
}

}  // namespace korvane
