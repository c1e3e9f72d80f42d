// POSIX calls only: open with O_EXCL for a name nobody else holds, fsync
// before the rename so a crash cannot leave an empty file under the name.
#include "picture_io/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace korvane {
namespace {

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside the target, unique to this process and attempt.
int CreateTemporary(const std::string& target, std::string& temporary)
{
    static unsigned attempt = 0;
    for (int tries = 0; tries < 100; ++tries) {
        temporary = FolderOf(target) + "." + FileNameOf(target) + ".part-" + std::to_string(::getpid()) + "-" +
                    std::to_string(attempt++);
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
        if (n <= 0)
            return false;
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

WriteFailure ReplaceFileContents(const std::string& target, const std::function<bool(const ByteSink&)>& writeAll)
{
    std::string temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return WriteFailure::cannotCreate;
    KeepPermissionsOf(target, fd);

    const ByteSink sink = [fd](const uint8_t* bytes, size_t count) { return WriteFully(fd, bytes, count); };
    const bool written = writeAll(sink) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    WriteFailure failure = WriteFailure::none;
    if (!written)
        failure = WriteFailure::cannotWrite;
    else if (!closed)
        failure = WriteFailure::cannotClose;
    else if (std::rename(temporary.c_str(), target.c_str()) != 0)
        failure = WriteFailure::cannotRename;
    if (failure != WriteFailure::none)
        std::remove(temporary.c_str());
    return failure;
}

}  // namespace korvane
