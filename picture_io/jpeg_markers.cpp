// After the start-of-image marker a JPEG is a row of segments: 0xFF, a
// marker byte, then (for most markers) a two-byte big-endian length that
// counts itself. Stray bytes before a marker and repeated 0xFF fill bytes
// are skipped, as the decoder does.
#include "picture_io/jpeg_markers.h"

#include "picture_io/exif_colour_space.h"
#include "picture_io/exif_orientation.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr uint8_t startOfScan = 0xDA;
constexpr uint8_t exifSegment = 0xE1;
constexpr uint8_t iccSegment = 0xE2;
constexpr uint8_t endOfImage = 0xD9;

bool IsStandalone(uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Frame headers SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

struct Segment {
    uint8_t marker = 0;
    size_t body = 0;  // first byte after the length
    size_t length = 0;
};

// The next segment from `at`; nothing past the end of the bytes.
std::optional<Segment> NextSegment(const uint8_t* data, size_t size, size_t& at)
{
    for (;;) {
        while (at < size && data[at] != 0xFF)
            ++at;
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size)
            return std::nullopt;
        const uint8_t marker = data[at++];
        if (IsStandalone(marker))
            continue;
        if (marker == startOfScan || marker == endOfImage)
            return Segment{marker, at, 0};
        if (at + 2 > size)
            return std::nullopt;
        const size_t length = static_cast<size_t>(data[at]) << 8 | data[at + 1];
        const Segment segment{marker, at + 2, length < 2 ? 0 : length - 2};
        at += length < 2 ? 2 : length;
        return segment;
    }
}

struct TiffBlock {
    const uint8_t* data;
    size_t size;
};

// The TIFF structure of the first "Exif" application segment before the
// first scan.
std::optional<TiffBlock> ExifBlock(const uint8_t* data, size_t size)
{
    static constexpr uint8_t exifName[] = {'E', 'x', 'i', 'f', 0, 0};
    size_t at = 2;
    while (const std::optional<Segment> segment = NextSegment(data, size, at)) {
        if (segment->marker == startOfScan || segment->marker == endOfImage)
            return std::nullopt;
        const size_t end = std::min(size, segment->body + segment->length);
        if (segment->marker != exifSegment || end < segment->body + sizeof exifName ||
            !std::equal(exifName, exifName + sizeof exifName, data + segment->body))
            continue;
        const size_t tiff = segment->body + sizeof exifName;
        return TiffBlock{data + tiff, end - tiff};
    }
    return std::nullopt;
}

}  // namespace

int ReadExifOrientation(const uint8_t* data, size_t size)
{
    const std::optional<TiffBlock> exif = ExifBlock(data, size);
    return exif ? OrientationInTiff(exif->data, exif->size) : 1;
}

bool ReadExifNamesAdobeRgb(const uint8_t* data, size_t size)
{
    const std::optional<TiffBlock> exif = ExifBlock(data, size);
    return exif && NamesAdobeRgbInTiff(exif->data, exif->size);
}

std::vector<uint8_t> ReadJpegIccProfile(const uint8_t* data, size_t size, size_t limit)
{
    // Each chunk: the name, its number (from 1), the count of chunks, its bytes.
    static constexpr uint8_t iccName[] = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0};
    constexpr size_t chunkHeader = sizeof iccName + 2;
    struct Chunk {
        size_t begin = 0;
        size_t end = 0;
    };
    std::vector<Chunk> chunks;
    size_t total = 0;
    size_t at = 2;
    while (const std::optional<Segment> segment = NextSegment(data, size, at)) {
        if (segment->marker == startOfScan || segment->marker == endOfImage)
            break;
        const size_t end = segment->body + segment->length;
        if (segment->marker != iccSegment || end > size || segment->length < chunkHeader ||
            !std::equal(iccName, iccName + sizeof iccName, data + segment->body))
            continue;
        const size_t number = data[segment->body + sizeof iccName];
        const size_t count = data[segment->body + sizeof iccName + 1];
        if (chunks.empty())
            chunks.resize(count);
        if (count != chunks.size() || number == 0 || number > count || chunks[number - 1].end != 0)
            return {};
        chunks[number - 1] = {segment->body + chunkHeader, end};
        total += end - chunks[number - 1].begin;
        if (total > limit)
            return {};
    }
    std::vector<uint8_t> profile;
    profile.reserve(total);
    for (const Chunk& chunk : chunks) {
        if (chunk.end == 0)
            return {};
        profile.insert(profile.end(), data + chunk.begin, data + chunk.end);
    }
    return profile;
}

std::vector<uint8_t> WithoutMetadataSegments(const uint8_t* data, size_t size)
{
    constexpr uint8_t firstApplication = 0xE0;
    constexpr uint8_t lastApplication = 0xEF;
    constexpr uint8_t adobeSegment = 0xEE;
    std::vector<uint8_t> copy;
    size_t copiedUpTo = 0;
    size_t at = 2;
    while (const std::optional<Segment> segment = NextSegment(data, size, at)) {
        if (segment->marker == startOfScan || segment->marker == endOfImage)
            break;
        const bool metadata = segment->marker > firstApplication && segment->marker <= lastApplication &&
                              segment->marker != adobeSegment;
        // A segment starts with its marker and its two length bytes.
        if (!metadata || segment->length == 0 || segment->body + segment->length > size)
            continue;
        const size_t start = segment->body - 4;
        copy.insert(copy.end(), data + copiedUpTo, data + start);
        copiedUpTo = segment->body + segment->length;
    }
    if (copiedUpTo == 0)
        return {};
    copy.insert(copy.end(), data + copiedUpTo, data + size);
    return copy;
}

bool DecodedInOnePass(const JpegFrame& frame)
{
    return frame.sequential && frame.firstScanComponents == frame.components;
}

std::optional<JpegFrame> ReadJpegFrame(const uint8_t* data, size_t size)
{
    constexpr uint8_t baselineFrame = 0xC0;
    constexpr uint8_t extendedSequentialFrame = 0xC1;
    size_t at = 2;  // past the start-of-image marker
    std::optional<JpegFrame> frame;
    while (const std::optional<Segment> segment = NextSegment(data, size, at)) {
        if (segment->marker == endOfImage)
            return frame;
        if (segment->marker == startOfScan) {
            // The scan header: its length, then the number of components.
            if (frame && segment->body + 3 <= size)
                frame->firstScanComponents = data[segment->body + 2];
            return frame;
        }
        if (IsFrameHeader(segment->marker) && !frame) {
            // Precision, height, width, number of components.
            const size_t body = segment->body;
            if (segment->length < 6 || body + 6 > size)
                return std::nullopt;
            frame = JpegFrame{data[body + 3] << 8 | data[body + 4], data[body + 1] << 8 | data[body + 2],
                              data[body + 5],
                              segment->marker == baselineFrame || segment->marker == extendedSequentialFrame};
        }
    }
    return frame;
}

int CountJpegScans(const uint8_t* data, size_t size, int limit)
{
    int scans = 0;
    size_t at = 2;
    while (scans < limit) {
        const std::optional<Segment> segment = NextSegment(data, size, at);
        if (!segment || segment->marker == endOfImage)
            break;
        if (segment->marker != startOfScan)
            continue;
        ++scans;
        // Past the scan header, then the coded data: there 0xFF is followed
        // by 0x00 or a restart marker, never by another marker.
        if (segment->body + 2 > size)
            break;
        at = segment->body + (static_cast<size_t>(data[segment->body]) << 8 | data[segment->body + 1]);
        while (at + 1 < size && !(data[at] == 0xFF && data[at + 1] != 0x00 && !(data[at + 1] >= 0xD0 && data[at + 1] <= 0xD7)))
            ++at;
    }
    return scans;
}

bool JpegEndsAfterFirstScan(const uint8_t* data, size_t size)
{
    size_t at = 2;
    std::optional<Segment> segment;
    while ((segment = NextSegment(data, size, at)) && segment->marker != startOfScan)
        if (segment->marker == endOfImage)
            return false;
    if (!segment)
        return false;
    // Within the scans a 0xFF byte is followed by 0x00 or a restart marker,
    // never by 0xD9.
    for (at = segment->body; at + 1 < size; ++at)
        if (data[at] == 0xFF && data[at + 1] == endOfImage)
            return true;
    return false;
}

}  // namespace korvane
