// A PNG's colour profile, read from its own chunk ("iCCP"): FreeImage's
// PNG reader does not give it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane {

// The inflated profile of the "iCCP" chunk before the picture data. Empty
// when there is none, when its checksum or its compressed stream is broken,
// or when it would inflate to more than `limit` bytes.
std::vector<uint8_t> ReadPngIccProfile(const uint8_t* data, size_t size, size_t limit);

}  // namespace korvane
