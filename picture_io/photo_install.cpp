// What a load attempt does to the edit state, around the pure loader.
#include "picture_io/photo_loader.h"

#include <utility>

namespace korvane {
namespace {

// Before the file is looked at, so a refused file leaves these reset too.
void ResetForLoadAttempt(EditState& state)
{
    state.uiState = 0;
    state.activeLayer = layerNone;
    state.stickerOn = 0;
    state.flapOn = 0;
    state.antennaOn = 0;
    state.rimsOn = 0;
    state.loweringOn = 0;
    state.stickerAdjusted = 0;
    state.stickerMirrored = 0;
}

void InstallPhoto(EditState& state, LoadedPhoto&& photo)
{
    state.sourcePixels = std::move(photo.pixels);
    // Until the first render the composite is the photo, so a sepia or a save
    // before any layer shows the photo rather than an empty picture.
    state.compositePixels = state.sourcePixels;
    // Detection makes it again; until then there are no marks to show.
    state.markedPixels = {};
    state.imageWidth = photo.width;
    state.imageHeight = photo.height;
    state.buffersAllocated = 1;
    state.uiState = 1;
}

}  // namespace

PhotoRefusal LoadPhotoFile(EditState& state, const std::string& path)
{
    ResetForLoadAttempt(state);
    LoadedPhoto photo = LoadPhotoFile(path);
    const PhotoRefusal refusal = photo.refusal;
    if (refusal == PhotoRefusal::none)
        InstallPhoto(state, std::move(photo));
    return refusal;
}

}  // namespace korvane
