// Drawing catalogue pictures from functions: a design says what colour each
// point has, the rasteriser averages a fixed grid of points per pixel (so
// edges are anti-aliased and the result is the same on every machine), and
// the encoder stores the picture the way the compositing expects it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace korvane::catalogue {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

Colour Mix(const Colour& a, const Colour& b, double t);
Colour Scale(const Colour& c, double factor);
Colour Add(const Colour& a, const Colour& b);

// What a design shows at one point. An opening is a hole in a rim: the
// brake disc shows through it, so it must end up exact black.
struct Sample {
    Colour colour;
    bool opening = false;
};

// x to the right and y downward, in pixels of the finished picture, the
// picture standing upright as it should appear on the car.
using Design = std::function<Sample(double x, double y)>;

// Rows top row first as the design stands upright, 3 bytes a pixel
// (red, green, blue).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// A pixel that is entirely opening becomes exact black; a pixel that is
// partly covered keeps its average but every channel at least `darkest`, so
// exact black means "opening" and nothing else.
Picture Rasterise(int width, int height, const Design& design, int darkest = 0);

// A 24-bit BMP file in which the picture is stored upside down: layers are
// drawn with the first row a viewer sees on the lowest row of the car, so a
// picture stored this way lands upright.
std::vector<uint8_t> EncodeUpsideDownBmp(const Picture& picture);

}  // namespace korvane::catalogue
