/*
 * Settles the address that page paths are appended to. ChooseSiteRoot takes the option, then the
 * environment variable, and checks and normalises what it got; only when neither is given does it
 * look for a bundled folder and turn that into a file address. Folder checks use an error code, so
 * a path that cannot be examined counts as not found instead of throwing.
 */
#include "app/site_root.h"

#include "core/ascii_case.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice gets its turn.
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsUnreservedInPath(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

std::string WithTrailingSlash(std::string text)
{
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

// Scheme and host in lower case and a default port left out, as a browser
// writes the address it shows: the side pane's page is found by comparing
// that address with the root followed by a page's path.
std::string AsBrowsersWriteIt(const std::string& root)
{
    const size_t schemeEnd = root.find("://");
    if (schemeEnd == std::string::npos)
        return root;
    const std::string scheme = AsciiLowerCase(root.substr(0, schemeEnd));
    const size_t authorityStart = schemeEnd + 3;
    const size_t authorityEnd = std::min(root.find_first_of("/?#", authorityStart), root.size());
    std::string authority = root.substr(authorityStart, authorityEnd - authorityStart);
    // User information before the last @ keeps its case; only the host is case-insensitive.
    const size_t hostStart = authority.rfind('@') == std::string::npos ? 0 : authority.rfind('@') + 1;
    size_t hostEnd = authority.size();
    const size_t colon = authority.rfind(':');
    // A colon before the host or inside brackets starts no port: [::1] is all host, while [::1]:80
    // splits off :80.
    if (colon != std::string::npos && colon >= hostStart && authority.find(']', colon) == std::string::npos)
        hostEnd = colon;
    const std::string port = authority.substr(hostEnd);
    // The port still carries its colon here; :80 is dropped under http but stays under https.
    const bool defaultPort = (scheme == "http" && port == ":80") || (scheme == "https" && port == ":443");
    authority = authority.substr(0, hostStart) + AsciiLowerCase(authority.substr(hostStart, hostEnd - hostStart)) +
                (defaultPort ? "" : port);
    return scheme + "://" + authority + root.substr(authorityEnd);
}

}  // namespace

bool IsSiteAddress(const std::string& root)
{
    const size_t schemeEnd = root.find("://");
    if (schemeEnd == std::string::npos || schemeEnd + 3 == root.size())
        return false;
    const std::string scheme = AsciiLowerCase(root.substr(0, schemeEnd));
    if (scheme == "file")
        return true;
    // A delimiter right after the slashes means the host is empty. File addresses, which normally
    // have none, have already returned.
    return (scheme == "http" || scheme == "https") && root.find_first_of("/?#", schemeEnd + 3) != schemeEnd + 3;
}

std::string NotASiteAddress(const std::string& root)
{
    return "--site-root wants an http://, https:// or file:// address, not \"" + root + "\"";
}

std::optional<std::string> FindBundledSiteFolder(const std::string& executablePath)
{
    if (const std::optional<std::string> folder = Environment("KORVANE_SITE_DIR"); folder && IsFolder(*folder))
        return folder;
    if (!executablePath.empty()) {
        const fs::path installed = fs::path(executablePath).parent_path() / ".." / "share" / "korvane" / "site";
        // The .. is folded as text: a program in /opt/k/bin gives /opt/k/share/korvane/site.
        if (IsFolder(installed))
            return installed.lexically_normal().string();
    }
#ifdef KORVANE_SOURCE_SITE_DIR
    if (IsFolder(KORVANE_SOURCE_SITE_DIR))
        return std::string(KORVANE_SOURCE_SITE_DIR);
#endif
    return std::nullopt;
}

std::string FileUrlFor(const std::string& folder)
{
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    // On failure the folder is used as it was given.
    if (error)
        absolute = folder;
    const std::string path = WithTrailingSlash(absolute.lexically_normal().string());
    constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes must be unsigned, as the shift below indexes hex and a negative value would fall
    // outside it. A space, 0x20, becomes %20; a UTF-8 character gets one escape per byte.
    for (const unsigned char c : path) {
        if (IsUnreservedInPath(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

std::optional<std::string> ChooseSiteRoot(const std::optional<std::string>& option, const std::string& executablePath)
{
    std::optional<std::string> given = option && !option->empty() ? option : Environment("KORVANE_SITE_ROOT");
    // A given root that is no site address ends the search with nothing rather than falling back
    // to the bundled folder, so a mistyped one does not go unnoticed.
    if (given)
        return IsSiteAddress(*given) ? std::optional(AsBrowsersWriteIt(WithTrailingSlash(*given))) : std::nullopt;
    if (const std::optional<std::string> folder = FindBundledSiteFolder(executablePath))
        return FileUrlFor(*folder);
    return std::nullopt;
}

std::string RunningExecutablePath(const std::string& fallback)
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fallback : self.string();
}

}  // namespace korvane
