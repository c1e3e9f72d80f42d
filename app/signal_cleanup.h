// A run ended by SIGTERM, SIGHUP or SIGINT (a logout, kill, Ctrl+C) removes
// its private folder first and then ends as the signal would have ended it.
#pragma once

#include <string>

namespace korvane {

// Installs the handlers for `folder`, the run's one private folder. Its
// files and the folders in it, two levels down, are removed. A signal the
// run was started ignoring (nohup) stays ignored.
void RemoveOnTerminatingSignals(const std::string& folder);

}  // namespace korvane
