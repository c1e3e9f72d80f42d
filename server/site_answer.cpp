#include "server/site_answer.h"

#include "server/site_path.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace korvane {
namespace {

// The largest file the site holds is a few hundred kilobytes.
constexpr std::uintmax_t maxFileSize = 16 * 1024 * 1024;

struct Reply {
    int status;
    std::string contentType;  // none when empty
    std::string body;
    bool allowHeader;
};

const char* StatusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 414:
        return "URI Too Long";
    default:
        return "";
    }
}

// The headers in the order clients have always seen them; a HEAD answer
// has the GET answer's length and no body.
std::string Format(const Reply& reply, bool withBody)
{
    std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n";
    if (reply.allowHeader)
        bytes += "Allow: GET, HEAD\r\n";
    bytes += "Cache-Control: no-store\r\nConnection: close\r\n";
    bytes += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.contentType.empty())
        bytes += "Content-Type: " + reply.contentType + "\r\n";
    bytes += "X-Content-Type-Options: nosniff\r\n\r\n";
    if (withBody)
        bytes += reply.body;
    return bytes;
}

// An answer with no body.
Reply Bare(int status)
{
    return {status, "", "", false};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > maxFileSize)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

Reply ServeFile(const std::filesystem::path& siteFolder, const std::string& path)
{
    const auto file = ResolveSiteFile(siteFolder, path);
    const auto type = file ? SiteContentType(*file) : std::nullopt;
    auto bytes = type ? ReadWholeFile(*file) : std::nullopt;
    if (!bytes)
        return Bare(404);
    return {200, *type, std::move(*bytes), false};
}

}  // namespace

std::string AnswerRequest(const std::filesystem::path& siteFolder, int port, const RequestHead& head)
{
    const bool isHead = head.method == "HEAD";
    if (head.method != "GET" && !isHead)
        return Format({405, "", "", true}, true);
    // Only addressed to this server by its own name: a page of another host
    // reached through DNS rebinding names that host.
    const std::string portText = ":" + std::to_string(port);
    if (head.host && *head.host != "127.0.0.1" + portText && *head.host != "localhost" + portText)
        return Format(Bare(400), true);
    return Format(ServeFile(siteFolder, head.path), !isHead);
}

std::string AnswerUnreadableHead(RequestHeadReader::State state)
{
    return Format(Bare(state == RequestHeadReader::State::UriTooLong ? 414 : 400), true);
}

}  // namespace korvane
