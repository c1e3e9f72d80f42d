// After the start-of-image marker a JPEG is a row of segments: 0xFF, a
// marker byte, then (for most markers) a two-byte big-endian length that
// counts itself. Stray bytes before a marker and repeated 0xFF fill bytes
// are skipped, as the decoder does.
#include "picture_io/jpeg_markers.h"

namespace korvane {
namespace {

constexpr uint8_t startOfScan = 0xDA;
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

}  // namespace

std::optional<JpegFrame> ReadJpegFrame(const uint8_t* data, size_t size)
{
    size_t at = 2;  // past the start-of-image marker
    while (const std::optional<Segment> segment = NextSegment(data, size, at)) {
        if (segment->marker == startOfScan || segment->marker == endOfImage)
            return std::nullopt;
        if (IsFrameHeader(segment->marker)) {
            // Precision, height, width, number of components.
            const size_t body = segment->body;
            if (segment->length < 6 || body + 6 > size)
                return std::nullopt;
            return JpegFrame{data[body + 3] << 8 | data[body + 4], data[body + 1] << 8 | data[body + 2],
                             data[body + 5]};
        }
    }
    return std::nullopt;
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
