// The named commands of the pages: every one of them, with its action.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

class Editor;

// Runs the action of a named command; false when `command` is no name (the
// catalogue rule then applies). Names are compared exactly, case and all.
bool RunNamedCommand(Editor& editor, const std::string& command);

// Every name, for the pages' tests and the fuzzers' dictionaries.
std::string_view CommandName(int index);
int CommandCount();

}  // namespace korvane
