// The three accessories laid over the body: the sticker in its colour, the
// fuel-flap cover and the antenna.
#pragma once

#include "core/edit_state.h"

#include <string>

namespace korvane {

// Each decodes its file, records the bitmap's description, sets the default
// size from the left wheel while the layer is not adjusted, resamples to the
// drawn size and composes at the layer's position. A file that is missing
// or cannot be decoded draws nothing and changes no field.
void DrawSticker(EditState& state, const std::string& file);
void DrawFuelFlap(EditState& state, const std::string& file);
void DrawAntenna(EditState& state, const std::string& file);

}  // namespace korvane
