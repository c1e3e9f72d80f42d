// The vote line of a pixel is worked out exactly as written, from the
// single-precision slope of its gradient; only the search for the columns
// where the line stays inside the picture is new. Along a line k * s + E is
// monotonic in k (rounding keeps order), so those columns are one run, found
// by bisection instead of by trying all of them.
#include "detect/wheel_votes.h"

#include "detect/parallel_runs.h"

#include <algorithm>
#include <cmath>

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
    const float t = gx / gv;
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

void VoteCaster::CollectPassLines(const uint8_t* edges)
{
    passLines_.clear();
    newPixels_.clear();
    const int known = static_cast<int>(lines_.size());
    for (int y = 0; y < h_; ++y) {
        const uint8_t* edgeRow = edges + static_cast<size_t>(y) * w_;
        for (int x = 0; x < w_; ++x) {
            if (edgeRow[x] != 0)
                continue;
            const size_t at = static_cast<size_t>(y) * w_ + x;
            int& index = lineIndex_[at];
            if (index == unknownLine) {
                // With both gradients 0 the slope is not a number: no vote.
                if (planes_.gx[at] == 0.0f && planes_.gv[at] == 0.0f) {
                    index = noLine;
                } else {
                    index = known + static_cast<int>(newPixels_.size());
                    newPixels_.push_back({x, y});
                }
            }
            if (index >= 0)
                passLines_.push_back(index);
        }
    }
    lines_.resize(lines_.size() + newPixels_.size());
    ForEachRun(static_cast<int>(newPixels_.size()), [&](int begin, int end, int) {
        for (int n = begin; n < end; ++n) {
            const auto [x, y] = newPixels_[n];
            const size_t at = static_cast<size_t>(y) * w_ + x;
            lines_[known + n] = MakeLine(x, y, planes_.gx[at], planes_.gv[at]);
        }
    });
}

void VoteCaster::CastLine(VoteLine line, uint8_t* votes) const
{
    for (int k = line.first; k < line.end; ++k) {
        // In range by construction of first and end.
        const int o = static_cast<int>(k * line.slope + line.offset);
        uint8_t& counter = votes[static_cast<size_t>(o) * w_ + k];
        counter += counter != 255;
    }
}

// Each run counts its share of the lines in a plane of its own; a counter
// saturating at 255 ends the same whatever the order of its increments, and
// adding the planes with saturation gives that same end.
void VoteCaster::CastVotes(const uint8_t* edges, uint8_t* votes)
{
    CollectPassLines(edges);
    const size_t size = static_cast<size_t>(w_) * h_;
    const int lineCount = static_cast<int>(passLines_.size());
    const int runs = RunCount(lineCount);
    runPlanes_.resize(runs - 1);
    ForEachRun(lineCount, [&](int begin, int end, int run) {
        uint8_t* plane = votes;
        if (run > 0) {
            runPlanes_[run - 1].assign(size, 0);
            plane = runPlanes_[run - 1].data();
        } else {
            std::fill(votes, votes + size, uint8_t{0});
        }
        for (int n = begin; n < end; ++n)
            CastLine(lines_[passLines_[n]], plane);
    });
    if (runs == 1)
        return;
    ForEachRun(h_, [&](int begin, int end, int) {
        const size_t first = static_cast<size_t>(begin) * w_;
        const size_t last = static_cast<size_t>(end) * w_;
        for (const std::vector<uint8_t>& plane : runPlanes_)
            for (size_t i = first; i < last; ++i)
                votes[i] = static_cast<uint8_t>(std::min(votes[i] + plane[i], 255));
    });
}

void SharpenPeaks(const uint8_t* votes, uint8_t* peaks, int w, int h)
{
    std::fill(peaks, peaks + static_cast<size_t>(w) * h, uint8_t{0});
    auto v = [&](int y, int x) { return static_cast<int>(votes[static_cast<size_t>(y) * w + x]); };
    for (int y = 2; y <= h - 3; ++y) {
        for (int x = 2; x <= w - 3; ++x) {
            const int cross = v(y - 1, x) + v(y + 1, x) + v(y, x - 1) + v(y, x + 1) + v(y, x - 2);
            const int outer = v(y - 1, x - 1) + v(y - 1, x + 1) + v(y + 1, x - 1) + v(y + 1, x + 1) + v(y - 2, x) +
                              v(y + 2, x);
            const int value = 16 * v(y, x) - 2 * cross - outer;
            peaks[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(std::clamp(value, 0, 255));
        }
    }
}

}  // namespace korvane
