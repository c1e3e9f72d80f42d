/*
 * Compares two files by identity, not spelling; standard input is looked up by its descriptor, and
 * a failed lookup on either side counts as different files.
 */
#include "app/batch/events_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

bool EventsFileIsTheScript(const std::string& eventsPath, const std::string& scriptName)
{
    struct stat events {};
    struct stat script {};
    if (::stat(eventsPath.c_str(), &events) != 0)
        return false;
    const int found = scriptName == "-" ? ::fstat(STDIN_FILENO, &script) : ::stat(scriptName.c_str(), &script);
    return found == 0 && events.st_dev == script.st_dev && events.st_ino == script.st_ino;
}

}  // namespace korvane
