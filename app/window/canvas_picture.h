// Turning a working picture (24-bit blue-green-red, bottom row first) into
// what the canvas draws: an image the toolkit knows, smoothly stretched.
#pragma once

#include "core/desktop.h"

#include <wx/image.h>

// The picture as an RGB image, top row first.
wxImage PictureImage(const korvane::CanvasPicture& picture);

// The picture stretched to its canvas rectangle: area-averaged when it
// shrinks, bicubic when it grows.
wxImage StretchedPicture(const korvane::CanvasPicture& picture);
