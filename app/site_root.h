// Where the pages and catalogue images come from: the stand-in site that is
// shipped with korvane, unless the person points us elsewhere.
#pragma once

#include <optional>
#include <string>

namespace korvane {

// The first of these that is a folder: $KORVANE_SITE_DIR, then
// <folder of the executable>/../share/korvane/site (an installed korvane),
// then the source tree's site/ (a build that was never installed).
std::optional<std::string> FindBundledSiteFolder(const std::string& executablePath);

// "file:///absolute/path/" for a folder: made absolute, characters outside
// letters, digits, "-._~" and "/" percent-encoded, always ending with "/".
std::string FileUrlFor(const std::string& folder);

// An http://, https:// (with a host) or file:// address, in any case: the
// only kinds the panes and the downloads can load a site from.
bool IsSiteAddress(const std::string& root);
// What a command line is told of a --site-root that is not one.
std::string NotASiteAddress(const std::string& root);

// The site root: `option` (the --site-root value), else $KORVANE_SITE_ROOT,
// else the bundled folder's file address. A "/" is added when missing, as
// page addresses are the root followed by a path; the scheme and host are
// written in lower case and a default port is left out, as a browser shows
// them. Nothing when none is found, or when the one given is not a site
// address.
std::optional<std::string> ChooseSiteRoot(const std::optional<std::string>& option, const std::string& executablePath);

// The running program's own file, or `fallback` (say argv[0]) when the
// system does not tell.
std::string RunningExecutablePath(const std::string& fallback);

}  // namespace korvane
