#include "tools/catalogue/accessories.h"

#include "tools/catalogue/shading.h"
#include "tools/catalogue/shapes.h"

#include <algorithm>
#include <cmath>

namespace korvane::catalogue {
namespace {

const Colour paper{255, 255, 255};

}  // namespace

Design SharkFinDesign(const Colour& paint)
{
    return [paint](double x, double y) -> Sample {
        const Point p{x, y};
        // The fin stands on the roof line at the bottom of the picture: a
        // long sloping leading edge on the left, a short steep tail.
        static const std::vector<Point> fin = {{8, 100}, {40, 86}, {90, 58}, {136, 24}, {156, 14}, {170, 16},
                                               {178, 30}, {186, 66}, {192, 100}};
        if (InRoundedRect({4, 96}, {196, 108}, 5, p))
            return {Shade({{30, 30, 32}, Finish::satin}, Tilted(0, (102 - y) / 6 * 0.6))};
        if (!InPolygon(fin, p))
            return {paper};
        // Rounded across its height: light along the upper edge.
        const double height = std::clamp((100 - y) / 90, 0.0, 1.0);
        const Material gloss{paint, Finish::polished};
        return {Shade(gloss, Tilted(-0.2 + 0.3 * height, 0.9 * height - 0.2))};
    };
}

Design WhipAntennaDesign()
{
    return [](double x, double y) -> Sample {
        const Point p{x, y};
        const Material black{{26, 26, 30}, Finish::polished};
        // Base on the roof, a collar, then the rod thinning to its tip.
        if (InRoundedRect({10, 214}, {50, 236}, 8, p))
            return {Shade(black, Tilted((x - 30) / 20 * 0.7, 0.3))};
        if (InRoundedRect({21, 196}, {39, 216}, 3, p))
            return {Shade({{120, 124, 132}, Finish::polished}, Tilted((x - 30) / 9 * 0.8, 0))};
        const double along = std::clamp((196 - y) / 190, 0.0, 1.0);
        const double half = 3.2 - 1.8 * along;
        if (y > 4 && y < 196 && std::abs(x - 30) < half)
            return {Shade(black, Tilted((x - 30) / half * 0.8, 0))};
        if (InCircle({30, 5}, 2.8, p))
            return {Shade(black, Tilted(0, 0.5))};
        return {paper};
    };
}

Design StubbyAntennaDesign()
{
    return [](double x, double y) -> Sample {
        const Point p{x, y};
        const Material rubber{{34, 34, 38}, Finish::satin};
        if (InRoundedRect({16, 140}, {64, 158}, 7, p))
            return {Shade(rubber, Tilted((x - 40) / 24 * 0.7, 0.3))};
        if (y < 8 || y >= 142)
            return InCircle({40, 10}, 9, p) ? Sample{Shade(rubber, Tilted((x - 40) / 9, (10 - y) / 9))}
                                             : Sample{paper};
        // A ribbed rubber mast, slightly thicker at the base.
        const double along = (142 - y) / 134;
        const double half = 9.5 - 2 * along;
        if (std::abs(x - 40) >= half)
            return {paper};
        const bool rib = std::fmod(y, 9) < 2;
        const Colour c = Shade(rubber, Tilted((x - 40) / half * 0.9, 0));
        return {rib ? Scale(c, 0.6) : c};
    };
}

}  // namespace korvane::catalogue
