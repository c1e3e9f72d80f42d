// Centre votes. A pixel's vote line is worked out step by step as the plain
// formula has it, from the single-precision slope of its gradient. Along a
// line k * s + e is monotonic in k (rounding keeps order), so the columns
// where the line stays inside the picture, and those where it crosses a
// band of rows, are each one run found by search: no cell is tried in vain.
// A counter saturating at 255 ends the same whatever the order of its
// increments, so the cells are counted band by band, in any order.
#include "detect/wheel_votes.h"

#include "core/parallel_runs.h"
#include "detect/vector_clones.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace korvane {

GradientPlanes ComputeGradientPlanes(const uint8_t* grey, int w, int h)
{
    GradientPlanes planes;
    const size_t size = static_cast<size_t>(w) * h;
    planes.gx.assign(size, 0.0f);
    planes.gv.assign(size, 0.0f);
    ForEachRun(h, w, [&](int begin, int end, int) {
        for (int y = std::max(begin, 1); y < std::min(end, h - 1); ++y) {
            const uint8_t* below = grey + static_cast<size_t>(y - 1) * w;
            const uint8_t* row = grey + static_cast<size_t>(y) * w;
            const uint8_t* above = grey + static_cast<size_t>(y + 1) * w;
            float* gx = planes.gx.data() + static_cast<size_t>(y) * w;
            float* gv = planes.gv.data() + static_cast<size_t>(y) * w;
            for (int x = 1; x < w - 1; ++x) {
                gx[x] = static_cast<float>(2 * (row[x + 1] - row[x - 1]) + above[x + 1] + below[x + 1] -
                                           above[x - 1] - below[x - 1]);
                gv[x] = static_cast<float>(2 * (below[x] - above[x]) + below[x + 1] + below[x - 1] -
                                           above[x + 1] - above[x - 1]);
            }
        }
    });
    return planes;
}

namespace {

// A band's 16-bit counts take at most this many bytes, well inside a core's
// L2 cache.
constexpr int largestBandBytes = 256 * 1024;

// Lines ahead whose data is fetched before they are cast.
constexpr size_t linesAhead = 8;

// Rows of a band: at most what fits, and few enough for two bands a thread,
// which the threads share out as they come free. A lone thread takes the whole
// plane as one band: consecutive lines come from neighbouring pixels and
// hit nearly the same cells, which are still in the cache, so bands would
// only add the cost of splitting lines.
int BandRows(int w, int h)
{
    const int threads = ThreadCount(h, w);
    if (threads == 1)
        return std::max(h, 1);
    const int fitting = std::max(1, largestBandBytes / (2 * w));
    const int shared = (h + 2 * threads - 1) / (2 * threads);
    return std::clamp(shared, 1, fitting);
}

}  // namespace

VoteCaster::VoteCaster(const GradientPlanes& planes, int w, int h)
    : planes_(planes),
      w_(w),
      h_(h),
      bandRows_(BandRows(w, h)),
      bandCount_((h + bandRows_ - 1) / bandRows_),
      lineIndex_(static_cast<size_t>(w) * h, unknownLine),
      runs_(RunCount(h, w))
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

// The same, from a guess that is usually right or one off: a few steps
// instead of a search.
template <typename Predicate>
int FirstReachedNear(int begin, int end, double guess, Predicate reached)
{
    int k = !(guess > begin) ? begin : !(guess < end) ? end : static_cast<int>(std::ceil(guess));
    while (k > begin && reached(k - 1))
        --k;
    while (k < end && !reached(k))
        ++k;
    return k;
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
    if (line.first < line.end) {
        const int firstRow = static_cast<int>(line.first * s + e);
        const int lastRow = static_cast<int>((line.end - 1) * s + e);
        line.lowRow = std::min(firstRow, lastRow);
        line.highRow = std::max(firstRow, lastRow);
    }
    return line;
}

// Runs of rows each find their edge pixels, work out the lines of those
// never seen before, and file each line under the bands it crosses.
void VoteCaster::CollectPassLines(const uint8_t* edges)
{
    // A pixel's line is numbered in its run's lines: should the runs be cut
    // otherwise than in the passes before, every line is worked out anew.
    const auto runs = static_cast<size_t>(RunCount(h_, w_));
    if (runs != runs_.size()) {
        std::fill(lineIndex_.begin(), lineIndex_.end(), unknownLine);
        runs_.assign(runs, RunLines{});
    }
    ForEachRun(h_, w_, [&](int begin, int end, int run) {
        RunLines& mine = runs_[run];
        mine.bands.resize(bandCount_);
        for (std::vector<int>& band : mine.bands)
            band.clear();
        for (int y = begin; y < end; ++y) {
            const uint8_t* edgeRow = edges + static_cast<size_t>(y) * w_;
            for (int x = 0; x < w_; ++x) {
                if (edgeRow[x] != 0)
                    continue;
                const size_t at = static_cast<size_t>(y) * w_ + x;
                int index = lineIndex_[at];
                if (index == noLine)
                    continue;
                if (index == unknownLine) {
                    // With both gradients 0 the slope is not a number: no vote.
                    const VoteLine line = planes_.gx[at] == 0.0f && planes_.gv[at] == 0.0f
                                              ? VoteLine{}
                                              : MakeLine(x, y, planes_.gx[at], planes_.gv[at]);
                    if (line.first == line.end) {
                        lineIndex_[at] = noLine;
                        continue;
                    }
                    index = static_cast<int>(mine.lines.size());
                    lineIndex_[at] = index;
                    mine.lines.push_back(line);
                }
                const VoteLine& line = mine.lines[index];
                for (int band = line.lowRow / bandRows_; band <= line.highRow / bandRows_; ++band)
                    mine.bands[band].push_back(index);
            }
        }
    });
}

namespace {

// A cell gets at most one vote per line, so this many lines never overflow
// a 16-bit count.
constexpr int linesPerBatch = 65535;

// votes = min(votes + counts, 255), cell by cell; then 0 where that is
// below floor.
KORVANE_VECTOR_CLONES void AddSaturated(const uint16_t* __restrict counts, uint8_t* __restrict votes, size_t size,
                                        int floor)
{
    for (size_t i = 0; i < size; ++i) {
        const int sum = std::min(votes[i] + counts[i], 255);
        votes[i] = static_cast<uint8_t>(sum < floor ? 0 : sum);
    }
}

// The count indexes (o - bandBegin) * w + k of the cells k = first .. end -
// 1, o = trunc(k * slope + offset); in the band by construction of first and
// end. A loop of its own, so that it can be vectorised.
KORVANE_VECTOR_CLONES void LineCells(double slope, double offset, int first, int end, int bandBegin, int w,
                                     uint32_t* __restrict cells)
{
    const auto width = static_cast<uint32_t>(w);
    for (int k = first; k < end; ++k) {
        const auto row = static_cast<uint32_t>(static_cast<int>(k * slope + offset) - bandBegin);
        cells[k - first] = row * width + static_cast<uint32_t>(k);
    }
}

}  // namespace

// Rows bandBegin .. bandEnd - 1 of the counters, from every line that
// crosses them: the part of a line inside the band is one run of columns,
// found from where the line meets the band's first and last rows.
void VoteCaster::CastBand(int band, uint8_t* votes, int floor, BandBuffers& buffers) const
{
    const int bandBegin = band * bandRows_;
    const int bandEnd = std::min(h_, bandBegin + bandRows_);
    const size_t bandCells = static_cast<size_t>(bandEnd - bandBegin) * w_;
    uint8_t* bandVotes = votes + static_cast<size_t>(bandBegin) * w_;
    std::fill(bandVotes, bandVotes + bandCells, uint8_t{0});
    std::vector<uint16_t>& counts = buffers.counts;
    counts.assign(bandCells, 0);
    uint32_t* cells = buffers.cells.data();
    const double top = bandBegin;
    const double bottom = bandEnd;
    int batchLines = 0;
    for (const RunLines& run : runs_) {
        const std::vector<int>& crossing = run.bands[band];
        const VoteLine* lines = run.lines.data();
        for (size_t n = 0; n < crossing.size(); ++n) {
            if (n + linesAhead < crossing.size())
                __builtin_prefetch(lines + crossing[n + linesAhead]);
            const VoteLine& line = lines[crossing[n]];
            const double s = line.slope;
            const double e = line.offset;
            int first = line.first;
            int end = line.end;
            // trunc(v) >= row exactly when v >= row, and < row when v < row,
            // for the v >= 1 of a line's cells.
            if (line.lowRow < bandBegin) {
                if (s >= 0.0)
                    first = FirstReachedNear(first, end, (top - e) / s, [&](int k) { return k * s + e >= top; });
                else
                    end = FirstReachedNear(first, end, (top - e) / s, [&](int k) { return k * s + e < top; });
            }
            if (line.highRow >= bandEnd) {
                if (s >= 0.0)
                    end = FirstReachedNear(first, end, (bottom - e) / s, [&](int k) { return k * s + e >= bottom; });
                else
                    first = FirstReachedNear(first, end, (bottom - e) / s, [&](int k) { return k * s + e < bottom; });
            }
            LineCells(s, e, first, end, bandBegin, w_, cells);
            for (int i = 0; i < end - first; ++i)
                ++counts[cells[i]];
            if (++batchLines == linesPerBatch) {
                AddSaturated(counts.data(), bandVotes, bandCells, 0);
                std::fill(counts.begin(), counts.end(), uint16_t{0});
                batchLines = 0;
            }
        }
    }
    AddSaturated(counts.data(), bandVotes, bandCells, floor);
}

// The bands are handed out one at a time to whichever run is free: each
// band's counters are written by one thread only.
void VoteCaster::CastVotes(const uint8_t* edges, uint8_t* votes, int floor)
{
    CollectPassLines(edges);
    const int runs = RunCount(bandCount_, bandRows_ * w_);
    bandBuffers_.resize(runs);
    std::atomic<int> nextBand{0};
    ForEachRun(bandCount_, bandRows_ * w_, [&](int, int, int run) {
        BandBuffers& buffers = bandBuffers_[run];
        // Room for the cells of the longest line: w / 10 columns either side.
        buffers.cells.resize(static_cast<size_t>(2 * (w_ / 10) + 1));
        for (int band = nextBand++; band < bandCount_; band = nextBand++)
            CastBand(band, votes, floor, buffers);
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

int SharpenPeaks(const uint8_t* votes, uint8_t* peaks, int w, int h)
{
    auto row = [&](int y) { return votes + static_cast<size_t>(y) * w; };
    auto peakRow = [&](int y) { return peaks + static_cast<size_t>(y) * w; };
    std::vector<int> strongest(RunCount(h, w), 0);
    // Each run writes its own rows, the frame's zeros included.
    ForEachRun(h, w, [&](int begin, int end, int run) {
        for (int y = begin; y < end; ++y) {
            uint8_t* out = peakRow(y);
            if (y < 2 || y >= h - 2) {
                std::fill(out, out + w, uint8_t{0});
                continue;
            }
            SharpenRow(row(y - 2), row(y - 1), row(y), row(y + 1), row(y + 2), out, w);
            std::fill(out, out + std::min(w, 2), uint8_t{0});
            std::fill(out + std::max(2, w - 2), out + w, uint8_t{0});
            strongest[run] = std::max<int>(strongest[run], *std::max_element(out, out + w));
        }
    });
    return *std::max_element(strongest.begin(), strongest.end());
}

}  // namespace korvane
