// What a load attempt does to the edit state, around the pure loader, and
// the notice that tells why a photo was refused.
#pragma once

#include "core/edit_state.h"
#include "core/notices.h"
#include "picture_io/photo_loader.h"

#include <string>

namespace korvane {

// A load attempt on the edit state. On success it switches the layers off,
// installs the photo as sourcePixels with a composite buffer of the same
// size, releases markedPixels and sets the size and uiState 1. A refused
// file changes nothing at all. Does not refresh the screen.
PhotoRefusal LoadPhotoFile(EditState& state, const std::string& path);

// The "Ouverture impossible" notice for a refusal of the file at `path`
// (a file refused for its size is named by its size).
Notice RefusalNotice(PhotoRefusal refusal, int languageCode, const std::string& path);

}  // namespace korvane
