/*
 * Samples a scene into a canvas of floating-point pixels and encodes canvases as BMP or PNG bytes
 * in memory. The encoders copy the pixels into a FreeImage bitmap, where Channel makes the only
 * conversion to bytes, and pass it to SaveToBytes, which also releases it. Row order is chosen
 * during that copy.
 */
#include "tools/pictures/canvas.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

// Rounds before limiting, so an overbright 281 is stored as 255 instead of wrapping round to 25.
uint8_t Channel(double value)
{
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Takes over the bitmap and unloads it whether or not saving worked, so callers must not use it
// afterwards. A failed save gives an empty vector.
std::vector<uint8_t> SaveToBytes(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format)
{
    std::vector<uint8_t> bytes;
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (FreeImage_SaveToMemory(format, bitmap, memory, 0)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        // The data pointer refers to memory owned by the stream, so the bytes are copied before
        // the stream is closed.
        bytes.assign(data, data + size);
    }
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return bytes;
}

// FreeImage's scanline 0 is the file's first stored row.
FIBITMAP* TrueColour(const Canvas& canvas, int bitsPerPixel, bool firstRowOnTop)
{
    FIBITMAP* bitmap = FreeImage_Allocate(canvas.width, canvas.height, bitsPerPixel);
    const int bytes = bitsPerPixel / 8;
    for (int row = 0; row < canvas.height; ++row) {
        // FreeImage counts scanlines from the bottom of the picture. For an upright picture 146
        // rows high, canvas row 0 therefore goes to scanline 145; otherwise it goes to scanline 0
        // and the picture is turned over.
        BYTE* line = FreeImage_GetScanLine(bitmap, firstRowOnTop ? canvas.height - 1 - row : row);
        for (int column = 0; column < canvas.width; ++column) {
            const Rgba& pixel = canvas.at(column, row);
            line[column * bytes + FI_RGBA_BLUE] = Channel(pixel.blue);
            line[column * bytes + FI_RGBA_GREEN] = Channel(pixel.green);
            line[column * bytes + FI_RGBA_RED] = Channel(pixel.red);
            if (bytes == 4)
                line[column * bytes + FI_RGBA_ALPHA] = Channel(pixel.alpha);
        }
    }
    return bitmap;
}

}  // namespace

Canvas Render(int width, int height, const Scene& scene, int samples)
{
    Canvas canvas(width, height);
    const double step = 1.0 / samples;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Premultiplied sums, so that uncovered samples do not tint edges.
            double red = 0, green = 0, blue = 0, alpha = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit in the middle of their grid cells: with 4 per side the offsets
                    // are 0.125, 0.375, 0.625 and 0.875, so none falls on a pixel's border.
                    const Rgba colour = scene(column + (sx + 0.5) * step, row + (sy + 0.5) * step);
                    const double weight = colour.alpha / 255;
                    red += colour.red * weight;
                    green += colour.green * weight;
                    blue += colour.blue * weight;
                    alpha += weight;
                }
            }
            Rgba& pixel = canvas.at(column, row);
            pixel.alpha = 255 * alpha / (samples * samples);
            // Dividing by the summed weight undoes the premultiplication. If 4 of 16 samples are
            // opaque with red 200, red is 800 / 4 = 200 and alpha 63.75. A pixel with no coverage
            // keeps its zero colour, which avoids 0 / 0.
            if (alpha > 0) {
                pixel.red = red / alpha;
                pixel.green = green / alpha;
                pixel.blue = blue / alpha;
            }
        }
    }
    return canvas;
}

std::vector<uint8_t> EncodeUpsideDownBmp24(const Canvas& canvas)
{
    return SaveToBytes(TrueColour(canvas, 24, false), FIF_BMP);
}

std::vector<uint8_t> EncodeUpsideDownGreyBmp8(const Canvas& canvas)
{
    FIBITMAP* bitmap = FreeImage_Allocate(canvas.width, canvas.height, 8);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    // The palette maps each index to the same grey level, so the pixel bytes written below are the
    // brightness itself.
    for (int i = 0; i < 256; ++i) {
        palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = static_cast<BYTE>(i);
        palette[i].rgbReserved = 0;
    }
    for (int row = 0; row < canvas.height; ++row) {
        BYTE* line = FreeImage_GetScanLine(bitmap, row);
        for (int column = 0; column < canvas.width; ++column) {
            const Rgba& pixel = canvas.at(column, row);
            // The weights add up to 1, so white stays 255. Paint of 36, 36, 40 gives 36.456 and is
            // stored as 36. Alpha is not looked at.
            line[column] = Channel(0.299 * pixel.red + 0.587 * pixel.green + 0.114 * pixel.blue);
        }
    }
    return SaveToBytes(bitmap, FIF_BMP);
}

std::vector<uint8_t> EncodePng(const Canvas& canvas)
{
    return SaveToBytes(TrueColour(canvas, 32, true), FIF_PNG);
}

}  // namespace pictures
