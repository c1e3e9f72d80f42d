// The marker segments of a JPEG file up to its first scan, walked as the
// decoder walks them, for what must be known before the decoder runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

// What the frame header says of the picture, and how its first scan
// begins.
struct JpegFrame {
    int64_t width = 0;
    int64_t height = 0;
    int components = 0;
    bool sequential = false;      // baseline or extended sequential, Huffman-coded (SOF0, SOF1)
    int firstScanComponents = 0;  // 0 when no scan follows the frame header
};

// Whether the decoder reads the picture in a single pass, a band of rows at
// a time: a sequential frame whose first scan holds every component. Any
// other (progressive, or one scan for each component) has it keep the
// coefficients of the whole picture until its last scan.
bool DecodedInOnePass(const JpegFrame& frame);

// The frame header before the first scan; nothing when there is none.
std::optional<JpegFrame> ReadJpegFrame(const uint8_t* data, size_t size);

// The EXIF orientation (1 to 8) of the first "Exif" application segment
// before the first scan: how the stored rows must be turned to stand
// upright. 1, rows as stored, when there is none or it makes no sense.
int ReadExifOrientation(const uint8_t* data, size_t size);

// Whether the first "Exif" segment names Adobe RGB as the photo's colours
// (see exif_colour_space.h).
bool ReadExifNamesAdobeRgb(const uint8_t* data, size_t size);

// The ICC colour profile the application segments (APP2, "ICC_PROFILE")
// before the first scan carry, put together from its numbered chunks (a
// profile over 64 KB takes several). Empty when there is none, when a chunk
// is missing, doubled or numbered beyond the count, or when the whole would
// be larger than `limit` bytes.
std::vector<uint8_t> ReadJpegIccProfile(const uint8_t* data, size_t size, size_t limit);

// A copy of the JPEG without the application segments before its first
// scan that only carry metadata (all but APP0, JFIF, and APP14, Adobe,
// which the decoder reads for the colours); empty when there is none.
// The rows decode the same; our own reader takes the orientation first.
std::vector<uint8_t> WithoutMetadataSegments(const uint8_t* data, size_t size);

// How many scans the file holds, counting up to `limit` and no further;
// their headers are found as the decoder finds them, past each scan's
// coded data and the segments between scans.
int CountJpegScans(const uint8_t* data, size_t size, int limit);

// Whether an end-of-image marker follows the first scan (a file cut off
// anywhere in its scans has none).
bool JpegEndsAfterFirstScan(const uint8_t* data, size_t size);

}  // namespace korvane
