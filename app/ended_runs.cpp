/*
 * Reads a process number out of each name directly under a base folder and deletes the entry,
 * contents included, when it is a folder of this user and that process has ended. The name is
 * tested first, so ownership and process are looked up only for names that fit. A listing error
 * ends the walk quietly; a failed removal does not.
 */
#include "app/ended_runs.h"

#include <cerrno>
#include <csignal>
#include <algorithm>
#include <cctype>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

bool RunIsGone(long run)
{
    // For zero or a negative number, kill would ask about process groups instead of one process.
    if (run <= 0 || run == static_cast<long>(getpid()))
        return false;
    // Only "no such process" says it is gone; a process of another user
    // answers EPERM and is still running.
    return kill(static_cast<pid_t>(run), 0) != 0 && errno == ESRCH;
}

bool IsOurOwnFolder(const std::filesystem::path& path)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder fails S_ISDIR.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid();
}

}  // namespace

std::optional<long> RunOfPrivateFolder(const std::string& name)
{
    const std::string prefix = "korvane-";
    constexpr size_t suffixLength = 7;  // "-XXXXXX"
    if (name.size() <= prefix.size() + suffixLength || name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const std::string run = name.substr(prefix.size(), name.size() - prefix.size() - suffixLength);
    const std::string suffix = name.substr(name.size() - suffixLength);
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    const auto isAlnum = [](unsigned char c) { return std::isalnum(c) != 0; };
    // Nine digits at most keep stol in range even where long has 32 bits. "korvane-4312-aB3xY9"
    // gives 4312; "korvane-0431-aB3xY9" is refused for its leading zero.
    if (run.size() > 9 || run[0] == '0' || !std::all_of(run.begin(), run.end(), isDigit) || suffix[0] != '-' ||
        !std::all_of(suffix.begin() + 1, suffix.end(), isAlnum))
        return std::nullopt;
    return std::stol(run);
}

void RemoveFoldersOfEndedRuns(const std::filesystem::path& base)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(base, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<long> run = RunOfPrivateFolder(entry->path().filename().string());
        if (run && IsOurOwnFolder(entry->path()) && RunIsGone(*run)) {
            std::error_code ignored;
            std::filesystem::remove_all(entry->path(), ignored);
        }
    }
}

}  // namespace korvane
