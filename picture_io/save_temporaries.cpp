// A process is taken as running when signal 0 can reach it or the system
// says only that we may not signal it; a pid reused since is kept too, which
// errs on the side of leaving a file.
#include "picture_io/save_temporaries.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace korvane {
namespace {

// TemporaryFileName builds names from the prefix and suffix and WriterOfTemporary takes them apart
// again, so both depend on the same values.
constexpr const char* ourPrefix = ".korvane-save-";
constexpr const char* ourSuffix = ".tmp";
constexpr const char* earlierMarker = ".part-";

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool AllDigits(const std::string& text)
{
    // Ten digits fit in a 64-bit long, so std::stol cannot overflow there.
    if (text.empty() || text.size() > 10)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "PID-N", both plain decimal numbers.
std::optional<long> PidOfPidAndAttempt(const std::string& text)
{
    const size_t dash = text.find('-');
    if (dash == std::string::npos || !AllDigits(text.substr(0, dash)) || !AllDigits(text.substr(dash + 1)))
        return std::nullopt;
    const long pid = std::stol(text.substr(0, dash));
    // Zero passes AllDigits, but kill with pid 0 addresses the caller's own process group, so it
    // cannot stand for a writer.
    if (pid <= 0)
        return std::nullopt;
    return pid;
}

bool ProcessRuns(long pid)
{
    if (pid == static_cast<long>(::getpid()))
        return true;
    // errno is read only once kill has failed, as a successful call leaves it unchanged.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

}  // namespace

std::string TemporaryFileName(long processId, unsigned attempt)
{
    return ourPrefix + std::to_string(processId) + "-" + std::to_string(attempt) + ourSuffix;
}

std::optional<long> WriterOfTemporary(const std::string& fileName)
{
    if (StartsWith(fileName, ourPrefix) && EndsWith(fileName, ourSuffix)) {
        const size_t start = std::char_traits<char>::length(ourPrefix);
        // The prefix ends in "-" and the suffix begins with ".", so they cannot overlap and the
        // length cannot wrap. ".korvane-save-412-3.tmp" has 23 characters, less 14 and 4, which
        // leaves "412-3".
        const size_t length = fileName.size() - start - std::char_traits<char>::length(ourSuffix);
        return PidOfPidAndAttempt(fileName.substr(start, length));
    }
    const size_t marker = fileName.rfind(earlierMarker);
    // At least one character must stand between the leading dot and the last marker:
    // ".a.part-412-3" gives 412, ".part-412-3" nothing.
    if (fileName.size() > 1 && fileName[0] == '.' && marker != std::string::npos && marker > 1)
        return PidOfPidAndAttempt(fileName.substr(marker + std::char_traits<char>::length(earlierMarker)));
    return std::nullopt;
}

// A folder that cannot be opened is passed over, and a failed removal goes unreported.
void RemoveStaleTemporaries(const std::string& folder)
{
    const std::unique_ptr<DIR, FolderCloser> entries(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string name = entry->d_name;
        const std::optional<long> writer = WriterOfTemporary(name);
        if (!writer || ProcessRuns(*writer))
            continue;
        // The name is appended directly, so a folder that is not empty must end in "/".
        const std::string path = folder + name;
        struct stat info {};
        // lstat does not follow links, so a symbolic link with a matching name stays, as do
        // folders and files of other users.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            std::remove(path.c_str());
    }
}

}  // namespace korvane
