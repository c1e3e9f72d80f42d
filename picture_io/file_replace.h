// Replacing a file without ever leaving it half written: the new contents go
// to a temporary file in the same folder, which is renamed over the target
// only once it was written, flushed and closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvane {

// Takes the next bytes of a file; false when they could not be taken.
using ByteSink = std::function<bool(const uint8_t* bytes, size_t count)>;

// The bytes `writeAll` gives its sink, or none when it gave up: a file's
// contents in memory.
std::vector<uint8_t> BytesWritten(const std::function<bool(const ByteSink&)>& writeAll);

// The stage that failed.
enum class WriteFailure {
    none,          // the file is in place
    cannotCreate,  // no file can be made in that folder
    cannotWrite,   // writing or flushing failed (a full disk, say)
    cannotClose,   // closing failed
    cannotRename,  // the finished file could not take the target's name
};

// Why it failed, as far as the system said, in words a person can act on.
enum class WriteReason {
    none,
    diskFull,      // no room left on the disk (or the file size limit)
    noFolder,      // the folder does not exist
    notAllowed,    // no permission to write there, or a read-only disk
    isFolder,      // the name is that of a folder
    readOnlyFile,  // the file of that name may be read but not written
    nameTooLong,   // the file's name, or the whole path, is longer than the system takes
    other,
};

struct WriteResult {
    WriteFailure failure = WriteFailure::none;
    WriteReason reason = WriteReason::none;
    explicit operator bool() const { return failure == WriteFailure::none; }
};

// `writeAll` writes every byte of the new contents to the sink it is given
// and returns false when it gave up. On any failure the temporary file is
// removed and an existing target is left as it was. A replaced file keeps
// its permission bits; one we may not write, and what is neither a file nor
// a folder, are refused before anything. A target that is a symbolic link
// is written through: the file the link leads to is replaced, in its own
// folder, and the link stays. Our own temporary files left in that folder
// by runs that no longer exist are removed first.
WriteResult ReplaceFileContents(const std::string& target, const std::function<bool(const ByteSink&)>& writeAll);

}  // namespace korvane
