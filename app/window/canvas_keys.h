// The window's keys besides open, save and quit: undo and redo, and the
// arrows, + and − on the active overlay or wheel mark.
#pragma once

#include <wx/accel.h>
#include <wx/defs.h>

#include <vector>

// The keys' menu ids, one per key from this one, above the toolkit's own.
constexpr int firstCanvasKeyId = wxID_HIGHEST + 100;

enum class CanvasKey { undo, redo, left, right, up, down, farLeft, farRight, farUp, farDown, grow, shrink, count };

// The accelerator entries of every key, the key `k` with id `firstId + k`.
std::vector<wxAcceleratorEntry> CanvasKeyEntries(int firstId);

// How far an arrow key moves, in picture pixels, y counting up; zero for
// the other keys.
struct KeyMove {
    int dx = 0;
    int dy = 0;
};
KeyMove MoveOfKey(CanvasKey key);
