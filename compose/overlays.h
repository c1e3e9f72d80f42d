// The three accessories laid over the body: the sticker in its colour, the
// fuel-flap cover and the antenna. Each is resampled to its drawn size and
// composed at its position under its own transparency rule.
#pragma once

#include "compose/picture.h"
#include "core/edit_state.h"
#include "picture_io/bitmap_file.h"

#include <cstdint>

namespace korvane {

// Where and how large a layer is drawn; the position is the bottom-left
// corner of the drawn box.
struct OverlayParams {
    Point pos;
    OverlaySize size;
    bool mirrored = false;
};

struct StickerParams {
    OverlayParams placement;
    int colour = colourBlack;  // a StickerColour code
};

void ComposeSticker(Picture& picture, const StickerParams& sticker, const Bitmap32& artwork);
void ComposeFuelFlap(Picture& picture, const OverlayParams& flap, const Bitmap32& artwork);
void ComposeAntenna(Picture& picture, const OverlayParams& antenna, const Bitmap32& artwork);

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
