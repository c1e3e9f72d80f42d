// Stickers: designs in exact black on white. Only exact black takes the
// chosen colour and the white stays see-through, so a sticker is nothing
// but ink coverage; its anti-aliased edge is the grey in between.
#pragma once

#include "tools/catalogue/raster.h"

namespace korvane::catalogue {

// Whether a point of the upright design is inked.
using InkTest = bool (*)(double x, double y);

Design StickerDesign(InkTest ink);

bool FlamesInk(double x, double y);     // 400 x 140
bool CheckerInk(double x, double y);    // 400 x 100
bool LightningInk(double x, double y);  // 400 x 120
bool StripesInk(double x, double y);    // 400 x 80
bool SpeedInk(double x, double y);      // 400 x 120
bool TribalInk(double x, double y);     // 400 x 140
bool StarsInk(double x, double y);      // 400 x 120
bool NumberInk(double x, double y);     // 240 x 240

}  // namespace korvane::catalogue
