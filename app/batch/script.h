// The runner's scripts: one step a line; blank lines and lines starting
// with "#" are skipped, and the first word of a line decides what it does.
#pragma once

#include "core/desktop.h"
#include "core/edit_state.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum class StepKind {
    open,     // "open" with the file-open question answered
    save,     // "save" with the file-save question answered
    rimSize,  // "dialog_taille" or "dialog_taille_en" with the dialog answered
    drag,     // left button pressed at `from`, released at `to`
    state,    // write a state event
    command,  // sent to the dispatcher as it is
};

struct Step {
    int line = 0;  // counted from 1
    StepKind kind = StepKind::command;
    std::string command;              // what the dispatcher receives
    std::optional<std::string> path;  // open and save; nothing is a cancellation
    RimSizeAnswer rimSize;
    Point from;
    Point to;
};

struct ScriptError {
    int line = 0;  // 0 when the script could not be read at all
    std::string message;
};

struct Script {
    std::vector<Step> steps;
    std::optional<ScriptError> error;
};

// One line, without its line end. Nothing for a line that is skipped.
std::optional<Step> ParseStep(const std::string& line, int lineNumber, std::string& error);

// Past these a script is no script but a mistake, such as a device or an
// endless pipe given in its place, and would take memory without end.
inline constexpr size_t maxScriptBytes = 64 * 1024 * 1024;
inline constexpr size_t maxScriptSteps = 1000000;

// Every step of the script, or the first line that is no step or goes past
// one of the limits.
Script ParseScript(std::istream& in);

}  // namespace korvane
