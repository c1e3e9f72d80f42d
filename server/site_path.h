// Which file of the site folder a request path names. Kept apart from the
// HTTP layer so the confinement rules can be read and tested on their own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The regular file below `siteFolder` (a canonical path) that `requestPath`
// names, as a canonical path; nothing when the path is refused or names no
// such file. `requestPath` is the URL path after one round of percent
// decoding. Only plain names are accepted: every segment is made of letters,
// digits, '.', '-' and '_' and does not start with '.', so "..", ".", hidden
// files, backslashes, NULs and any leftover '%' (a doubly encoded name) never
// reach the file system. Symbolic links are followed only while they stay
// inside the folder.
std::optional<std::filesystem::path> ResolveSiteFile(const std::filesystem::path& siteFolder,
                                                     std::string_view requestPath);

// The Content-Type the site's files are served with, by extension; nothing
// for a kind of file the site does not serve.
std::optional<std::string> SiteContentType(const std::filesystem::path& file);

}  // namespace korvane
