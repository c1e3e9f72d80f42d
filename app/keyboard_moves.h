// The canvas keys: the arrows move the active overlay, or in the
// wheel-adjustment screen a wheel mark, by whole picture pixels (up is up,
// as on the strip); + and − resize it as the strip's buttons do.
#pragma once

#include "app/editor.h"

#include <optional>
#include <string>

namespace korvane {

// The wheel mark a strip command acts on: 0 for a left_… command, 1 for a
// right_… one, nothing for any other.
std::optional<int> WheelOfCommand(const std::string& command);

// `wheel` is the mark the keys act on in the wheel-adjustment screen.
void MoveByKeys(Editor& editor, int wheel, int dx, int dy);

// The strip's command that grows (or shrinks) what the keys act on; empty
// when there is nothing to resize.
std::string ResizeCommandForKeys(EditState& state, int wheel, bool grow);

}  // namespace korvane
