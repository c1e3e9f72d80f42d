/*
 * Prepares the accessories' artwork and passes their stretched images to ComposeOverlay, each
 * under its own rule. The sticker's colour code chooses both its tint and its rule, so TintSticker
 * and ComposeSticker must be given the same code. The size and description helpers only compute
 * values; storing them is left to the caller.
 */
#include "compose/overlays.h"

#include "compose/compose_overlay.h"
#include "compose/recolour.h"

namespace korvane {
namespace {

// The tints here each have a channel at 0, which is within stickerRule's threshold, so tinted
// pixels cover the picture instead of multiplying it. Codes not listed give black, which leaves
// the artwork's colours as they are.
Colour TintOf(int stickerColour)
{
    switch (stickerColour) {
    case colourBlue: return {0, 0, 255};
    case colourRed: return {255, 0, 0};
    case colourGreen: return {0, 255, 0};
    case colourYellow: return {255, 255, 0};
    case colourCyan: return {0, 255, 255};
    case colourMagenta: return {255, 0, 255};
    default: return black;
    }
}

}  // namespace

Bitmap32 TintSticker(const Bitmap32& artwork, int stickerColour)
{
    // White must turn grey before black turns white; the other way round, the new white would
    // become grey too and the whole sticker would vanish.
    if (stickerColour == colourWhite)
        return RecolourBitmap(RecolourBitmap(artwork, white, lightGrey), black, white);
    return RecolourBitmap(artwork, black, TintOf(stickerColour));
}

void ComposeSticker(Picture& picture, const StickerParams& sticker, const OverlayImage& image)
{
    const OverlayRule rule = sticker.colour == colourWhite ? stickerWhiteRule : stickerRule;
    ComposeOverlay(picture, image, sticker.placement.pos, sticker.placement.mirrored, rule);
}

void ComposeFuelFlap(Picture& picture, const OverlayParams& flap, const OverlayImage& image)
{
    ComposeOverlay(picture, image, flap.pos, flap.mirrored, flapRule);
}

void ComposeAntenna(Picture& picture, const OverlayParams& antenna, const OverlayImage& image)
{
    ComposeOverlay(picture, image, antenna.pos, antenna.mirrored, antennaRule);
}

BitmapDescription DescriptionOf(const Bitmap32& artwork)
{
    BitmapDescription description;
    description.width = artwork.width;
    description.height = artwork.height;
    description.bytesPerRow = artwork.sourceBytesPerRow;
    description.planes = 1;
    description.bitsPerPixel = artwork.sourceBitsPerPixel;
    return description;
}

BitmapDescription StickerDescriptionOf(const Bitmap32& artwork)
{
    BitmapDescription description = DescriptionOf(artwork);
    // The artwork passed in is the untinted one, so its file layout is replaced by the values
    // RecolourBitmap sets on the tinted copy.
    description.bytesPerRow = artwork.width * 4;
    description.bitsPerPixel = 32;
    return description;
}

OverlaySize DefaultOverlaySize(uint32_t leftConfirmedRadius, const Bitmap32& artwork, DefaultWidth rule)
{
    const uint32_t diameter = 2u * leftConfirmedRadius;
    OverlaySize size;
    size.width = rule == DefaultWidth::wheelDiameter ? diameter : static_cast<uint32_t>(diameter / 3.0);
    // Multiplying before dividing keeps the fraction: radius 100 and artwork of 400 x 100 give 200
    // x 50, or 66 x 16 for a third. The artwork's width must not be zero.
    size.height = static_cast<uint32_t>(artwork.height) * size.width / static_cast<uint32_t>(artwork.width);
    return size;
}

}  // namespace korvane
