/*
 * Computes the colour of a surface from its material and the direction it faces. `Shade` brings
 * the normal to unit length, measures how far it faces the light and the half-way direction, and
 * adds a white highlight to the lit base colour; chrome takes a made-up sky and ground instead of
 * diffuse light. Results may exceed 255, so the caller has to limit them.
 */
#include "tools/catalogue/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvane::catalogue {
namespace {

// Its length is close to 1, which `Shade` relies on when it takes the dot product as a cosine.
constexpr Normal lightDirection{-0.48, 0.56, 0.675};

double Dot(const Normal& a, const Normal& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The length must not be zero; `Tilted` ensures this with z = 1.
Normal Normalised(const Normal& n)
{
    const double length = std::sqrt(Dot(n, n));
    return {n.x / length, n.y / length, n.z / length};
}

// What a mirror-like surface reflects: a bright sky above a dark ground,
// with a sharp horizon, the look people read as chrome.
Colour Environment(double upward)
{
    const Colour skyHigh{238, 244, 252};
    const Colour skyLow{150, 172, 198};
    const Colour groundNear{70, 62, 56};
    const Colour groundFar{24, 22, 22};
    // The root makes the sky brighten fastest near the horizon: at 0.25 it is already half-way,
    // (194, 208, 225). `max` keeps negative values out of the root.
    const Colour sky = Mix(skyLow, skyHigh, std::sqrt(std::max(0.0, upward)));
    const Colour ground = Mix(groundNear, groundFar, std::sqrt(std::max(0.0, -upward)));
    return Mix(ground, sky, SmoothStep(-0.22, 0.12, upward));
}

}  // namespace

// A tilt of 1 along one axis leans the surface 45 degrees.
Normal Tilted(double tiltX, double tiltY) { return Normalised({tiltX, tiltY, 1.0}); }

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// With `edge0` above `edge1` the curve falls instead of rising. Equal edges would divide by zero.
double SmoothStep(double edge0, double edge1, double value)
{
    const double t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Turns by whole circles, so it suits angles only a few turns away. Exactly -pi becomes pi.
double WrapAngle(double angle)
{
    while (angle > pi)
        angle -= 2 * pi;
    while (angle <= -pi)
        angle += 2 * pi;
    return angle;
}

double HashNoise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates and overflow still give
    // repeatable values.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffu) / 65535.0;
}

Colour Shade(const Material& material, const Normal& normal)
{
    const Normal n = Normalised(normal);
    const double diffuse = std::max(0.0, Dot(n, lightDirection));
    // Half-way vector between the light and the viewer (0, 0, 1).
    const Normal half = Normalised({lightDirection.x, lightDirection.y, lightDirection.z + 1});
    // A higher power of this gives a smaller, sharper highlight, from 12 for satin to 60 for
    // chrome.
    const double facing = std::max(0.0, Dot(n, half));
    switch (material.finish) {
    case Finish::painted:
        return Add(Scale(material.base, 0.42 + 0.62 * diffuse), Scale({255, 255, 255}, 0.10 * std::pow(facing, 24)));
    case Finish::satin:
        return Add(Scale(material.base, 0.38 + 0.66 * diffuse), Scale({255, 255, 255}, 0.28 * std::pow(facing, 12)));
    case Finish::polished:
        return Add(Scale(material.base, 0.30 + 0.70 * diffuse), Scale({255, 255, 255}, 0.55 * std::pow(facing, 40)));
    case Finish::chrome: {
        // The reflected view ray's upward part: 2 (n . v) n_y - v_y with v = (0, 0, 1).
        const double upward = 2 * n.z * n.y;
        // Leaning up by 45 degrees gives 1, straight into the sky. The clamp absorbs rounding.
        const Colour mirror = Environment(std::clamp(upward, -1.0, 1.0));
        return Add(Mix(mirror, material.base, 0.18), Scale({255, 255, 255}, 0.6 * std::pow(facing, 60)));
    }
    }
    return material.base;
}

}  // namespace korvane::catalogue
