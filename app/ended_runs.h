// Private folders left behind by runs that ended without removing theirs
// (killed, crashed, powered off): found by their name and owner, removed
// once the run that made each is gone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace korvane {

// The run whose private folder `name` is, as korvane names them
// ("korvane-PID-XXXXXX"); nothing for any other name.
std::optional<long> RunOfPrivateFolder(const std::string& name);

// Removes, under `base`, every folder of that name pattern that belongs to
// this user, is no link, and whose run no longer exists. A folder whose run
// cannot be told gone is left alone.
void RemoveFoldersOfEndedRuns(const std::filesystem::path& base);

}  // namespace korvane
