#include "picture_io/format_inside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

namespace korvane {
namespace {

// Enough for every signature below and the start of an SVG's text.
constexpr size_t bytesLookedAt = 1024;

bool StartsWith(std::string_view bytes, std::string_view start, size_t at = 0)
{
    return bytes.size() >= at + start.size() && bytes.compare(at, start.size(), start) == 0;
}

bool OneOf(char c, std::string_view characters)
{
    return characters.find(c) != std::string_view::npos;
}

// "BM" alone begins plenty of texts; a BMP's information header follows
// with a size that is one of the known versions.
bool IsBmp(std::string_view bytes)
{
    if (!StartsWith(bytes, "BM") || bytes.size() < 18)
        return false;
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])); };
    const uint32_t headerSize = byte(14) | byte(15) << 8 | byte(16) << 16 | byte(17) << 24;
    for (const uint32_t known : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (headerSize == known)
            return true;
    return false;
}

// Only the colour PPMs; a grey or black-and-white one named .ppm is the
// decoder's to judge.
bool IsPpm(std::string_view bytes)
{
    return (StartsWith(bytes, "P6") || StartsWith(bytes, "P3")) && bytes.size() > 2 &&
           OneOf(bytes[2], " \t\r\n#");
}

// ISO media files name their kind by brands in the first box, "ftyp": the
// major one, a version, then the compatible ones. An AVIF may give the
// general still-image brand first and "avif" among the others.
std::optional<std::string> IsoMediaPicture(std::string_view bytes)
{
    if (!StartsWith(bytes, "ftyp", 4) || bytes.size() < 12)
        return std::nullopt;
    const auto byte = [&](size_t at) { return static_cast<size_t>(static_cast<uint8_t>(bytes[at])); };
    const size_t boxEnd = std::min(bytes.size(), byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
    bool heic = false;
    for (size_t at = 8; at + 4 <= boxEnd; at += at == 8 ? 8 : 4) {
        const std::string_view brand = bytes.substr(at, 4);
        if (brand == "avif" || brand == "avis")
            return "AVIF";
        for (const std::string_view still : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"})
            heic = heic || brand == still;
    }
    return heic ? std::optional<std::string>("HEIC") : std::nullopt;
}

// The first element is <svg>, after any XML declaration, comments and
// doctype: a web page with icons drawn in it is no SVG picture.
bool IsSvg(std::string_view bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    for (;;) {
        const size_t text = bytes.find_first_not_of(" \t\r\n");
        if (text == std::string_view::npos)
            return false;
        bytes.remove_prefix(text);
        std::string_view end;
        if (StartsWith(bytes, "<?"))
            end = "?>";
        else if (StartsWith(bytes, "<!--"))
            end = "-->";
        else if (StartsWith(bytes, "<!DOCTYPE svg"))
            end = ">";
        else
            return StartsWith(bytes, "<svg") && bytes.size() > 4 && OneOf(bytes[4], " \t\r\n>");
        const size_t after = bytes.find(end);
        if (after == std::string_view::npos)
            return false;
        bytes.remove_prefix(after + end.size());
    }
}

}  // namespace

std::optional<FormatInside> FormatBySignature(const uint8_t* data, size_t size)
{
    if (data == nullptr)
        return std::nullopt;
    const std::string_view bytes(reinterpret_cast<const char*>(data), std::min(size, bytesLookedAt));
    if (StartsWith(bytes, "\xFF\xD8\xFF"))
        return FormatInside{"JPEG", PhotoFormat::jpeg};
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n"))
        return FormatInside{"PNG", PhotoFormat::png};
    if (IsBmp(bytes))
        return FormatInside{"BMP", PhotoFormat::bmp};
    if (IsPpm(bytes))
        return FormatInside{"PPM", PhotoFormat::ppm};
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a"))
        return FormatInside{"GIF", std::nullopt};
    if (StartsWith(bytes, std::string_view("II*\0", 4)) || StartsWith(bytes, std::string_view("MM\0*", 4)))
        return FormatInside{"TIFF", std::nullopt};
    if (StartsWith(bytes, "RIFF") && StartsWith(bytes, "WEBP", 8))
        return FormatInside{"WebP", PhotoFormat::webp};
    if (std::optional<std::string> iso = IsoMediaPicture(bytes))
        return FormatInside{*iso, *iso == "HEIC" ? PhotoFormat::heic : PhotoFormat::avif};
    if (IsSvg(bytes))
        return FormatInside{"SVG", std::nullopt};
    return std::nullopt;
}

// Opened without blocking and read only when a regular file, so that a
// named pipe cannot hang the program.
std::optional<FormatInside> FormatInsideFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::vector<uint8_t> start(bytesLookedAt);
    size_t got = 0;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        while (got < start.size()) {
            const ssize_t n = ::read(fd, start.data() + got, start.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
    ::close(fd);
    return FormatBySignature(start.data(), got);
}

}  // namespace korvane
