// Undo and redo: every state of the work since the photo was opened, as the
// commands and drags left it, to step back and forth through.
#pragma once

#include "compose/render.h"
#include "core/edit_state.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace korvane {

// A picture of the photo's size kept as the band of rows where it differs
// from the photo: most steps change a band, and the photo is the same for
// the whole history.
struct StoredPicture {
    size_t size = 0;  // 0: no picture
    size_t bandStart = 0;
    std::vector<uint8_t> band;

    static StoredPicture Of(const std::vector<uint8_t>& picture, const std::vector<uint8_t>& photo, size_t rowBytes);
    std::vector<uint8_t> Restored(const std::vector<uint8_t>& photo) const;
    bool operator==(const StoredPicture&) const = default;
};

// One state of the work: the edit state's fields, the pictures shown (the
// photo aside), and the decoded catalogue pictures that were on.
struct EditStep {
    EditState fields;  // its three pictures empty, no language: undo keeps the one chosen
    std::shared_ptr<const StoredPicture> marked;
    std::shared_ptr<const StoredPicture> composite;
    std::shared_ptr<const StoredPicture> compositeWithoutSepia;
    CatalogueArtwork artwork;
};

inline constexpr size_t undoSteps = 100;
// What the steps may hold in all, each picture counted once however many
// steps share it: a site's large catalogue pictures would otherwise make a
// hundred steps cost gigabytes.
inline constexpr size_t undoBytes = size_t{512} << 20;

class EditHistory {
public:
    // Forgets every step; `present` is where the work stands.
    void Start(EditStep present);

    // The work after a change. Nothing happens when it is the present step;
    // otherwise the steps that could be redone are forgotten, and the oldest
    // go while more than undoSteps could be undone or the steps hold more
    // than undoBytes. The present step stays, whatever it holds.
    void Record(EditStep step);

    // The step to show, or nullptr when there is none that way.
    const EditStep* Undo();
    const EditStep* Redo();

    // The present step, to share its pictures with the next one.
    const EditStep* Present() const;

    // The bytes of the pictures the steps hold, each counted once.
    size_t HeldBytes() const;

private:
    std::deque<EditStep> steps_;
    size_t present_ = 0;
};

}  // namespace korvane
