// Deterministic side views of a car for the tests: sky, road, a body with
// wheel arches, and up to two wheels (dark tyre, light spoked rim, hub), in
// the working layout (24-bit blue-green-red, bottom row first, no padding).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvane::fixtures {

// A wheel circle in picture coordinates (y from the bottom row).
struct SyntheticWheel {
    int x = 0;
    int y = 0;
    int tyreRadius = 0;
    int rimRadius = 0;
    int archRadius = 0;  // the dark wheel arch cut into the body around the tyre
};

struct SyntheticCarOptions {
    int width = 1000;
    int height = 666;
    bool leftWheel = true;
    bool rightWheel = true;
    // Wheel centres as fractions of the width and the tyre radius as a
    // fraction of the width; the rim is rimShare of the tyre.
    double leftAt = 0.22;
    double rightAt = 0.78;
    double tyreShare = 0.058;
    double rimShare = 0.66;
    int spokes = 5;
    std::array<uint8_t, 3> bodyColour{40, 40, 170};  // blue, green, red
    bool shadow = true;
    int noise = 0;       // amplitude of uniform noise added to every channel
    int blurPasses = 1;  // 3 x 3 box blurs applied at the end (a lens is never sharp)
    uint32_t seed = 1;
};

struct SyntheticPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    std::vector<SyntheticWheel> wheels;  // left to right, as drawn
};

SyntheticPicture MakeSyntheticCar(const SyntheticCarOptions& options);

// One colour everywhere.
SyntheticPicture UniformPicture(int width, int height, std::array<uint8_t, 3> colour);

// Independent uniform noise in every channel, from a fixed seed.
SyntheticPicture NoisePicture(int width, int height, uint32_t seed);

// The finder's slowest picture: noise that gives hundreds of thousands of
// edge pixels at the smallest sigma, and three small soft discs, none level
// with another far enough to pair, that give three candidates at every
// sigma and are too small for any radius. All seven candidate passes and all
// four radius passes run. The size should be about 1000 x 1000.
SyntheticPicture WorstCasePicture(int width, int height, uint32_t seed);

}  // namespace korvane::fixtures
