/*
 * Each function converts one row, pixel by pixel, into 3 bytes a pixel, so the target must hold
 * width * 3 bytes; a width of zero writes nothing.
 */
#include "picture_io/pixel_rows.h"

namespace korvane {

void BgraRowOverWhite(const uint8_t* bgra, uint8_t* bgr, int width)
{
    for (int x = 0; x < width; ++x, bgra += 4, bgr += 3)
        for (int channel = 0; channel < 3; ++channel)
            bgr[channel] = OverWhite(bgra[channel], bgra[3]);
}

void RgbRowToBgr(const uint8_t* rgb, uint8_t* bgr, int width)
{
    // The index 2 - channel swaps the outer channels: blue comes from byte 2, red from byte 0.
    for (int x = 0; x < width; ++x, rgb += 3, bgr += 3)
        for (int channel = 0; channel < 3; ++channel)
            bgr[channel] = rgb[2 - channel];
}

void RgbaRowOverWhite(const uint8_t* rgba, uint8_t* bgr, int width)
{
    for (int x = 0; x < width; ++x, rgba += 4, bgr += 3)
        for (int channel = 0; channel < 3; ++channel)
            bgr[channel] = OverWhite(rgba[2 - channel], rgba[3]);
}

void Rgb16RowToBgr(const uint16_t* rgb, uint8_t* bgr, int width)
{
    for (int x = 0; x < width; ++x, rgb += 3, bgr += 3)
        for (int channel = 0; channel < 3; ++channel)
            bgr[channel] = static_cast<uint8_t>(rgb[2 - channel] >> 8);
}

void Rgba16RowOverWhite(const uint16_t* rgba, uint8_t* bgr, int width)
{
    // Colour and alpha both drop to 8 bits before blending: black with alpha 0x80FF blends as 0
    // with 128 and gives 127.
    for (int x = 0; x < width; ++x, rgba += 4, bgr += 3)
        for (int channel = 0; channel < 3; ++channel)
            bgr[channel] = OverWhite(rgba[2 - channel] >> 8, rgba[3] >> 8);
}

}  // namespace korvane
