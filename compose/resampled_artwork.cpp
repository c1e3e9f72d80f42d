/*
 * Keeps one resampled picture per slot. Both lookups first ask Holds whether the slot's key still
 * matches, and resample only on a miss. The pointer they return leads into the slot, so it is good
 * at most until that slot is given another key.
 */
#include "compose/resampled_artwork.h"

#include "compose/overlays.h"

namespace korvane {

// True when the slot already holds this image; otherwise the slot is set
// to the new key with no image yet.
bool ResampledArtwork::Holds(Kept& kept, const std::shared_ptr<const Bitmap32>& artwork, int colour, int64_t width,
                             int64_t height)
{
    if (kept.artwork == artwork && kept.colour == colour && kept.width == width && kept.height == height)
        return true;
    // Clearing the image along with the key means a failed resampling is remembered too: the same
    // request then answers nullptr without trying again.
    kept = {artwork, colour, width, height, std::nullopt};
    return false;
}

const OverlayImage* ResampledArtwork::Resampled(ArtworkSlot slot, const std::shared_ptr<const Bitmap32>& artwork,
                                                int64_t width, int64_t height)
{
    Kept& kept = kept_[static_cast<size_t>(slot)];
    // Colour 0 is the key of an untinted picture.
    if (!Holds(kept, artwork, 0, width, height) && artwork)
        kept.image = ResampleToOverlay(*artwork, width, height);
    return kept.image ? &*kept.image : nullptr;
}

const OverlayImage* ResampledArtwork::TintedSticker(const std::shared_ptr<const Bitmap32>& artwork, int stickerColour,
                                                    int64_t width, int64_t height)
{
    Kept& kept = kept_[static_cast<size_t>(ArtworkSlot::sticker)];
    if (!Holds(kept, artwork, stickerColour, width, height) && artwork)
        kept.image = ResampleToOverlay(TintSticker(*artwork, stickerColour), width, height);
    return kept.image ? &*kept.image : nullptr;
}

}  // namespace korvane
