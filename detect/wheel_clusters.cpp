// Centre candidates of one pass: the thresholds, the clusters and the pair.
#include "detect/wheel_stages.h"

#include "core/parallel_runs.h"
#include "detect/vector_clones.h"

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

// Calls found(x, y) for the non-zero cells of rows begin .. end - 1, in
// row order. Almost every cell is 0: the rows are read eight cells at a time.
template <typename Found>
void ForEachSetCell(const uint8_t* peaks, int w, int begin, int end, Found found)
{
    for (int y = begin; y < end; ++y) {
        const uint8_t* row = peaks + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            if (x + 8 <= w && NoneSet(row + x)) {
                x += 7;
                continue;
            }
            if (row[x] != 0)
                found(x, y);
        }
    }
}

// The non-zero cells in column-major order (by column, then by row): the
// order in which seeds are taken. Each run of rows counts its cells per
// column, then places them: in a column the cells of earlier runs come
// first, and those of one run are in row order.
std::vector<Candidate> CellsByColumn(const uint8_t* peaks, int w, int h)
{
    std::vector<std::vector<int>> place(RunCount(h, w), std::vector<int>(w, 0));
    ForEachRun(h, w, [&](int begin, int end, int run) {
        std::vector<int>& counts = place[run];
        ForEachSetCell(peaks, w, begin, end, [&](int x, int) { ++counts[x]; });
    });
    int total = 0;
    for (int x = 0; x < w; ++x) {
        for (std::vector<int>& runPlaces : place) {
            const int count = runPlaces[x];
            runPlaces[x] = total;
            total += count;
        }
    }
    std::vector<Candidate> cells(total);
    ForEachRun(h, w, [&](int begin, int end, int run) {
        std::vector<int>& next = place[run];
        ForEachSetCell(peaks, w, begin, end, [&](int x, int y) { cells[next[x]++] = {x, y}; });
    });
    return cells;
}

// The largest c >= 0 with c * c < room, for room >= 1.
int ChordHalfWidth(int64_t room)
{
    auto c = static_cast<int64_t>(std::sqrt(static_cast<double>(room - 1)));
    while ((c + 1) * (c + 1) < room)
        ++c;
    while (c * c >= room)
        --c;
    return static_cast<int>(c);
}

// Cells begin .. end - 1 of a row join the cluster when they are set; all
// of them are cleared (those that were 0 stay 0).
KORVANE_VECTOR_CLONES void JoinRow(uint8_t* row, int begin, int end, int64_t& count, int64_t& columnSum)
{
    int64_t n = 0;
    int64_t sum = 0;
    for (int u = begin; u < end; ++u) {
        const bool set = row[u] != 0;
        n += set;
        sum += set ? u : 0;
        row[u] = 0;
    }
    count += n;
    columnSum += sum;
}

}  // namespace

// A seed's cluster is every non-zero cell less than w / 7 from it: on each
// row around it, the run of columns inside that circle. Which cells join and
// their sums do not depend on the order they are looked at.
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
        int64_t n = 0;
        int64_t sx = 0;
        int64_t sy = 0;
        const int vEnd = std::min(h, y + reach);
        for (int v = std::max(0, y - reach + 1); v < vEnd; ++v) {
            const int half = ChordHalfWidth(reachSquared - static_cast<int64_t>(y - v) * (y - v));
            const int uBegin = std::max(0, x - half);
            const int uEnd = std::min(w, x + half + 1);
            uint8_t* row = peaks + static_cast<size_t>(v) * w;
            int64_t joined = 0;
            if (v == y) {
                // The seed itself is counted below, and stays set when
                // nothing joins it.
                JoinRow(row, uBegin, x, joined, sx);
                JoinRow(row, x + 1, uEnd, joined, sx);
            } else {
                JoinRow(row, uBegin, uEnd, joined, sx);
            }
            n += joined;
            sy += joined * v;
        }
        if (n > 0)
            at(y, x) = 0;
        n += 1;
        sx += x;
        sy += y;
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
    const int least = strongest / 2;
    ForEachRun(h, w, [&](int begin, int end, int) {
        uint8_t* __restrict row = peaks + static_cast<size_t>(begin) * w;
        const size_t count = static_cast<size_t>(end - begin) * w;
        for (size_t i = 0; i < count; ++i)
            row[i] = row[i] < least ? 0 : row[i];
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
