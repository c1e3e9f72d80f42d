// Centre candidates of one pass: the thresholds, the clusters and the pair.
#include "detect/wheel_stages.h"

#include "detect/parallel_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace korvane {

namespace {

bool NoneSet(const uint8_t* eight)
{
    uint64_t word;
    std::memcpy(&word, eight, sizeof word);
    return word == 0;
}

// The non-zero cells in column-major order (by column, then by row): the
// order in which seeds are taken. Almost every cell is 0, so the plane is
// read eight cells at a time and the few found are sorted by column.
std::vector<Candidate> CellsByColumn(const uint8_t* peaks, int w, int h)
{
    std::vector<Candidate> byRow;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = peaks + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            if (x + 8 <= w && NoneSet(row + x)) {
                x += 7;
                continue;
            }
            if (row[x] != 0)
                byRow.push_back({x, y});
        }
    }
    std::vector<int> perColumn(static_cast<size_t>(w) + 1, 0);
    for (const Candidate cell : byRow)
        ++perColumn[cell.x + 1];
    for (int x = 0; x < w; ++x)
        perColumn[x + 1] += perColumn[x];
    std::vector<Candidate> cells(byRow.size());
    for (const Candidate cell : byRow)
        cells[perColumn[cell.x]++] = cell;
    return cells;
}

}  // namespace

// A seed's cluster is every non-zero cell less than w / 7 from it, found in
// the square window around it. Which cells join and their sums do not
// depend on the order they are looked at, so the window is read row by row.
std::vector<Candidate> FindClusters(uint8_t* peaks, int w, int h)
{
    std::vector<Candidate> candidates;
    const int reach = w / 7;
    // sqrt(d2) < reach exactly when d2 < reach * reach, for whole numbers.
    const int64_t reachSquared = static_cast<int64_t>(reach) * reach;
    auto at = [&](int y, int x) -> uint8_t& { return peaks[static_cast<size_t>(y) * w + x]; };
    for (const Candidate seed : CellsByColumn(peaks, w, h)) {
        const int x = seed.x;
        const int y = seed.y;
        if (at(y, x) == 0)
            continue;  // joined an earlier cluster
        int64_t n = 1;
        int64_t sx = x;
        int64_t sy = y;
        const int uBegin = std::max(0, x - reach + 1);
        const int uEnd = std::min(w, x + reach);
        const int vEnd = std::min(h, y + reach);
        for (int v = std::max(0, y - reach + 1); v < vEnd; ++v) {
            const int64_t dy2 = static_cast<int64_t>(y - v) * (y - v);
            const uint8_t* row = peaks + static_cast<size_t>(v) * w;
            for (int u = uBegin; u < uEnd; ++u) {
                // Almost every cell is 0: skip them eight at a time.
                if (u + 8 <= uEnd && NoneSet(row + u)) {
                    u += 7;
                    continue;
                }
                if (row[u] == 0)
                    continue;
                const int64_t d2 = dy2 + static_cast<int64_t>(x - u) * (x - u);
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
    return candidates;
}

std::vector<Candidate> CentreCandidates(const uint8_t* edges, VoteCaster& caster, uint8_t* votes, uint8_t* peaks,
                                        int w, int h)
{
    caster.CastVotes(edges, votes, 50);
    const int strongest = SharpenPeaks(votes, peaks, w, h);
    ForEachRun(h, w, [&](int begin, int end, int) {
        for (size_t i = static_cast<size_t>(begin) * w; i < static_cast<size_t>(end) * w; ++i)
            peaks[i] = peaks[i] < strongest / 2 ? 0 : peaks[i];
    });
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
