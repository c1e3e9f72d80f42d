// Rebuilds the edited picture from the photo and the enabled layers.
#pragma once

#include "core/edit_state.h"

#include <string>

namespace korvane {

// Where the catalogue downloads of this run are kept.
struct CatalogueFiles {
    std::string rim;      // fichier.bmp
    std::string sticker;  // sticker.bmp
    std::string flap;     // trappe.bmp
    std::string antenna;  // antenne.bmp
};

// Copies sourcePixels into compositePixels, draws the enabled layers in their
// fixed order (rims and discs, sticker, fuel flap, antenna, lowering) and
// stamps the watermark. Without a photo whose buffer matches imageWidth x
// imageHeight nothing changes. Besides the pixels it writes only what the
// layers own: the overlays' bitmap descriptions and default sizes, and
// loweringApplied. Does not touch uiState.
void RenderLayers(EditState& state, const CatalogueFiles& files);

// Sepia in place on compositePixels.
void ApplySepiaPixels(EditState& state);

// The larger-rim commands' field changes (rimSizeInches, wheelRadius from the
// confirmed radii once detection has made circles, activeLayer 16); the
// caller renders afterwards.
void EnlargeRims(EditState& state, int inches);

}  // namespace korvane
