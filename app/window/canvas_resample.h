// The canvas stretch, computed as the toolkit's high-quality rescale does
// (area averaging when both sides shrink, B-spline bicubic otherwise), to
// the same bytes, but straight from a working picture and with its rows
// shared among the cores: the toolkit's own takes 14 ms on one core for a
// photo drawn on a 1920 x 1080 screen, and a drag redraws it every frame.
#pragma once

#include "core/desktop.h"

#include <cstdint>

// Writes picture.where.width x picture.where.height RGB pixels, top row
// first, into rgb. Both sizes are at least 1.
void ResampleForCanvas(const korvane::CanvasPicture& picture, uint8_t* rgb);
