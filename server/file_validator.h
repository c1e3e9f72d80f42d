// What lets a client keep its copy of a site file and ask only whether it
// is still the file: a tag made of the file's size and time of change, and
// its time of change as an HTTP date. A client that shows the same image on
// every page load then gets "not modified" instead of the whole file again.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <string>

namespace korvane {

struct FileValidator {
    // "SIZE-SECONDS.NANOSECONDS" in hex, quoted: any change of the file that
    // moves its size or its time of change gives another tag.
    std::string entityTag;
    // "Sun, 03 Jan 2027 16:50:09 GMT"; none while the file's second of
    // change is still running at `now`, since a change later in that same
    // second would carry the same date.
    std::optional<std::string> lastModified;
};

FileValidator ValidatorOf(const struct stat& file, std::time_t now);

// Whether a request's conditions say the client's copy is the file the
// validator describes. If-None-Match decides when sent (a tag of the list,
// weak or strong, or "*"); else If-Modified-Since must be exactly the date
// the validator gives, so a file moved back to an older time is sent whole.
bool ClientCopyIsCurrent(const FileValidator& validator, const std::optional<std::string>& ifNoneMatch,
                         const std::optional<std::string>& ifModifiedSince);

}  // namespace korvane
