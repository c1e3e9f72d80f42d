// Replacing a file without ever leaving it half written: the new contents go
// to a temporary file in the same folder, which is renamed over the target
// only once it was written, flushed and closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace korvane {

// Takes the next bytes of a file; false when they could not be taken.
using ByteSink = std::function<bool(const uint8_t* bytes, size_t count)>;

enum class WriteFailure {
    none,          // the file is in place
    cannotCreate,  // no file can be made in that folder
    cannotWrite,   // writing or flushing failed (a full disk, say)
    cannotClose,   // closing failed
    cannotRename,  // the finished file could not take the target's name
};

// `writeAll` writes every byte of the new contents to the sink it is given
// and returns false when it gave up. On any failure the temporary file is
// removed and an existing target is left as it was. A replaced file keeps
// its permission bits.
WriteFailure ReplaceFileContents(const std::string& target, const std::function<bool(const ByteSink&)>& writeAll);

}  // namespace korvane
