// The temporary files a save writes before renaming them over the target.
// Each is named after the process writing it, so that a later save into
// the same folder can tell ours whose writer was killed and remove them.
#pragma once

#include <optional>
#include <string>

namespace korvane {

// A short hidden name, whatever the length of the target's name, so that a
// target of up to 255 bytes still has a temporary name the system takes.
std::string TemporaryFileName(long processId, unsigned attempt);

// The process that wrote a temporary file of ours, read back from its name;
// nothing for any other name. Names of earlier versions
// (".NAME.part-PID-N") are recognised too.
std::optional<long> WriterOfTemporary(const std::string& fileName);

// Removes from `folder` (with its final "/", or empty for the current
// folder) the regular files of this user that are our temporary files and
// whose writing process no longer runs.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace korvane
