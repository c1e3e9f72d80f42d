// A small drawing surface: every pixel is the mean of a grid of samples of
// a scene function, which gives smooth edges to purely geometric shapes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pictures {

// Colour with coverage, channels 0..255, not premultiplied.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 255;
};

// Rows top row first, upright as the picture is meant to be seen.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
    Rgba& at(int column, int row) { return pixels[static_cast<size_t>(row) * width + column]; }
    const Rgba& at(int column, int row) const { return pixels[static_cast<size_t>(row) * width + column]; }
};

// scene(x, y) with x to the right and y downward in pixel units, (0, 0) the
// top-left corner of the top-left pixel.
using Scene = std::function<Rgba(double x, double y)>;

// Each pixel averages samples x samples points of the scene.
Canvas Render(int width, int height, const Scene& scene, int samples);

// Files are written through FreeImage. The BMPs are stored upside down: the
// canvas's top row is the file's first stored row, so a viewer shows the
// picture turned over and the compositing, which lays every image upside
// down, shows it upright.
std::vector<uint8_t> EncodeUpsideDownBmp24(const Canvas& canvas);
std::vector<uint8_t> EncodeUpsideDownGreyBmp8(const Canvas& canvas);
std::vector<uint8_t> EncodePng(const Canvas& canvas);

}  // namespace pictures
