/*
 * Turns a decoded request path into the real path of a regular file below the site folder, and
 * picks a content type by extension. The path is first checked as text and split into segments,
 * and only then joined to the folder and looked up on disk. The resolved location is checked
 * against the folder again, because a plain name can still be a symbolic link leading out.
 */
#include "server/site_path.h"

#include <system_error>
#include <vector>

namespace korvane {
namespace {

constexpr size_t maxPathLength = 1024;
constexpr size_t maxSegmentLength = 255;

bool IsPlainNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

bool IsPlainSegment(std::string_view segment)
{
    // The empty test must come before front(), which is undefined on an empty view.
    if (segment.empty() || segment.size() > maxSegmentLength || segment.front() == '.')
        return false;
    for (char c : segment) {
        if (!IsPlainNameCharacter(c))
            return false;
    }
    return true;
}

// "/a/b.php" -> {"a", "b.php"}; nothing when any segment is not plain (which
// also refuses "//", a trailing "/" and the bare "/").
std::optional<std::vector<std::string_view>> PlainSegments(std::string_view requestPath)
{
    if (requestPath.size() > maxPathLength || requestPath.empty() || requestPath.front() != '/')
        return std::nullopt;
    std::vector<std::string_view> segments;
    size_t start = 1;
    while (true) {
        const size_t slash = requestPath.find('/', start);
        // For "/a/" the second round starts at 3, the path's size, where substr gives an empty
        // view rather than throwing, so the segment is refused.
        const std::string_view segment =
            requestPath.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!IsPlainSegment(segment))
            return std::nullopt;
        segments.push_back(segment);
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    auto f = folder.begin();
    auto p = file.begin();
    // Compared by component, not by character: "/srv/site-old/a" begins with the text "/srv/site"
    // but differs at the third component.
    for (; f != folder.end(); ++f, ++p) {
        if (p == file.end() || *f != *p)
            return false;
    }
    // The folder itself does not count as inside; a component must be left over.
    return p != file.end();
}

}  // namespace

std::optional<std::filesystem::path> ResolveSiteFile(const std::filesystem::path& siteFolder,
                                                     std::string_view requestPath)
{
    const auto segments = PlainSegments(requestPath);
    if (!segments)
        return std::nullopt;
    std::filesystem::path candidate = siteFolder;
    for (const auto segment : *segments)
        candidate /= std::filesystem::path(segment);

    // The real location, with every symbolic link resolved, must still lie
    // inside the folder.
    std::error_code error;
    // Also fails for a name that does not exist.
    const auto real = std::filesystem::canonical(candidate, error);
    if (error || !IsInside(siteFolder, real))
        return std::nullopt;
    if (!std::filesystem::is_regular_file(real, error) || error)
        return std::nullopt;
    return real;
}

std::optional<std::string> SiteContentType(const std::filesystem::path& file)
{
    // The pages are static HTML whatever their extension.
    static const std::pair<const char*, const char*> types[] = {
        {".php", "text/html; charset=utf-8"}, {".htm", "text/html; charset=utf-8"},
        {".html", "text/html; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
        {".bmp", "image/bmp"},                {".png", "image/png"},
    };
    // Only the last extension counts, and case matters: "a.php.png" is image/png, "a.PNG" has no
    // type.
    const std::string extension = file.extension().string();
    for (const auto& [known, type] : types) {
        if (extension == known)
            return std::string(type);
    }
    return std::nullopt;
}

}  // namespace korvane
