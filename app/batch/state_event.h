// The runner's "state" event: every field of the edit state but the pixel
// buffers, by its own name, and the address each pane shows.
#pragma once

#include "core/desktop.h"
#include "core/edit_state.h"

#include <string>

namespace korvane {

// One JSON object on one line, without the line end.
std::string StateEvent(const EditState& state, const Desktop& desktop);

const char* PaneName(Pane pane);
const char* DetectedByName(DetectedBy detectedBy);  // null for none

}  // namespace korvane
