// Rebuilds the edited picture from the photo and the enabled layers. This is
// the one place where the drawing reads the edit state: it hands each layer
// its own parameters and its decoded artwork, in a fixed order.
#pragma once

#include "compose/lowering.h"
#include "compose/resampled_artwork.h"
#include "core/edit_state.h"
#include "picture_io/bitmap_file.h"

#include <memory>
#include <string>

namespace korvane {

// The decoded catalogue pictures of the layers, nothing for a layer whose
// picture was never downloaded. Each is decoded once, when it arrives, and
// never changes afterwards, so it can be shared (an undo step keeps the
// picture that was on).
struct CatalogueArtwork {
    std::shared_ptr<const Bitmap32> rim;
    std::shared_ptr<const Bitmap32> sticker;
    std::shared_ptr<const Bitmap32> flap;
    std::shared_ptr<const Bitmap32> antenna;
};

// The catalogue file decoded, or nothing when it is missing or no picture
// we draw.
std::shared_ptr<const Bitmap32> DecodeArtworkFile(const std::string& path);

// What one render leaves for the next to use again: the artwork stretched
// to its drawn sizes and the pixels of the lowered wheel discs.
struct KeptFromLastRender {
    ResampledArtwork artwork;
    KeptDiscPixels wheelDiscs;
};

// Copies sourcePixels into compositePixels, draws the enabled layers in their
// fixed order (rims and discs, sticker, fuel flap, antenna, lowering) and
// stamps the watermark. Without a photo whose buffer matches imageWidth x
// imageHeight nothing changes. Besides the pixels it writes only what the
// layers own: the overlays' bitmap descriptions and default sizes, and
// loweringApplied. A layer without artwork is skipped and keeps its fields.
// Does not touch uiState. Without `kept` every picture is stretched and
// every disc walked anew.
void RenderLayers(EditState& state, const CatalogueArtwork& artwork, KeptFromLastRender& kept);
void RenderLayers(EditState& state, const CatalogueArtwork& artwork);

}  // namespace korvane
