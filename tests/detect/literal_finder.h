// Plain, literal versions of the detector's and the finder's steps: one
// pixel at a time, indexes wrapped with modulo, trigonometry worked out for
// every pixel, the whole plane scanned for every seed. Slow on purpose; the
// fast code must give the same bytes.
#pragma once

#include "core/circle_samples.h"
#include "detect/edge_detector.h"
#include "detect/wheel_stages.h"
#include "core/arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace korvane::literal {

using Plane = std::vector<std::vector<float>>;

// Planes are indexed row first, then column. DetectEdges relies on the zero fill, because it adds
// its slope sums straight into dx and dy.
inline Plane NewPlane(int h, int w)
{
    return Plane(h, std::vector<float>(w, 0.0f));
}

// A C++ remainder keeps the sign of the dividend, so size is added before the second modulo:
// Mod(-1, 5) goes from -1 to 4. size must not be zero.
inline int Mod(int index, int size)
{
    return ((index % size) + size) % size;
}

// Smooths along the rows into sx and along the columns into sy, takes slopes of those planes, then
// keeps a pixel's gradient norm where it beats the norms on both sides along the gradient. The
// half width of the mask goes back to the caller, and EdgePass uses it to blank the border.
inline void DetectEdges(float sigma, const uint8_t* grey, uint8_t* magnitude, int w, int h, int& gaussianHalfWidth)
{
    const EdgeMasks masks = BuildEdgeMasks(sigma);
    const int W = masks.taps;
    const auto& m = masks.smoothMask;
    const auto& s = masks.slopeMask;
    gaussianHalfWidth = W / 2;
    auto p = [&](int i, int j) { return static_cast<double>(grey[static_cast<size_t>(i) * w + j]); };

    Plane sx = NewPlane(h, w);
    Plane sy = NewPlane(h, w);
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            sx[i][j] = static_cast<float>(m[0] * p(i, j));
            // Both taps at distance k are summed in double, then the running total is rounded to
            // float. Another order of summing, or a single rounding at the end, could change the
            // last bits and with them the output bytes.
            for (int k = 1; k < W; ++k)
                sx[i][j] = static_cast<float>(sx[i][j] + (static_cast<double>(m[k]) * p(i, Mod(j + k, w)) +
                                                          static_cast<double>(m[k]) * p(i, Mod(j - k + w, w))));
            sy[i][j] = static_cast<float>(m[0] * p(i, j));
            for (int k = 1; k < W; ++k)
                sy[i][j] = static_cast<float>(sy[i][j] + (static_cast<double>(m[k]) * p(Mod(i + k, h), j) +
                                                          static_cast<double>(m[k]) * p(Mod(i - k + h, h), j)));
        }
    }
    Plane dx = NewPlane(h, w);
    // The slope mask is odd about its centre: the same weight is added on one side and subtracted
    // on the other, so tap 0 plays no part.
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            for (int k = 1; k < W; ++k)
                dx[i][j] = static_cast<float>(dx[i][j] + (static_cast<double>(s[k]) * sx[i][Mod(j - k + w, w)] -
                                                          static_cast<double>(s[k]) * sx[i][Mod(j + k, w)]));
    Plane dy = NewPlane(h, w);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            for (int k = 1; k < W; ++k)
                dy[i][j] = static_cast<float>(dy[i][j] + (static_cast<double>(s[k]) * sy[Mod(i - k + h, h)][j] -
                                                          static_cast<double>(s[k]) * sy[Mod(i + k, h)][j]));

    auto N = [&](int r, int c) { return GradientNorm(dx[r][c], dy[r][c]); };
    // This pass fills the whole plane and keeps the low byte: a norm of 10 gives 400, stored as
    // 144. The next loop rewrites the interior, so these values last only in the outermost rows
    // and columns.
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            magnitude[static_cast<size_t>(i) * w + j] =
                static_cast<uint8_t>(TruncateToInt(40.0 * static_cast<double>(N(i, j))) & 0xff);

    // The outermost ring is left out because the comparison reads neighbours one row and one
    // column away without wrapping.
    for (int i = 1; i <= h - 2; ++i) {
        for (int j = 1; j <= w - 2; ++j) {
            uint8_t& out = magnitude[static_cast<size_t>(i) * w + j];
            out = 0;
            const float xc = dx[i][j];
            const float yc = dy[i][j];
            // A flat pixel stays 0. Leaving here also keeps 0 / 0 out of the ratio below.
            if (std::fabs(static_cast<double>(xc)) < 0.01 && std::fabs(static_cast<double>(yc)) < 0.01)
                continue;
            const float g = N(i, j);
            // g1 and g3 are the diagonal neighbours on opposite sides, g2 and g4 the straight
            // ones, and ratio is the weight of the diagonal. With xc = 3 and yc = 6 it is 0.5, so
            // one side is half of N(i - 1, j - 1) plus half of N(i - 1, j). Slopes of equal size
            // take the else branch with ratio 1, where the diagonals alone count.
            float ratio, g1, g2, g3, g4;
            const bool positive = static_cast<double>(xc) * static_cast<double>(yc) > 0.0;
            if (std::fabs(static_cast<double>(yc)) > std::fabs(static_cast<double>(xc))) {
                ratio = static_cast<float>(std::fabs(static_cast<double>(xc)) / std::fabs(static_cast<double>(yc)));
                g2 = N(i - 1, j);
                g4 = N(i + 1, j);
                if (positive) {
                    g1 = N(i - 1, j - 1);
                    g3 = N(i + 1, j + 1);
                } else {
                    g1 = N(i - 1, j + 1);
                    g3 = N(i + 1, j - 1);
                }
            } else {
                ratio = static_cast<float>(std::fabs(static_cast<double>(yc)) / std::fabs(static_cast<double>(xc)));
                g2 = N(i, j + 1);
                g4 = N(i, j - 1);
                if (positive) {
                    g1 = N(i + 1, j + 1);
                    g3 = N(i - 1, j - 1);
                } else {
                    g1 = N(i - 1, j + 1);
                    g3 = N(i + 1, j - 1);
                }
            }
            const double r = ratio;
            // The comparison is strict, so a tie with either side leaves the pixel at 0.
            if (g > r * g1 + (1.0 - r) * g2 && g > r * g3 + (1.0 - r) * g4) {
                const double scaled = 40.0 * static_cast<double>(g);
                // Strong norms stop at 255 here instead of wrapping: a norm of 10 gives 255, not
                // 144.
                out = scaled > 255.0 ? 255 : static_cast<uint8_t>(TruncateToInt(scaled));
            }
        }
    }
}

// Right column minus left column, the middle row counted twice. The sum is a whole number no
// larger than 1020 in size, which a float holds exactly. Border pixels stay 0.
inline std::vector<float> GradientX(const std::vector<uint8_t>& p, int w, int h)
{
    std::vector<float> gx(static_cast<size_t>(w) * h, 0.0f);
    auto at = [&](int y, int x) { return static_cast<int>(p[static_cast<size_t>(y) * w + x]); };
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x)
            gx[static_cast<size_t>(y) * w + x] = static_cast<float>(
                2 * (at(y, x + 1) - at(y, x - 1)) + at(y + 1, x + 1) + at(y - 1, x + 1) - at(y + 1, x - 1) -
                at(y - 1, x - 1));
    return gx;
}

// Takes row y - 1 minus row y + 1, so a picture that brightens with growing y gives a negative
// value. CastVotes depends on this sign when it derives the slope of its line.
inline std::vector<float> GradientV(const std::vector<uint8_t>& p, int w, int h)
{
    std::vector<float> gv(static_cast<size_t>(w) * h, 0.0f);
    auto at = [&](int y, int x) { return static_cast<int>(p[static_cast<size_t>(y) * w + x]); };
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x)
            gv[static_cast<size_t>(y) * w + x] = static_cast<float>(
                2 * (at(y - 1, x) - at(y + 1, x)) + at(y - 1, x + 1) + at(y - 1, x - 1) - at(y + 1, x + 1) -
                at(y + 1, x - 1));
    return gv;
}

// Reads packed blue, green, red triples without row padding and takes the middle between the
// largest and the smallest channel.
inline std::vector<uint8_t> Grey(const uint8_t* source, int w, int h)
{
    std::vector<uint8_t> grey(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < grey.size(); ++i) {
        const int b = source[3 * i];
        const int g = source[3 * i + 1];
        const int r = source[3 * i + 2];
        const int high = std::max({r, g, b});
        const int low = std::min({r, g, b});
        // The detour through 255.0 has to stay in double: truncation can turn a tiny rounding loss
        // into a grey one step lower, so a plain integer average of high and low need not give the
        // same byte.
        const double lightness = (high / 255.0 + low / 255.0) * 0.5;
        grey[i] = static_cast<uint8_t>(TruncateToInt(255.0 * lightness));
    }
    return grey;
}

// An edge pixel votes along the line that runs through it in the direction of its brightness
// gradient. Such lines from the rim of a circle cross at its centre, so the votes pile up there.
inline void CastVotes(const uint8_t* edges, const std::vector<float>& gx, const std::vector<float>& gv,
                      uint8_t* votes, int w, int h)
{
    std::fill(votes, votes + static_cast<size_t>(w) * h, uint8_t{0});
    const int J = w / 10;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const size_t at = static_cast<size_t>(y) * w + x;
            // In this plane 0 is an edge and 255 is background, as HysteresisThreshold leaves it.
            if (edges[at] != 0)
                continue;
            if (gx[at] == 0.0f && gv[at] == 0.0f)
                continue;  // t is not a number: o is never in range
            // A zero gv is +0: t is infinite with the sign of gx.
            const float t = gv[at] != 0.0f ? gx[at] / gv[at]
                                           : std::copysign(std::numeric_limits<float>::infinity(), gx[at]);
            const float theta = static_cast<float>(std::atan(static_cast<double>(t)));
            // The quarter turn makes the slope s equal to -gv / gx, and E is the row where the
            // line meets column 0. With gx equal to gv the slope is about -1: from the pixel in
            // column 50, row 30, the vote in column 60 falls near row 20.
            const double phi = static_cast<double>(theta) + 1.570796326795;
            const double E = (std::cos(phi) * y - std::sin(phi) * x) / std::cos(phi);
            const double s = std::tan(phi);
            // The line is followed for a tenth of the width to either side, the last column on the
            // right left out: with w = 1000 and x = 500 it covers columns 400 to 599.
            for (int k = std::max(0, x - J); k <= std::min(w, x + J) - 1; ++k) {
                const int o = TruncateToInt(k * s + E);
                if (0 < o && o < h) {
                    uint8_t& counter = votes[static_cast<size_t>(o) * w + k];
                    // The counter stays at 255, since a wrap to 0 would wipe out the strongest
                    // centres.
                    if (counter != 255)
                        ++counter;
                }
            }
        }
    }
}

// Merges nearby peaks into their mean position and clears them in the caller's plane on the way.
// The scan runs column by column, and that order decides which peak becomes a seed, so changing it
// can change the clusters.
inline std::vector<Candidate> FindClusters(uint8_t* peaks, int w, int h)
{
    std::vector<Candidate> candidates;
    auto at = [&](int y, int x) -> uint8_t& { return peaks[static_cast<size_t>(y) * w + x]; };
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (at(y, x) == 0)
                continue;
            int n = 1, sx = x, sy = y;
            for (int u = 0; u < w; ++u) {
                for (int v = 0; v < h; ++v) {
                    if (at(v, u) == 0)
                        continue;
                    const double d = std::sqrt(static_cast<double>((y - v) * (y - v) + (x - u) * (x - u)));
                    // w / 7 is an integer division, 142 for a width of 1000. The seed itself has d
                    // = 0 and is already counted in n. A seed without neighbours stays set, but no
                    // later seed can take it in, as distance is the same both ways.
                    if (d < w / 7 && d > 0) {
                        ++n;
                        sx += u;
                        sy += v;
                        at(v, u) = 0;
                        at(y, x) = 0;
                    }
                }
            }
            const int cy = sy / n;
            // With h = 600 a mean row of 400 or more is dropped. The cluster's pixels stay cleared
            // all the same.
            if (cy < (2 * h) / 3)
                candidates.push_back({sx / n, cy});
        }
    }
    return candidates;
}

// Hysteresis with a bounds check at every step of every walk.
inline void HysteresisThreshold(int high, int low, uint8_t* edges, const uint8_t* magnitude, int w, int h,
                                int gaussianHalfWidth, const EdgeProgressSink& progress)
{
    Report(progress, {EdgeProgress::Step::hysteresis});
    std::fill(edges, edges + static_cast<size_t>(w) * h, uint8_t{0});
    // A high below low asks for thresholds taken from the magnitudes. EdgePass does so by passing
    // 3 and 5.
    if (high < low) {
        const Thresholds estimated = EstimateThresholds(magnitude, w, h, gaussianHalfWidth);
        high = estimated.high;
        low = estimated.low;
        Report(progress, {EdgeProgress::Step::thresholdsFromImage, 0, high, low});
    }
    auto at = [&](int i, int j) { return static_cast<size_t>(i) * w + j; };
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            if (magnitude[at(i, j)] < high || edges[at(i, j)] != 0)
                continue;
            int r = i, c = j;
            // The walk steps to the first unmarked neighbour of at least low, in row order, and
            // never goes back to try a second branch. It ends because each step marks a new pixel.
            // A branch left behind is marked only if another walk reaches it.
            for (;;) {
                edges[at(r, c)] = 255;
                bool moved = false;
                for (int dr = -1; dr <= 1 && !moved; ++dr) {
                    for (int dc = -1; dc <= 1 && !moved; ++dc) {
                        const int nr = r + dr, nc = c + dc;
                        if ((dr == 0 && dc == 0) || nr < 0 || nr >= h || nc < 0 || nc >= w)
                            continue;
                        if (magnitude[at(nr, nc)] >= low && edges[at(nr, nc)] == 0) {
                            r = nr;
                            c = nc;
                            moved = true;
                        }
                    }
                }
                if (!moved)
                    break;
            }
        }
    }
    // Swaps the meaning of the plane: marked pixels become 0 and the rest 255, the form EdgePass
    // and CastVotes work with.
    for (size_t n = 0; n < static_cast<size_t>(w) * h; ++n)
        edges[n] = edges[n] == 0 ? 255 : 0;
}

inline void EdgePass(float sigma, const std::vector<uint8_t>& greyBackup, std::vector<uint8_t>& work,
                     std::vector<uint8_t>& magnitude, int w, int h, int& gaussianHalfWidth,
                     const EdgeProgressSink& progress)
{
    // work is overwritten with edges further down, so a pass has to start from a fresh copy of the
    // grey picture.
    work = greyBackup;
    literal::DetectEdges(sigma, work.data(), magnitude.data(), w, h, gaussianHalfWidth);
    literal::HysteresisThreshold(3, 5, work.data(), magnitude.data(), w, h, gaussianHalfWidth, progress);
    const int d = gaussianHalfWidth;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Slopes near the border were computed from wrapped rows and columns. The right side
            // loses one column more than the left: with d = 3 and w = 100, columns 3 to 95 remain.
            if (y < d || y >= h - d || x < d || x >= w - d - 1)
                work[static_cast<size_t>(y) * w + x] = 255;
        }
    }
}

inline std::vector<Candidate> CentreCandidates(const std::vector<uint8_t>& edges, const std::vector<float>& gx,
                                               const std::vector<float>& gv, int w, int h)
{
    std::vector<uint8_t> votes(edges.size());
    std::vector<uint8_t> peaks(edges.size());
    CastVotes(edges.data(), gx, gv, votes.data(), w, h);
    for (uint8_t& v : votes)
        if (v < 50)
            v = 0;
    SharpenPeaks(votes.data(), peaks.data(), w, h);
    int M = 0;
    for (uint8_t p : peaks)
        M = std::max<int>(M, p);
    // Peaks below half of the strongest are dropped, with M / 2 rounded down. In a plane without
    // peaks M is 0, nothing changes and FindClusters returns an empty list.
    for (uint8_t& p : peaks)
        if (p < M / 2)
            p = 0;
    return FindClusters(peaks.data(), w, h);
}

// count is the number of centre candidates, not of measured wheels. It can be 2 while a slot is
// still unfilled, so written tells whether position and radius of that slot were set.
struct Result {
    int count = 0;
    std::array<int, 2> wheelX{};
    std::array<int, 2> wheelY{};
    std::array<int, 2> wheelRadius{};
    std::array<bool, 2> written{};
    int gaussianHalfWidth = 0;
};

// The plain finder, with the leave conditions of its loops in place.
inline Result FindWheels(const uint8_t* source, int w, int h, const EdgeProgressSink& progress = noProgress)
{
    Result result;
    const std::vector<uint8_t> grey = Grey(source, w, h);
    const std::vector<float> gx = GradientX(grey, w, h);
    const std::vector<float> gv = GradientV(grey, w, h);
    std::vector<uint8_t> work(grey.size());
    std::vector<uint8_t> magnitude(grey.size());

    std::vector<Candidate> list;
    float sigma = 1.0f;
    bool firstPass = true;
    // Smoothing grows from sigma 1.0 in steps of 0.5 until one or two candidates are left, with
    // 4.0 as the last pass. Halves are exact in float, so the comparison with 4.5 is reliable. The
    // gradients come from the unsmoothed grey and stay the same throughout.
    for (;;) {
        if (!firstPass && (list.size() == 1 || list.size() == 2))
            break;
        firstPass = false;
        EdgePass(sigma, grey, work, magnitude, w, h, result.gaussianHalfWidth, progress);
        list = CentreCandidates(work, gx, gv, w, h);
        sigma = sigma + 0.5f;
        if (sigma == 4.5f)
            break;
    }

    int count = static_cast<int>(list.size());
    bool paired = false;
    // Takes the first pair that is nearly level and more than half the width apart: for w = 1000,
    // dx = 580 and dy = 40 pass with a quotient of 0.07. Without such a pair the list stays as it
    // is, and its first two entries are measured.
    for (int i = 0; i < count && !paired; ++i) {
        for (int j = 0; j < count && !paired; ++j) {
            if (j == i)
                continue;
            const int dx = list[j].x - list[i].x;
            const int dy = list[j].y - list[i].y;
            // dx = 0 gives a quotient that is not finite: it never qualifies.
            if (dx != 0 && std::fabs(static_cast<double>(dy) / dx) < 0.2 && std::abs(dx) > w / 2) {
                list = {list[i], list[j]};
                count = 2;
                paired = true;
            }
        }
    }
    result.count = count;
    if (count < 2)
        return result;

    sigma = 4.0f;
    int found = 0;
    // Now sigma falls from 4.0 to 1.0 until both wheels are accepted in the same pass. found
    // starts again at 0, but circles written by an earlier pass stay in the result.
    for (;;) {
        if (found == 2)
            break;
        found = 0;
        EdgePass(sigma, grey, work, magnitude, w, h, result.gaussianHalfWidth, progress);
        for (int k = 0; k < 2; ++k) {
            const int xc = list[k].x;
            const int yc = list[k].y;
            bool accepted = false;
            // Radii run from 28 to w / 15 - 1, which needs a width of at least 435. For w = 1000
            // that is 28 to 65, and more than 142 hits are required.
            if (w / 15 > 28) {
                const int T = TruncateToInt(w / 7.0);
                for (int r = 28; r <= w / 15 - 1; ++r) {
                    int hits = 0;
                    double angle = 0.0;
                    // 629 steps of 0.01 radians go once around. Neighbouring samples can fall on
                    // the same pixel, so hits counts samples, not distinct pixels. The angle is
                    // summed up step by step, and its rounding is part of the result.
                    for (int n = 0; n < 629; ++n) {
                        const int px = TruncateToInt(std::cos(angle) * r + xc);
                        const int py = TruncateToInt(std::sin(angle) * r + yc);
                        // Leaving the picture ends this circle, but the hits gathered so far still
                        // count.
                        if (!(0 < px && px < w && 0 < py && py < h))
                            break;
                        if (work[static_cast<size_t>(py) * w + px] == 0)
                            ++hits;
                        angle = angle + 0.01;
                    }
                    // The loop goes on after a match, so the largest radius with enough hits is
                    // the one kept.
                    if (hits > T) {
                        result.wheelX[k] = xc;
                        result.wheelY[k] = yc;
                        result.wheelRadius[k] = r;
                        result.written[k] = true;
                        accepted = true;
                    }
                }
            }
            if (accepted)
                ++found;
        }
        sigma = sigma - 1.0f;
        if (sigma == 0.0f)
            break;
    }
    return result;
}

}  // namespace korvane::literal
