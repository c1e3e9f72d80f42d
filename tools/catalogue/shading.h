// Light and materials shared by the catalogue drawings: one light from the
// upper left in front, so every item of the catalogue is lit the same way.
#pragma once

#include "tools/catalogue/raster.h"

namespace korvane::catalogue {

constexpr double pi = 3.14159265358979323846;

// x to the right, y upward, z toward the viewer.
struct Normal {
    double x = 0;
    double y = 0;
    double z = 1;
};

// A surface tilted by (tiltX, tiltY) from facing the viewer (each about -1..1).
Normal Tilted(double tiltX, double tiltY);

enum class Finish { painted, satin, polished, chrome };

struct Material {
    Colour base;
    Finish finish = Finish::painted;
};

Colour Shade(const Material& material, const Normal& normal);

double Clamp01(double value);
double SmoothStep(double edge0, double edge1, double value);
// Angle difference folded into (-pi, pi].
double WrapAngle(double angle);

// A cheap reproducible noise in 0..1 from integer cell coordinates, for
// brushed and woven textures.
double HashNoise(int x, int y, int seed);

}  // namespace korvane::catalogue
