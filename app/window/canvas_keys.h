// The window's keys besides open, save and quit: undo and redo, and the
// arrows, + and − on the active overlay or wheel mark.
#pragma once

#include <wx/accel.h>

#include <vector>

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
