// The events file is opened for writing once the script has been read; if
// it were the script, the script would be replaced by the events.
#pragma once

#include <string>

namespace korvane {

// Whether `eventsPath` reaches the script `scriptName` ("-" for standard
// input) by any name: its own, another spelling of it, a hard or symbolic
// link. Same file means same device and inode; a name that reaches no file
// yet reaches no script.
bool EventsFileIsTheScript(const std::string& eventsPath, const std::string& scriptName);

}  // namespace korvane
