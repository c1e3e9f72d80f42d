// The vote line of a pixel is worked out step by step as the plain
// formula has it, from the single-precision slope of its gradient. What is new: the columns where
// the line stays inside the picture are found in advance (along a line
// k * s + E is monotonic in k, as rounding keeps order, so they are one run,
// found by bisection), no cell is tried in vain, and the order in which the
// cells are counted, which a saturating counter does not see.
#include "detect/wheel_votes.h"

#include "detect/parallel_runs.h"
#include "detect/vector_clones.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

GradientPlanes ComputeGradientPlanes(const uint8_t* grey, int w, int h)
{
    GradientPlanes planes;
    const size_t size = static_cast<size_t>(w) * h;
    planes.gx.assign(size, 0.0f);
    planes.gv.assign(size, 0.0f);
    for (int y = 1; y < h - 1; ++y) {
        const uint8_t* below = grey + static_cast<size_t>(y - 1) * w;
        const uint8_t* row = grey + static_cast<size_t>(y) * w;
        const uint8_t* above = grey + static_cast<size_t>(y + 1) * w;
        float* gx = planes.gx.data() + static_cast<size_t>(y) * w;
        float* gv = planes.gv.data() + static_cast<size_t>(y) * w;
        for (int x = 1; x < w - 1; ++x) {
            gx[x] = static_cast<float>(2 * (row[x + 1] - row[x - 1]) + above[x + 1] + below[x + 1] - above[x - 1] -
                                       below[x - 1]);
            gv[x] = static_cast<float>(2 * (below[x] - above[x]) + below[x + 1] + below[x - 1] - above[x + 1] -
                                       above[x - 1]);
        }
    }
    return planes;
}

VoteCaster::VoteCaster(const GradientPlanes& planes, int w, int h)
    : planes_(planes), w_(w), h_(h), lineIndex_(static_cast<size_t>(w) * h, unknownLine)
{
}

namespace {

// The first k in [begin, end) where reached(k) holds, for a predicate that
// turns true once and stays true; end when it never does.
template <typename Predicate>
int FirstReached(int begin, int end, Predicate reached)
{
    while (begin < end) {
        const int middle = begin + (end - begin) / 2;
        if (reached(middle))
            end = middle;
        else
            begin = middle + 1;
    }
    return begin;
}

}  // namespace

VoteCaster::VoteLine VoteCaster::MakeLine(int x, int y, float gx, float gv) const
{
    // IEEE arithmetic: a zero gv (always +0 here) gives an infinite t. It is
    // written out so that no division by zero is ever evaluated.
    const float t = gv != 0.0f ? gx / gv : std::copysign(std::numeric_limits<float>::infinity(), gx);
    const float theta = static_cast<float>(std::atan(static_cast<double>(t)));
    const double phi = theta + 1.570796326795;
    const double c = std::cos(phi);
    VoteLine line;
    line.offset = (c * y - std::sin(phi) * x) / c;
    line.slope = std::tan(phi);

    const int band = w_ / 10;
    const int begin = std::max(0, x - band);
    const int end = std::min(w_, x + band);
    const double s = line.slope;
    const double e = line.offset;
    const double h = h_;
    // o = trunc(v) lies in 0 < o < h exactly when 1 <= v < h. Slope and
    // offset are always finite: cos phi is never 0 in double.
    if (s >= 0.0) {
        line.first = FirstReached(begin, end, [&](int k) { return k * s + e >= 1.0; });
        line.end = FirstReached(line.first, end, [&](int k) { return !(k * s + e < h); });
    } else {
        line.first = FirstReached(begin, end, [&](int k) { return k * s + e < h; });
        line.end = FirstReached(line.first, end, [&](int k) { return !(k * s + e >= 1.0); });
    }
    return line;
}

// Runs of rows each find their edge pixels and work out the lines of those
// never seen before; then the new lines are numbered in row order and the
// pass's list put together, also in row order.
void VoteCaster::CollectPassLines(const uint8_t* edges)
{
    const int runs = RunCount(h_);
    std::vector<RunLines> found(runs);
    ForEachRun(h_, [&](int begin, int end, int run) {
        RunLines& mine = found[run];
        for (int y = begin; y < end; ++y) {
            const uint8_t* edgeRow = edges + static_cast<size_t>(y) * w_;
            for (int x = 0; x < w_; ++x) {
                if (edgeRow[x] != 0)
                    continue;
                const size_t at = static_cast<size_t>(y) * w_ + x;
                const int index = lineIndex_[at];
                if (index >= 0) {
                    mine.pass.push_back(index);
                } else if (index == unknownLine) {
                    // With both gradients 0 the slope is not a number: no vote.
                    if (planes_.gx[at] == 0.0f && planes_.gv[at] == 0.0f) {
                        lineIndex_[at] = noLine;
                        continue;
                    }
                    // Numbered below, once the runs before this one are counted.
                    mine.pass.push_back(newLine - static_cast<int>(mine.lines.size()));
                    mine.pixels.push_back(at);
                    mine.lines.push_back(MakeLine(x, y, planes_.gx[at], planes_.gv[at]));
                }
            }
        }
    });
    std::vector<int> firstLine(runs + 1, static_cast<int>(lines_.size()));
    std::vector<size_t> firstEntry(runs + 1, 0);
    for (int run = 0; run < runs; ++run) {
        firstLine[run + 1] = firstLine[run] + static_cast<int>(found[run].lines.size());
        firstEntry[run + 1] = firstEntry[run] + found[run].pass.size();
    }
    lines_.resize(firstLine[runs]);
    passLines_.resize(firstEntry[runs]);
    ForEachRun(runs, [&](int begin, int end, int) {
        for (int run = begin; run < end; ++run) {
            const RunLines& mine = found[run];
            std::copy(mine.lines.begin(), mine.lines.end(), lines_.begin() + firstLine[run]);
            for (size_t n = 0; n < mine.pixels.size(); ++n)
                lineIndex_[mine.pixels[n]] = firstLine[run] + static_cast<int>(n);
            for (size_t n = 0; n < mine.pass.size(); ++n) {
                const int entry = mine.pass[n];
                passLines_[firstEntry[run] + n] = entry >= 0 ? entry : firstLine[run] + (newLine - entry);
            }
        }
    });
}

namespace {

// The counter indexes o * w + k of a line's cells, k = first .. first +
// count - 1, o = trunc(k * slope + offset): all in range by construction of
// first and end. A separate loop, so that it can be vectorised.
KORVANE_VECTOR_CLONES void LineCells(double slope, double offset, int first, int count, int w,
                                     uint32_t* __restrict cells)
{
    const auto width = static_cast<uint32_t>(w);
    for (int i = 0; i < count; ++i) {
        const int k = first + i;
        const auto row = static_cast<uint32_t>(static_cast<int>(k * slope + offset));
        cells[i] = row * width + static_cast<uint32_t>(k);
    }
}

}  // namespace

void VoteCaster::CastLine(VoteLine line, uint16_t* counts, uint32_t* cells) const
{
    const int count = line.end - line.first;
    LineCells(line.slope, line.offset, line.first, count, w_, cells);
    for (int i = 0; i < count; ++i)
        ++counts[cells[i]];
}

namespace {

// A cell gets at most one vote per line, so this many lines never overflow
// a 16-bit count.
constexpr int linesPerBatch = 65535;

// votes = min(votes + counts, 255), cell by cell.
template <typename Count>
void AddSaturated(const Count* __restrict counts, uint8_t* __restrict votes, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        votes[i] = static_cast<uint8_t>(std::min(votes[i] + counts[i], 255));
}

}  // namespace

// A counter saturating at 255 ends the same whatever the order of its
// increments. So each run counts its share of the lines on its own, in
// batches counted without a limit and then added with saturation, and the
// runs' planes are added with saturation at the end.
void VoteCaster::CastVotes(const uint8_t* edges, uint8_t* votes)
{
    CollectPassLines(edges);
    const size_t size = static_cast<size_t>(w_) * h_;
    const int lineCount = static_cast<int>(passLines_.size());
    const int runs = RunCount(lineCount);
    runCounts_.resize(runs);
    runVotes_.resize(runs);
    ForEachRun(lineCount, [&](int begin, int end, int run) {
        std::vector<uint16_t>& counts = runCounts_[run];
        uint8_t* own = votes;
        if (run > 0) {
            runVotes_[run].resize(size);
            own = runVotes_[run].data();
        }
        std::fill(own, own + size, uint8_t{0});
        counts.assign(size, 0);
        // Room for the cells of the longest line: w / 10 columns either side.
        std::vector<uint32_t> cells(static_cast<size_t>(2 * (w_ / 10) + 1));
        for (int batch = begin; batch < end; batch += linesPerBatch) {
            const int batchEnd = std::min(end, batch + linesPerBatch);
            for (int n = batch; n < batchEnd; ++n)
                CastLine(lines_[passLines_[n]], counts.data(), cells.data());
            AddSaturated(counts.data(), own, size);
            if (batchEnd < end)
                std::fill(counts.begin(), counts.end(), uint16_t{0});
        }
    });
    if (runs == 1)
        return;
    ForEachRun(h_, [&](int begin, int end, int) {
        const size_t first = static_cast<size_t>(begin) * w_;
        const size_t count = static_cast<size_t>(end - begin) * w_;
        for (int run = 1; run < runs; ++run)
            AddSaturated(runVotes_[run].data() + first, votes + first, count);
    });
}

namespace {

// One row of the sharpened plane, from the five vote rows around it.
KORVANE_VECTOR_CLONES void SharpenRow(const uint8_t* __restrict twoBelow, const uint8_t* __restrict below,
                                      const uint8_t* __restrict row, const uint8_t* __restrict above,
                                      const uint8_t* __restrict twoAbove, uint8_t* __restrict out, int w)
{
    for (int x = 2; x <= w - 3; ++x) {
        const int cross = below[x] + above[x] + row[x - 1] + row[x + 1] + row[x - 2];
        const int outer = below[x - 1] + below[x + 1] + above[x - 1] + above[x + 1] + twoBelow[x] + twoAbove[x];
        const int value = 16 * row[x] - 2 * cross - outer;
        out[x] = static_cast<uint8_t>(std::clamp(value, 0, 255));
    }
}

}  // namespace

void SharpenPeaks(const uint8_t* votes, uint8_t* peaks, int w, int h)
{
    std::fill(peaks, peaks + static_cast<size_t>(w) * h, uint8_t{0});
    auto row = [&](int y) { return votes + static_cast<size_t>(y) * w; };
    ForEachRun(h - 4, [&](int begin, int end, int) {
        for (int y = begin + 2; y < end + 2; ++y)
            SharpenRow(row(y - 2), row(y - 1), row(y), row(y + 1), row(y + 2), peaks + static_cast<size_t>(y) * w, w);
    });
}

}  // namespace korvane
