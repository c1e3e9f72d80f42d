// Centre candidates of one pass. Clustering looks only at the square window
// of cells that can lie within w / 7 of the seed, in the same column-major
// order as a scan of the whole plane, so clusters and sums are unchanged.
#include "detect/wheel_stages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace korvane {

std::vector<Candidate> FindClusters(uint8_t* peaks, int w, int h)
{
    std::vector<Candidate> candidates;
    const int reach = w / 7;
    // sqrt(d2) < reach exactly when d2 < reach * reach, for whole numbers.
    const int64_t reachSquared = static_cast<int64_t>(reach) * reach;
    auto at = [&](int y, int x) -> uint8_t& { return peaks[static_cast<size_t>(y) * w + x]; };
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (at(y, x) == 0)
                continue;
            int64_t n = 1;
            int64_t sx = x;
            int64_t sy = y;
            const int uEnd = std::min(w, x + reach);
            const int vBegin = std::max(0, y - reach + 1);
            const int vEnd = std::min(h, y + reach);
            for (int u = std::max(0, x - reach + 1); u < uEnd; ++u) {
                for (int v = vBegin; v < vEnd; ++v) {
                    if (at(v, u) == 0)
                        continue;
                    const int64_t d2 = static_cast<int64_t>(y - v) * (y - v) + static_cast<int64_t>(x - u) * (x - u);
                    if (d2 < reachSquared && d2 > 0) {
                        ++n;
                        sx += u;
                        sy += v;
                        at(v, u) = 0;
                        at(y, x) = 0;
                    }
                }
            }
            const int cy = static_cast<int>(sy / n);
            if (cy < (2 * h) / 3)
                candidates.push_back({static_cast<int>(sx / n), cy});
        }
    }
    return candidates;
}

std::vector<Candidate> CentreCandidates(const uint8_t* edges, VoteCaster& caster, uint8_t* votes, uint8_t* peaks,
                                        int w, int h)
{
    const size_t size = static_cast<size_t>(w) * h;
    caster.CastVotes(edges, votes);
    for (size_t i = 0; i < size; ++i)
        if (votes[i] < 50)
            votes[i] = 0;
    SharpenPeaks(votes, peaks, w, h);
    const int strongest = *std::max_element(peaks, peaks + size);
    for (size_t i = 0; i < size; ++i)
        if (peaks[i] < strongest / 2)
            peaks[i] = 0;
    return FindClusters(peaks, w, h);
}

std::vector<Candidate> PairWheels(const std::vector<Candidate>& candidates, int w)
{
    const int count = static_cast<int>(candidates.size());
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (j == i)
                continue;
            const int dx = candidates[j].x - candidates[i].x;
            const int dy = candidates[j].y - candidates[i].y;
            // dx = 0 never qualifies (the quotient is not finite).
            if (dx != 0 && std::abs(static_cast<double>(dy) / dx) < 0.2 && std::abs(dx) > w / 2)
                return {candidates[i], candidates[j]};
        }
    }
    return candidates;
}

}  // namespace korvane
