// The field changes of the layer commands: overlay sizes, moves, mirror
// placement and the default position of a first download; larger rims and
// the lowering. The caller renders afterwards.
#pragma once

#include "app/catalogue.h"
#include "core/edit_state.h"

#include <cstdint>

namespace korvane {

// Widths stay within these bounds instead of wrapping around as unsigned
// numbers or growing into boxes no picture can hold.
constexpr uint32_t minOverlayWidth = 10;
constexpr uint32_t maxOverlayWidth = 10000;

// Width changed by `delta`, but never wider than the widest box of the
// bitmap's aspect that can be drawn; then the height follows the bitmap's
// aspect in unsigned 32-bit arithmetic. While no bitmap is known the height
// stays.
void ResizeOverlay(OverlayFields overlay, int delta);

// Mirror flag toggled and the layer placed by the confirmed right wheel (the
// antenna between the wheels).
void MirrorSticker(EditState& state);
void MirrorFlap(EditState& state);
void MirrorAntenna(EditState& state);

// A fresh download: a layer that was off takes `defaultPosition`, one
// already on keeps its place; either way its size is the default again.
void SwitchOverlayOn(OverlayFields overlay, Point defaultPosition);

// The position a layer takes when it is downloaded while off.
Point DefaultPosition(const EditState& state, CatalogueKind kind);

// Rims `inches` larger in the same wheel openings: rimSizeInches, and the
// wheel radii grown from their confirmed radius by the ratio of the rim
// sizes once detection has made circles; activeLayer 16.
void EnlargeRims(EditState& state, int inches);

// The lowering of `level` (1..4) switched on and made active.
void ChooseLowering(EditState& state, int level);

}  // namespace korvane
