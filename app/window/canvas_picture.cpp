/*
 * Converts by plain copying when the drawn size equals the picture's, and otherwise hands the work
 * to the resampler, which writes straight into the new image's buffer.
 */
#include "app/window/canvas_picture.h"

#include "app/window/canvas_resample.h"

#include <cstddef>

wxImage PictureImage(const korvane::CanvasPicture& picture)
{
    // The buffer is left uncleared because the loops below write every byte of it.
    wxImage image(picture.width, picture.height, false);
    unsigned char* rgb = image.GetData();
    const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
    for (int row = 0; row < picture.height; ++row) {
        // Picture rows count from the bottom; image rows from the top.
        const uint8_t* bgr = picture.pixels + static_cast<size_t>(picture.height - 1 - row) * rowBytes;
        unsigned char* out = rgb + static_cast<size_t>(row) * rowBytes;
        for (size_t x = 0; x < rowBytes; x += 3) {
            out[x] = bgr[x + 2];
            out[x + 1] = bgr[x + 1];
            out[x + 2] = bgr[x];
        }
    }
    return image;
}

wxImage StretchedPicture(const korvane::CanvasPicture& picture)
{
    if (picture.where.width == picture.width && picture.where.height == picture.height)
        return PictureImage(picture);
    // The resampler needs sides of at least 1; the invalid image returned here is what a caller
    // tests with IsOk.
    if (picture.where.width <= 0 || picture.where.height <= 0 || picture.width <= 0 || picture.height <= 0)
        return wxImage();
    wxImage image(picture.where.width, picture.where.height, false);
    ResampleForCanvas(picture, image.GetData());
    return image;
}
