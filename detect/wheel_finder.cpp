// The wheel finder: grey picture -> gradient planes -> centre candidates
// with growing smoothing -> the side-by-side pair -> radii with shrinking
// smoothing.
#include "detect/wheel_finder.h"

#include "detect/wheel_stages.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace korvane {
namespace {

// The picture-sized byte planes of one call, in one block made at the start
// and reused by every pass. Each is written whole before it is read.
class BytePlanes {
public:
    enum Plane { grey, magnitude, votes, peaks, sigma1Edges, sigma4Edges = sigma1Edges + 3, scratchEdges, count };

    explicit BytePlanes(std::size_t size) : size_(size), block_(new (std::nothrow) uint8_t[size * count])
    {
        if (!block_)
            throw OutOfStorage();
    }

    uint8_t* operator[](int plane) const { return block_.get() + size_ * plane; }

private:
    std::size_t size_;
    std::unique_ptr<uint8_t[]> block_;
};

// The edge pictures of the passes. A pass at a given sigma always gives the
// same picture, so the radius passes (sigma 4, 3, 2, 1) take those the
// candidate passes already made instead of detecting the edges again.
class EdgePasses {
public:
    EdgePasses(const BytePlanes& planes, int w, int h, const EdgeProgressSink& progress)
        : planes_(planes), w_(w), h_(h), progress_(progress)
    {
    }

    // The edge picture at sigma; gaussianHalfWidth is left as that pass sets it.
    const uint8_t* At(float sigma, int& gaussianHalfWidth)
    {
        const bool kept = sigma == std::floor(sigma);
        const int index = kept ? static_cast<int>(sigma) - 1 : static_cast<int>(kept_.size());
        Pass& pass = kept ? kept_[index] : scratch_;
        uint8_t* edges = planes_[BytePlanes::sigma1Edges + index];
        if (!kept || !pass.made) {
            EdgePass(sigma, planes_[BytePlanes::grey], edges, planes_[BytePlanes::magnitude], w_, h_, pass.halfWidth,
                     progress_, workspace_);
            pass.made = true;
        }
        gaussianHalfWidth = pass.halfWidth;
        return edges;
    }

private:
    struct Pass {
        bool made = false;
        int halfWidth = 0;
    };

    const BytePlanes& planes_;
    int w_;
    int h_;
    const EdgeProgressSink& progress_;
    EdgeWorkspace workspace_;
    std::array<Pass, 4> kept_;  // sigma 1, 2, 3, 4
    Pass scratch_;              // sigma 1.5, 2.5, 3.5
};

// The finder proper; its memory is had as it goes.
int FindWheelsWithMemory(const uint8_t* source, int w, int h, std::array<int, 2>& wheelX, std::array<int, 2>& wheelY,
                         std::array<int, 2>& wheelRadius, int& gaussianHalfWidth, const EdgeProgressSink& progress)
{
    const std::size_t size = static_cast<size_t>(w) * h;
    // Vote cells are numbered in 32 bits; no photo comes near that size.
    if (w <= 0 || h <= 0 || size > UINT32_MAX)
        return 0;
    const BytePlanes bytes(size);
    uint8_t* grey = bytes[BytePlanes::grey];
    GreyPicture(source, w, h, grey);
    const GradientPlanes planes = ComputeGradientPlanes(grey, w, h);
    EdgePasses passes(bytes, w, h, progress);
    uint8_t* votes = bytes[BytePlanes::votes];
    uint8_t* peaks = bytes[BytePlanes::peaks];
    VoteCaster caster(planes, w, h);
    std::vector<Candidate> candidates;
    for (float sigma = 1.0f; sigma < 4.5f; sigma += 0.5f) {
        const uint8_t* edges = passes.At(sigma, gaussianHalfWidth);
        candidates = CentreCandidates(edges, caster, votes, peaks, w, h);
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
        const uint8_t* edges = passes.At(sigma, gaussianHalfWidth);
        int found = 0;
        for (int k = 0; k < 2; ++k) {
            const int radius = MeasureRadius(edges, w, h, candidates[k]);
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

}  // namespace

int FindWheels(const uint8_t* source, int w, int h, std::array<int, 2>& wheelX, std::array<int, 2>& wheelY,
               std::array<int, 2>& wheelRadius, int& gaussianHalfWidth, const EdgeProgressSink& progress)
{
    try {
        return FindWheelsWithMemory(source, w, h, wheelX, wheelY, wheelRadius, gaussianHalfWidth, progress);
    } catch (const std::bad_alloc&) {
        throw OutOfStorage();
    }
}

}  // namespace korvane
