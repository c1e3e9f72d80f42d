// The finder's grey picture and its edge passes.
#include "detect/edge_workspace.h"
#include "detect/wheel_stages.h"

#include "core/arithmetic.h"
#include "core/parallel_runs.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

// Lightness by (max, min): rounding in the double operations gives one less
// than (max + min) / 2 for some pairs, e.g. (34, 32) gives 32.
using LightnessTable = std::array<std::array<uint8_t, 256>, 256>;

LightnessTable BuildLightnessTable()
{
    LightnessTable table{};
    for (int high = 0; high < 256; ++high) {
        for (int low = 0; low <= high; ++low) {
            const double lightness = (high / 255.0 + low / 255.0) * 0.5;
            table[high][low] = static_cast<uint8_t>(TruncateToInt(255.0 * lightness));
        }
    }
    return table;
}

}  // namespace

std::vector<uint8_t> GreyPicture(const uint8_t* source, int w, int h)
{
    std::vector<uint8_t> grey(static_cast<size_t>(w) * h);
    GreyPicture(source, w, h, grey.data());
    return grey;
}

void GreyPicture(const uint8_t* source, int w, int h, uint8_t* grey)
{
    static const LightnessTable lightness = BuildLightnessTable();
    ForEachRun(h, w, [&](int begin, int end, int) {
        for (size_t i = static_cast<size_t>(begin) * w; i < static_cast<size_t>(end) * w; ++i) {
            const uint8_t* pixel = source + 3 * i;
            const uint8_t high = std::max({pixel[0], pixel[1], pixel[2]});
            const uint8_t low = std::min({pixel[0], pixel[1], pixel[2]});
            grey[i] = lightness[high][low];
        }
    });
}

void EdgePass(float sigma, const uint8_t* grey, uint8_t* edges, uint8_t* magnitude, int w, int h,
              int& gaussianHalfWidth, const EdgeProgressSink& progress, EdgeWorkspace& workspace)
{
    DetectEdges(sigma, grey, magnitude, w, h, gaussianHalfWidth, progress, workspace);
    HysteresisThreshold(3, 5, edges, magnitude, w, h, progress, workspace, gaussianHalfWidth);
}

void EdgePass(float sigma, const uint8_t* grey, uint8_t* edges, uint8_t* magnitude, int w, int h,
              int& gaussianHalfWidth, const EdgeProgressSink& progress)
{
    EdgeWorkspace workspace;
    EdgePass(sigma, grey, edges, magnitude, w, h, gaussianHalfWidth, progress, workspace);
}

}  // namespace korvane
