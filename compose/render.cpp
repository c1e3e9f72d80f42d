// The render pipeline: always from the photo, in one fixed order, so the
// sticker covers the rims, the flap the sticker, the antenna the flap, the
// lowering moves the wheels after everything is drawn and the watermark is
// never moved or covered.
#include "compose/render.h"

#include "compose/lowering.h"
#include "compose/overlays.h"
#include "compose/rims.h"
#include "compose/watermark.h"

namespace korvane {

void RenderLayers(EditState& state, const CatalogueFiles& files)
{
    if (state.imageWidth <= 0 || state.imageHeight <= 0 ||
        state.sourcePixels.size() !=
            static_cast<size_t>(state.imageWidth) * static_cast<size_t>(state.imageHeight) * 3)
        return;
    state.compositePixels = state.sourcePixels;
    if (state.rimsOn)
        DrawRimsAndBrakes(state, files.rim);
    if (state.stickerOn)
        DrawSticker(state, files.sticker);
    if (state.flapOn)
        DrawFuelFlap(state, files.flap);
    if (state.antennaOn)
        DrawAntenna(state, files.antenna);
    if (state.loweringOn)
        LowerBody(state, state.loweringLevel);
    DrawWatermark(state);
}

}  // namespace korvane
