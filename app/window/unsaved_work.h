// Whether closing the window would lose work: a layer or sepia is on and
// the picture is not the one last saved. Opening a photo switches every
// layer off, so a fresh photo never counts as unsaved.
#pragma once

#include "core/edit_state.h"

#include <cstdint>
#include <optional>

class UnsavedWork {
public:
    // A save was asked for and the person named a file.
    void SaveStarted() { saving_ = true; }
    // The save that was started wrote nothing (refused, failed, not replaced).
    void SaveRefused() { saving_ = false; }
    // The command that may have saved is over: a save that went through
    // makes the picture of now the saved one.
    void CommandDone(const korvane::EditState& state);

    bool Unsaved(const korvane::EditState& state) const;

private:
    bool saving_ = false;
    std::optional<uint64_t> savedPicture_;
};
