// Rim faces: square pictures of the rim with its spokes filling the
// inscribed circle (the circle is the rim's edge; the tyre stays from the
// photo). Between the spokes the picture is exact black, which is where the
// brake disc shows; nothing else in a rim is darker than (8, 8, 8).
#pragma once

#include "tools/catalogue/raster.h"
#include "tools/catalogue/shading.h"

namespace korvane::catalogue {

enum class SpokeShape { straight, split, mesh, turbine };

struct RimStyle {
    int spokes = 5;
    SpokeShape shape = SpokeShape::straight;
    double spokeHalfWidth = 0.1;  // at the hub, in rim radii of arc length
    double taper = 0.3;           // how much thinner a spoke is at the lip
    double twist = 0;             // radians a spoke turns from hub to lip
    double lipInner = 0.86;       // where the outer lip begins, in rim radii
    double hubRadius = 0.28;
    Material face;
    Material lip;
};

Design RimDesign(const RimStyle& style, int side);

}  // namespace korvane::catalogue
