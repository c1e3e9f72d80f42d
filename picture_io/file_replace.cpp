// POSIX calls only: open with O_EXCL for a name nobody else holds, fsync
// before the rename so a crash cannot leave an empty file under the name.
#include "picture_io/file_replace.h"

#include "picture_io/save_temporaries.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

namespace korvane {
namespace {

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

WriteReason ReasonOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteReason::diskFull;
    case ENOENT:
    case ENOTDIR:
        return WriteReason::noFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteReason::notAllowed;
    case EISDIR:
        return WriteReason::isFolder;
    case ENAMETOOLONG:
        return WriteReason::nameTooLong;
    default:
        return WriteReason::other;
    }
}

WriteResult Failed(WriteFailure failure, int error)
{
    return {failure, ReasonOf(error)};
}

// The file a name leads to through any chain of symbolic links (the name
// itself when it is no link, or names nothing yet). Nothing for a chain
// longer than the system follows, a loop.
std::optional<std::string> FileBehindLinks(std::string path)
{
    for (int hop = 0; hop <= 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::vector<char> text(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length <= 0 || static_cast<size_t>(length) >= text.size())
            return std::nullopt;
        const std::string leadsTo(text.data(), static_cast<size_t>(length));
        path = leadsTo[0] == '/' ? leadsTo : FolderOf(path) + leadsTo;
    }
    return std::nullopt;
}

// What keeps an existing target from being renamed over: a rename asks only
// for the folder's permission, so it would replace a file its owner made
// read-only, a named pipe or a device (such as /dev/null behind a link).
// A folder's name fails at the rename and is told as such.
WriteReason TargetRefusal(const std::string& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return WriteReason::none;
    if (!S_ISREG(info.st_mode))
        return WriteReason::other;
    if (::access(file.c_str(), W_OK) != 0 && errno == EACCES)
        return WriteReason::readOnlyFile;
    return WriteReason::none;
}

// A hidden name beside the target, unique to this process and attempt.
int CreateTemporary(const std::string& folder, std::string& temporary)
{
    static unsigned attempt = 0;
    for (int tries = 0; tries < 100; ++tries) {
        temporary = folder + TemporaryFileName(::getpid(), attempt++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteFully(int fd, const uint8_t* bytes, size_t count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

void KeepPermissionsOf(const std::string& target, int fd)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        ::fchmod(fd, info.st_mode & 07777);
}

}  // namespace

std::vector<uint8_t> BytesWritten(const std::function<bool(const ByteSink&)>& writeAll)
{
    std::vector<uint8_t> file;
    const ByteSink append = [&file](const uint8_t* bytes, size_t count) {
        file.insert(file.end(), bytes, bytes + count);
        return true;
    };
    if (!writeAll(append))
        file.clear();
    return file;
}

WriteResult ReplaceFileContents(const std::string& target, const std::function<bool(const ByteSink&)>& writeAll)
{
    const std::optional<std::string> file = FileBehindLinks(target);
    if (!file)
        return Failed(WriteFailure::cannotCreate, ELOOP);
    if (const WriteReason refusal = TargetRefusal(*file); refusal != WriteReason::none)
        return {WriteFailure::cannotCreate, refusal};
    const std::string folder = FolderOf(*file);
    RemoveStaleTemporaries(folder);

    std::string temporary;
    const int fd = CreateTemporary(folder, temporary);
    if (fd < 0)
        return Failed(WriteFailure::cannotCreate, errno);
    KeepPermissionsOf(*file, fd);

    int error = 0;
    const ByteSink sink = [fd, &error](const uint8_t* bytes, size_t count) {
        if (WriteFully(fd, bytes, count))
            return true;
        error = errno;
        return false;
    };
    bool written = writeAll(sink);
    if (written && ::fsync(fd) != 0) {
        error = errno;
        written = false;
    }
    const bool closed = ::close(fd) == 0;
    if (written && !closed)
        error = errno;
    WriteResult result;
    if (!written)
        result = Failed(WriteFailure::cannotWrite, error);
    else if (!closed)
        result = Failed(WriteFailure::cannotClose, error);
    else if (std::rename(temporary.c_str(), file->c_str()) != 0)
        result = Failed(WriteFailure::cannotRename, errno);
    if (!result)
        std::remove(temporary.c_str());
    return result;
}

}  // namespace korvane
