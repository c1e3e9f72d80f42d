// The three accessories laid over the body: the sticker in its colour, the
// fuel-flap cover and the antenna. Each is composed at its position, from
// its artwork already stretched to its drawn size, under its own
// transparency rule.
#pragma once

#include "compose/picture.h"
#include "core/edit_state.h"
#include "picture_io/bitmap_file.h"
#include "picture_io/overlay_image.h"

#include <cstdint>

namespace korvane {

// Where a layer is drawn: the bottom-left corner of its box, which is as
// large as its image.
struct OverlayParams {
    Point pos;
    bool mirrored = false;
};

struct StickerParams {
    OverlayParams placement;
    int colour = colourBlack;  // a StickerColour code
};

// The sticker image is its artwork tinted by its colour, then stretched.
void ComposeSticker(Picture& picture, const StickerParams& sticker, const OverlayImage& image);
void ComposeFuelFlap(Picture& picture, const OverlayParams& flap, const OverlayImage& image);
void ComposeAntenna(Picture& picture, const OverlayParams& antenna, const OverlayImage& image);

// The sticker's artwork with exact black in its colour; for white the white
// background first turns light grey, which white mode then leaves out.
Bitmap32 TintSticker(const Bitmap32& artwork, int stickerColour);

// What a layer records of its artwork after a render; the sticker records
// its tinted copy, which is 32 bits a pixel whatever the file was.
BitmapDescription DescriptionOf(const Bitmap32& artwork);
BitmapDescription StickerDescriptionOf(const Bitmap32& artwork);

// The drawn size while a layer is not adjusted: a width from the left
// wheel's confirmed radius, the height following the artwork's aspect in
// unsigned 32-bit arithmetic as the size commands compute it.
enum class DefaultWidth { wheelDiameter, thirdOfWheelDiameter };
OverlaySize DefaultOverlaySize(uint32_t leftConfirmedRadius, const Bitmap32& artwork, DefaultWidth rule);

}  // namespace korvane
