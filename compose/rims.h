// The catalogue rim cut to both wheel circles, with a brake disc showing
// through the rim's pure black openings.
#pragma once

#include "core/edit_state.h"

#include <string>

namespace korvane {

// Disc radius in pixels of wheel 0 or 1: the disc diameter in millimetres
// against the confirmed radius and rim size, truncated toward zero.
int DiscRadius(const EditState& state, int wheel);

// Draws the rim file into both wheel circles, then each wheel's brake disc
// through the exactly black pixels. Nothing when the wheel circles do not
// exist yet or the rim file cannot be decoded; a wheel whose brake bitmap is
// missing gets no disc.
void DrawRimsAndBrakes(EditState& state, const std::string& rimFile);

}  // namespace korvane
