// Body lowering: the wheels, their tyres and the ground under the car move up
// by the lowering in pixels, so the body reads as sitting lower.
#pragma once

#include "core/edit_state.h"

namespace korvane {

// The lowering of level 1..4 (30 to 60 mm) in pixels, from the left wheel's
// current radius against the confirmed rim size; 0 for another level.
int LoweringAmount(const EditState& state, int level);

// Sets loweringApplied and warps compositePixels by the level's amount.
// Nothing happens for a level outside 1..4.
void LowerBody(EditState& state, int level);

// Moves the ground strip below the line through the lowest points of the
// two wheel circles, then both widened wheel discs, up by `amount` rows,
// reading from a snapshot taken before either move. Nothing for a negative
// amount.
void WarpBody(EditState& state, int amount);

}  // namespace korvane
