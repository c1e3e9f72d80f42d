#include "server/site_answer.h"

#include "server/file_validator.h"
#include "server/site_path.h"

#include <sys/stat.h>

#include <ctime>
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
    // A file's answer: the client may keep it but must ask again each time.
    std::optional<FileValidator> validator;
};

const char* StatusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 304:
        return "Not Modified";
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
// has the GET answer's length and no body, a 304 neither. A file's answer
// may be kept as long as it is checked again on every use, so a changed
// file is seen at once; every other answer is not kept at all.
std::string Format(const Reply& reply, bool withBody)
{
    std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n";
    if (reply.allowHeader)
        bytes += "Allow: GET, HEAD\r\n";
    bytes += reply.validator ? "Cache-Control: no-cache\r\n" : "Cache-Control: no-store\r\n";
    bytes += "Connection: close\r\n";
    if (reply.status != 304)
        bytes += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.contentType.empty())
        bytes += "Content-Type: " + reply.contentType + "\r\n";
    if (reply.validator) {
        bytes += "ETag: " + reply.validator->entityTag + "\r\n";
        if (reply.validator->lastModified)
            bytes += "Last-Modified: " + *reply.validator->lastModified + "\r\n";
    }
    bytes += "X-Content-Type-Options: nosniff\r\n\r\n";
    if (withBody)
        bytes += reply.body;
    return bytes;
}

// An answer with no body.
Reply Bare(int status)
{
    return {status, "", "", false, std::nullopt};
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

// The file's validator is taken before it is read: should the file change
// in between, the client holds the new bytes under the old tag and gets the
// file again next time, never old bytes under the new tag.
Reply ServeFile(const std::filesystem::path& siteFolder, const RequestHead& head)
{
    const auto file = ResolveSiteFile(siteFolder, head.path);
    const auto type = file ? SiteContentType(*file) : std::nullopt;
    struct stat status {};
    if (!type || stat(file->c_str(), &status) != 0 || static_cast<std::uintmax_t>(status.st_size) > maxFileSize)
        return Bare(404);
    const FileValidator validator = ValidatorOf(status, std::time(nullptr));
    if (ClientCopyIsCurrent(validator, head.ifNoneMatch, head.ifModifiedSince))
        return {304, "", "", false, validator};
    auto bytes = ReadWholeFile(*file);
    if (!bytes)
        return Bare(404);
    return {200, *type, std::move(*bytes), false, validator};
}

}  // namespace

std::string AnswerRequest(const std::filesystem::path& siteFolder, int port, const RequestHead& head)
{
    const bool isHead = head.method == "HEAD";
    if (head.method != "GET" && !isHead)
        return Format({405, "", "", true, std::nullopt}, true);
    // Only addressed to this server by its own name: a page of another host
    // reached through DNS rebinding names that host.
    const std::string portText = ":" + std::to_string(port);
    if (head.host && *head.host != "127.0.0.1" + portText && *head.host != "localhost" + portText)
        return Format(Bare(400), true);
    return Format(ServeFile(siteFolder, head), !isHead);
}

std::string AnswerUnreadableHead(RequestHeadReader::State state)
{
    return Format(Bare(state == RequestHeadReader::State::UriTooLong ? 414 : 400), true);
}

}  // namespace korvane
