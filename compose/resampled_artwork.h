// Artwork stretched to the size a layer draws it, kept from one render to
// the next: a layer whose picture, colour and size have not changed since
// the last render is not resampled again. Each slot keeps its last image.
#pragma once

#include "picture_io/bitmap_file.h"
#include "picture_io/overlay_image.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace korvane {

enum class ArtworkSlot { leftRim, rightRim, leftDisc, rightDisc, sticker, flap, antenna };

class ResampledArtwork {
public:
    // The artwork at width x height; nothing when it cannot be made at that
    // size.
    const OverlayImage* Resampled(ArtworkSlot slot, const std::shared_ptr<const Bitmap32>& artwork, int64_t width,
                                  int64_t height);

    // The sticker in its colour at width x height.
    const OverlayImage* TintedSticker(const std::shared_ptr<const Bitmap32>& artwork, int stickerColour, int64_t width,
                                      int64_t height);

private:
    struct Kept {
        std::shared_ptr<const Bitmap32> artwork;  // held, so that no other picture can take its address
        int colour = 0;
        int64_t width = 0;
        int64_t height = 0;
        std::optional<OverlayImage> image;
    };

    static bool Holds(Kept& kept, const std::shared_ptr<const Bitmap32>& artwork, int colour, int64_t width,
                      int64_t height);

    std::array<Kept, 7> kept_;
};

}  // namespace korvane
