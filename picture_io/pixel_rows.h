// Rows of the decoder's other colour layouts turned into the working
// picture's 24-bit blue-green-red: alpha laid over white, 16-bit channels
// reduced to their high byte.
#pragma once

#include <cstdint>

namespace korvane {

// One channel of colour c with opacity a, both 0 to 255, over white,
// rounded to the nearest value.
constexpr uint8_t OverWhite(uint32_t c, uint32_t a)
{
    return static_cast<uint8_t>((c * a + 255 * (255 - a) + 127) / 255);
}

// Blue, green, red, alpha bytes.
void BgraRowOverWhite(const uint8_t* bgra, uint8_t* bgr, int width);

// Red, green, blue bytes.
void RgbRowToBgr(const uint8_t* rgb, uint8_t* bgr, int width);

// Red, green, blue, alpha bytes.
void RgbaRowOverWhite(const uint8_t* rgba, uint8_t* bgr, int width);

// Red, green, blue 16-bit values.
void Rgb16RowToBgr(const uint16_t* rgb, uint8_t* bgr, int width);

// Red, green, blue, alpha 16-bit values: reduced to 8 bits, then over white.
void Rgba16RowOverWhite(const uint16_t* rgba, uint8_t* bgr, int width);

}  // namespace korvane
