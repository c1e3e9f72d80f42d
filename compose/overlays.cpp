#include "compose/overlays.h"

#include "compose/compose_overlay.h"
#include "compose/recolour.h"
#include "picture_io/bitmap_file.h"
#include "picture_io/overlay_image.h"

#include <optional>

namespace korvane {
namespace {

enum class DefaultWidth { wheelDiameter, thirdOfWheelDiameter };

BitmapDescription DescriptionOf(const Bitmap32& bitmap)
{
    BitmapDescription description;
    description.width = bitmap.width;
    description.height = bitmap.height;
    description.bytesPerRow = bitmap.sourceBytesPerRow;
    description.planes = 1;
    description.bitsPerPixel = bitmap.sourceBitsPerPixel;
    return description;
}

// The height follows the width by the bitmap's aspect, in unsigned 32-bit
// arithmetic as the size commands compute it.
OverlaySize DefaultSize(const EditState& state, const Bitmap32& bitmap, DefaultWidth rule)
{
    const uint32_t diameter = 2u * state.savedWheelRadius[0];
    OverlaySize size;
    size.width = rule == DefaultWidth::wheelDiameter ? diameter : static_cast<uint32_t>(diameter / 3.0);
    size.height = static_cast<uint32_t>(bitmap.height) * size.width / static_cast<uint32_t>(bitmap.width);
    return size;
}

void DrawOverlay(EditState& state, OverlayFields fields, const Bitmap32& bitmap, DefaultWidth defaultWidth,
                 OverlayRule rule)
{
    fields.bitmap = DescriptionOf(bitmap);
    if (fields.adjusted == 0)
        fields.size = DefaultSize(state, bitmap, defaultWidth);
    const std::optional<OverlayImage> image = ResampleToOverlay(bitmap, fields.size.width, fields.size.height);
    if (image)
        ComposeOverlay(state, *image, fields.pos, fields.mirrored != 0, rule);
}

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

// Exact black takes the sticker's colour. For white the white background
// first turns light grey, which white mode then leaves out.
Bitmap32 TintSticker(const Bitmap32& bitmap, int stickerColour)
{
    if (stickerColour == colourWhite)
        return RecolourBitmap(RecolourBitmap(bitmap, white, lightGrey), black, white);
    return RecolourBitmap(bitmap, black, TintOf(stickerColour));
}

}  // namespace

void DrawSticker(EditState& state, const std::string& file)
{
    const std::optional<Bitmap32> bitmap = DecodeBitmapFile(file);
    if (!bitmap)
        return;
    const Bitmap32 tinted = TintSticker(*bitmap, state.stickerColour);
    const OverlayRule rule = state.stickerColour == colourWhite ? stickerWhiteRule : stickerRule;
    DrawOverlay(state, StickerFields(state), tinted, DefaultWidth::wheelDiameter, rule);
}

void DrawFuelFlap(EditState& state, const std::string& file)
{
    if (const std::optional<Bitmap32> bitmap = DecodeBitmapFile(file))
        DrawOverlay(state, FlapFields(state), *bitmap, DefaultWidth::thirdOfWheelDiameter, flapRule);
}

void DrawAntenna(EditState& state, const std::string& file)
{
    if (const std::optional<Bitmap32> bitmap = DecodeBitmapFile(file))
        DrawOverlay(state, AntennaFields(state), *bitmap, DefaultWidth::thirdOfWheelDiameter, antennaRule);
}

}  // namespace korvane
