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
    // Its contents mean nothing until the first render.
    state.compositePixels.assign(state.sourcePixels.size(), 0);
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
