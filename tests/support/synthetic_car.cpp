// Layers are painted back to front per pixel; every number comes from the
// options, so one option set always gives the same bytes.
#include "tests/support/synthetic_car.h"

#include <algorithm>
#include <cmath>

namespace korvane::fixtures {
namespace {

using Colour = std::array<uint8_t, 3>;  // blue, green, red

// Clamping comes before the narrowing, so a level of 300 gives 255 and not the 44 a bare cast
// would wrap to.
Colour Grey(int level)
{
    const auto v = static_cast<uint8_t>(std::clamp(level, 0, 255));
    return {v, v, v};
}

// A small generator of our own, so the pictures do not depend on how a
// standard library implements its distributions.
class Noise {
public:
    // Multiplying by an odd number modulo 2^32 keeps different seeds at different states, and the
    // added constant gives seed 0 a state other than 0.
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    // The state moves on by a fixed odd step, so it takes all 2^32 values before it repeats; the
    // rest scrambles a copy of it. Unsigned wrap-around is part of the method.
    uint32_t Next()
    {
        state_ += 0x6d2b79f5u;
        uint32_t z = state_;
        z = (z ^ (z >> 15)) * (z | 1u);
        z ^= z + (z ^ (z >> 7)) * (z | 61u);
        return z ^ (z >> 14);
    }
    // Both ends are included, and high must not be below low. For -2 to 2 the remainder is taken
    // by 5, so a remainder of 4 gives 2.
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1)); }

private:
    uint32_t state_;
};

// Pixel positions with y counted up from the bottom row, so roofY is larger than beltY and beltY
// larger than groundY.
struct CarShape {
    int groundY = 0;
    int bodyLeft = 0;
    int bodyRight = 0;
    int bodyBottom = 0;
    int beltY = 0;
    int roofY = 0;
    int cabinLeft = 0;
    int cabinRight = 0;
    std::array<SyntheticWheel, 2> wheels{};
};

// Sizes hang on the tyre radius. The default 1000 x 666 gives tyre 58, ground 79, wheel centres
// (220, 137) and (780, 137), body 122 to 890 across and 102 to 212 up, and roof 299. Both wheels
// are placed even when one is not drawn, so the body keeps its shape.
CarShape ShapeFor(const SyntheticCarOptions& o)
{
    CarShape s;
    const int w = o.width;
    const int tyre = static_cast<int>(o.tyreShare * w);
    s.groundY = static_cast<int>(0.12 * o.height);
    // One tyre radius above the ground, so the tyre just touches the road.
    const int wheelY = s.groundY + tyre;
    for (int k = 0; k < 2; ++k) {
        SyntheticWheel& wheel = s.wheels[k];
        wheel.x = static_cast<int>((k == 0 ? o.leftAt : o.rightAt) * w);
        wheel.y = wheelY;
        wheel.tyreRadius = tyre;
        wheel.rimRadius = static_cast<int>(o.rimShare * tyre);
        wheel.archRadius = tyre + tyre / 6;
    }
    // Tenths of the tyre, multiplied before dividing to keep the precision in integers: 17 * 58 /
    // 10 is 98.
    s.bodyLeft = s.wheels[0].x - 17 * tyre / 10;
    s.bodyRight = s.wheels[1].x + 19 * tyre / 10;
    s.bodyBottom = s.groundY + 4 * tyre / 10;
    s.beltY = wheelY + 13 * tyre / 10;
    s.roofY = s.beltY + 15 * tyre / 10;
    // The cabin is set by the width alone and does not move with the wheels as the body does.
    s.cabinLeft = static_cast<int>(0.34 * w);
    s.cabinRight = static_cast<int>(0.70 * w);
    return s;
}

double Distance(int x, int y, int cx, int cy)
{
    return std::hypot(static_cast<double>(x - cx), static_cast<double>(y - cy));
}

// The rim with its spokes and hub, or nothing outside the rim.
bool RimColour(const SyntheticWheel& wheel, int spokes, int x, int y, Colour& colour)
{
    const double d = Distance(x, y, wheel.x, wheel.y);
    // The colour is left as it was, so the tyre already painted there stays.
    if (d > wheel.rimRadius)
        return false;
    if (d < 0.2 * wheel.rimRadius) {
        colour = Grey(150);
        return true;
    }
    // A spoke count of 0 or less gives a plain disc around the hub, and also keeps the division
    // below away from zero.
    if (d > 0.85 * wheel.rimRadius || spokes <= 0) {
        colour = Grey(185);
        return true;
    }
    const double pi = 3.14159265358979;
    const double step = 2.0 * pi / spokes;
    // Adding pi moves the angle from -pi..pi to 0..2 pi; fmod would return negative remainders for
    // the lower half otherwise.
    const double angle = std::atan2(static_cast<double>(y - wheel.y), static_cast<double>(x - wheel.x)) + pi;
    const double fromSpoke = std::fabs(std::fmod(angle, step) - step / 2.0);
    // fromSpoke is 0 in the middle of a gap and step / 2 on a spoke's centre line. With 5 spokes
    // the step is 72 degrees and the limit about 23, so a spoke is about 26 degrees wide.
    colour = fromSpoke > step * 0.32 ? Grey(200) : Grey(55);
    return true;
}

// Later layers overwrite earlier ones: background, shadow, body and cabin, glass, then arch, tyre
// and rim. Changing the order hides parts.
Colour CarPixel(const SyntheticCarOptions& o, const CarShape& s, int x, int y)
{
    // Sky brightening towards the horizon, road below it.
    Colour colour = y < s.groundY ? Grey(105) : Colour{235, 215, 200};
    if (y >= s.groundY)
        colour[0] = static_cast<uint8_t>(std::clamp(240 - (y - s.groundY) * 40 / std::max(1, o.height), 0, 255));

    if (o.shadow && y < s.groundY && y > s.groundY / 3) {
        const double cx = (s.bodyLeft + s.bodyRight) / 2.0;
        const double half = (s.bodyRight - s.bodyLeft) / 2.0;
        if (std::fabs(x - cx) < half)
            colour = Grey(60);
    }

    const bool inBody = x >= s.bodyLeft && x <= s.bodyRight && y >= s.bodyBottom && y <= s.beltY;
    // The cabin sides lean in 6 pixels for 10 rows: at the default roof, 87 rows above the belt,
    // the inset is 52. It is negative below the belt, where inCabin is false anyway.
    const int cabinInset = (y - s.beltY) * 6 / 10;
    const bool inCabin = y > s.beltY && y <= s.roofY && x >= s.cabinLeft + cabinInset && x <= s.cabinRight - cabinInset;
    if (inBody || inCabin)
        colour = o.bodyColour;
    if (inCabin && y < s.roofY - 8 && x > s.cabinLeft + cabinInset + 10 && x < s.cabinRight - cabinInset - 10)
        colour = Colour{120, 100, 90};

    const std::array<bool, 2> drawn{o.leftWheel, o.rightWheel};
    for (int k = 0; k < 2; ++k) {
        const SyntheticWheel& wheel = s.wheels[k];
        if (!drawn[k])
            continue;
        const double d = Distance(x, y, wheel.x, wheel.y);
        // The height limit stops the dark arch from spilling into the gap between body and road.
        if (d <= wheel.archRadius && y >= s.bodyBottom - 1)
            colour = Grey(18);
        if (d <= wheel.tyreRadius)
            colour = Grey(35);
        RimColour(wheel, o.spokes, x, y, colour);
    }
    return colour;
}

// Sums are read from a copy, so pixels already blurred do not feed their neighbours. The outermost
// pixels keep their values, and a picture under 3 pixels in either direction is unchanged.
void BoxBlur(SyntheticPicture& picture)
{
    const int w = picture.width;
    const int h = picture.height;
    const std::vector<uint8_t> from = picture.pixels;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += from[(static_cast<size_t>(y + dy) * w + x + dx) * 3 + c];
                picture.pixels[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint8_t>(sum / 9);
            }
        }
    }
}

// Channels get separate values, drawn in byte order, so the result depends on the seed and the
// picture's size. Clamping keeps dark and bright bytes from wrapping.
void AddNoise(SyntheticPicture& picture, int amplitude, uint32_t seed)
{
    Noise noise(seed);
    for (uint8_t& byte : picture.pixels)
        byte = static_cast<uint8_t>(std::clamp(byte + noise.Between(-amplitude, amplitude), 0, 255));
}

SyntheticPicture Blank(int width, int height)
{
    SyntheticPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(width) * height * 3, 0);
    return picture;
}

}  // namespace

SyntheticPicture MakeSyntheticCar(const SyntheticCarOptions& options)
{
    SyntheticPicture picture = Blank(options.width, options.height);
    const CarShape shape = ShapeFor(options);
    for (int y = 0; y < options.height; ++y) {
        for (int x = 0; x < options.width; ++x) {
            const Colour colour = CarPixel(options, shape, x, y);
            const size_t at = (static_cast<size_t>(y) * options.width + x) * 3;
            std::copy(colour.begin(), colour.end(), picture.pixels.begin() + at);
        }
    }
    // Blur runs before noise, as blurring afterwards would average the grain away.
    for (int pass = 0; pass < options.blurPasses; ++pass)
        BoxBlur(picture);
    if (options.noise > 0)
        AddNoise(picture, options.noise, options.seed);
    // Only drawn wheels are listed, so the list is what a finder should report; with the left one
    // off, the right one is at index 0.
    if (options.leftWheel)
        picture.wheels.push_back(shape.wheels[0]);
    if (options.rightWheel)
        picture.wheels.push_back(shape.wheels[1]);
    return picture;
}

SyntheticPicture UniformPicture(int width, int height, std::array<uint8_t, 3> colour)
{
    SyntheticPicture picture = Blank(width, height);
    for (size_t i = 0; i < picture.pixels.size(); i += 3)
        std::copy(colour.begin(), colour.end(), picture.pixels.begin() + i);
    return picture;
}

SyntheticPicture NoisePicture(int width, int height, uint32_t seed)
{
    SyntheticPicture picture = Blank(width, height);
    Noise noise(seed);
    for (uint8_t& byte : picture.pixels)
        byte = static_cast<uint8_t>(noise.Next() & 0xff);
    return picture;
}

// The discs are painted over the noise and are not entered in wheels, which stays empty.
SyntheticPicture WorstCasePicture(int width, int height, uint32_t seed)
{
    SyntheticPicture picture = NoisePicture(width, height, seed);
    const double centres[3][2] = {{0.2, 0.15}, {0.45, 0.4}, {0.65, 0.15}};
    const double radius = 0.016 * width;
    for (const auto& centre : centres) {
        const double cx = centre[0] * width;
        const double cy = centre[1] * height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double d = Distance(x, y, static_cast<int>(cx), static_cast<int>(cy));
                // For a width of 1000 the radius is 16: the level is 240 up to 13 pixels from the
                // centre, falls to 20 at 19, and stays 20 up to 22. Noise remains beyond that.
                if (d > radius + 6)
                    continue;
                // A soft rim keeps the gradients pointing at the centre.
                const double level = std::clamp(240.0 - (d - radius + 3) * 220.0 / 6.0, 20.0, 240.0);
                uint8_t* pixel = picture.pixels.data() + (static_cast<size_t>(y) * width + x) * 3;
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uint8_t>(level);
            }
        }
    }
    return picture;
}

}  // namespace korvane::fixtures
