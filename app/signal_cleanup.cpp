#include "app/signal_cleanup.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace korvane {
namespace {

// Set before the handlers are installed and never changed after: the
// handler reads it and nothing else.
char folderToRemove[PATH_MAX];

constexpr int terminatingSignals[] = {SIGTERM, SIGHUP, SIGINT};

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Only system calls a signal handler may make: no allocation, no stdio.
// Entries removed while the folder is read can make the reading skip some,
// so it reads again from the start until a pass removes nothing. True when
// `name` is gone.
bool RemoveTree(int parent, const char* name, int levels)
{
    if (unlinkat(parent, name, 0) == 0)
        return true;
    if (levels == 0)
        return false;
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    alignas(8) char entries[4096];
    for (bool removed = true; removed;) {
        removed = false;
        lseek(folder, 0, SEEK_SET);
        for (ssize_t length; (length = getdents64(folder, entries, sizeof entries)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                if (!IsDotOrDotDot(entry->d_name) && RemoveTree(folder, entry->d_name, levels - 1))
                    removed = true;
            }
        }
    }
    close(folder);
    return unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

void OnTerminatingSignal(int signal)
{
    RemoveTree(AT_FDCWD, folderToRemove, 2);
    // The handler was reset to the default on entry: once this returns, the
    // signal raised again ends the process as it would have without us.
    raise(signal);
}

}  // namespace

void RemoveOnTerminatingSignals(const std::string& folder)
{
    if (folder.empty() || folder.size() >= sizeof folderToRemove)
        return;
    std::memcpy(folderToRemove, folder.c_str(), folder.size() + 1);
    struct sigaction action {};
    action.sa_handler = OnTerminatingSignal;
    action.sa_flags = SA_RESETHAND;
    // One of them arriving during the removal waits for its end.
    sigemptyset(&action.sa_mask);
    for (const int signal : terminatingSignals)
        sigaddset(&action.sa_mask, signal);
    // A signal ignored from the start (nohup) stays ignored.
    for (const int signal : terminatingSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

}  // namespace korvane
