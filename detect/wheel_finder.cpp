// The wheel finder: grey picture -> gradient planes -> centre candidates
// with growing smoothing -> the side-by-side pair -> radii with shrinking
// smoothing.
#include "detect/wheel_finder.h"

#include "detect/wheel_stages.h"

#include <cstddef>

namespace korvane {

int FindWheels(const uint8_t* source, int w, int h, std::array<int, 2>& wheelX, std::array<int, 2>& wheelY,
               std::array<int, 2>& wheelRadius, int& gaussianHalfWidth)
{
    const std::size_t size = static_cast<size_t>(w) * h;
    const std::vector<uint8_t> grey = GreyPicture(source, w, h);
    const GradientPlanes planes = ComputeGradientPlanes(grey.data(), w, h);
    std::vector<uint8_t> edges(size);
    std::vector<uint8_t> magnitude(size);
    std::vector<uint8_t> votes(size);
    std::vector<uint8_t> peaks(size);

    // Centre candidates: the first pass with one or two of them ends the search.
    VoteCaster caster(planes, w, h);
    std::vector<Candidate> candidates;
    for (float sigma = 1.0f; sigma < 4.5f; sigma += 0.5f) {
        EdgePass(sigma, grey.data(), edges.data(), magnitude.data(), w, h, gaussianHalfWidth);
        candidates = CentreCandidates(edges.data(), caster, votes.data(), peaks.data(), w, h);
        if (candidates.size() == 1 || candidates.size() == 2)
            break;
    }

    candidates = PairWheels(candidates, w);
    const int count = static_cast<int>(candidates.size());
    if (count < 2)
        return count;

    // Radii: until both wheels get one in the same pass.
    std::array<bool, 2> measured{};
    for (float sigma = 4.0f; sigma > 0.0f; sigma -= 1.0f) {
        EdgePass(sigma, grey.data(), edges.data(), magnitude.data(), w, h, gaussianHalfWidth);
        int found = 0;
        for (int k = 0; k < 2; ++k) {
            const int radius = MeasureRadius(edges.data(), w, h, candidates[k]);
            if (radius == 0)
                continue;
            wheelX[k] = candidates[k].x;
            wheelY[k] = candidates[k].y;
            wheelRadius[k] = radius;
            measured[k] = true;
            ++found;
        }
        if (found == 2)
            break;
    }
    // A pair of which a wheel never got a radius is not two wheels found:
    // its values were never written.
    if (count == 2 && !(measured[0] && measured[1]))
        return static_cast<int>(measured[0]) + static_cast<int>(measured[1]);
    return count;
}

}  // namespace korvane
