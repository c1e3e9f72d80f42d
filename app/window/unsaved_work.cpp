#include "app/window/unsaved_work.h"

namespace {

bool HasWork(const korvane::EditState& state)
{
    return korvane::HasPhoto(state) && (state.rimsOn || state.loweringOn || state.stickerOn || state.flapOn ||
                                        state.antennaOn || state.uiState == korvane::uiSepia);
}

// 64-bit FNV-1a of the composite and its size: a save and a quit compare it,
// nothing keeps a copy of the picture.
uint64_t PictureFingerprint(const korvane::EditState& state)
{
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const int dimension : {state.imageWidth, state.imageHeight}) {
        for (int shift = 0; shift < 32; shift += 8)
            mix(static_cast<uint8_t>(static_cast<uint32_t>(dimension) >> shift));
    }
    for (const uint8_t byte : state.compositePixels)
        mix(byte);
    return hash;
}

}  // namespace

void UnsavedWork::CommandDone(const korvane::EditState& state)
{
    if (!saving_)
        return;
    saving_ = false;
    savedPicture_ = PictureFingerprint(state);
}

bool UnsavedWork::Unsaved(const korvane::EditState& state) const
{
    return HasWork(state) && savedPicture_ != PictureFingerprint(state);
}
