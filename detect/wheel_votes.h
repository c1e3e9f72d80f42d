// Centre votes of the wheel finder: every edge pixel votes along its gradient
// line, in a band of columns around it, into saturating 8-bit counters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane {

// The gradient planes of the grey picture (one-pixel frame 0), w * h each.
struct GradientPlanes {
    std::vector<float> gx;  // grows with brightness to the right
    std::vector<float> gv;  // grows with brightness towards row 0
};

GradientPlanes ComputeGradientPlanes(const uint8_t* grey, int w, int h);

// Casts the votes of one edge picture (0 = edge). A pixel's gradient line
// does not depend on the pass, so the caster remembers every line it worked
// out and the columns where it stays inside the picture; passes after the
// first pay only for the pixels that were never edges before.
//
// The counters are cast band by band: a band is a run of rows small enough
// to stay in a core's cache, it is counted by one thread, and each line
// gives it the part of its cells that falls in its rows.
class VoteCaster {
public:
    // w * h must not pass 2^32.
    VoteCaster(const GradientPlanes& planes, int w, int h);

    // Writes all w * h counters of votes; those below floor are written as 0.
    void CastVotes(const uint8_t* edges, uint8_t* votes, int floor = 0);

private:
    // The cells (o, k) with first <= k < end get a vote, o = trunc(k * slope
    // + offset); o runs from lowRow to highRow (either way, by the slope).
    struct VoteLine {
        double slope = 0.0;
        double offset = 0.0;
        int first = 0;
        int end = 0;
        int lowRow = 0;
        int highRow = 0;
    };

    // In lineIndex_: a line not worked out yet, and no line (no gradient, or
    // no cell inside the picture).
    static constexpr int unknownLine = -1;
    static constexpr int noLine = -2;

    // The lines of one run of rows. A run covers the same rows in every
    // pass, so its lines are its own and numbered as it finds them.
    struct alignas(64) RunLines {
        std::vector<VoteLine> lines;
        std::vector<std::vector<int>> bands;  // this pass's lines that cross each band
    };

    // A run's room for counting a band, kept from pass to pass.
    struct alignas(64) BandBuffers {
        std::vector<uint16_t> counts;
        std::vector<uint32_t> cells;  // of one line
    };

    void CollectPassLines(const uint8_t* edges);
    VoteLine MakeLine(int x, int y, float gx, float gv) const;
    void CastBand(int band, uint8_t* votes, int floor, BandBuffers& buffers) const;

    const GradientPlanes& planes_;
    int w_;
    int h_;
    int bandRows_;
    int bandCount_;
    std::vector<int> lineIndex_;  // each pixel's line among its run's lines
    std::vector<RunLines> runs_;
    std::vector<BandBuffers> bandBuffers_;
};

// The 5 x 5 sharpening of the vote plane (asymmetric: the cell two columns
// to the left counts, the one two to the right does not), clamped to
// 0 .. 255, with a two-pixel frame of 0. Returns the largest peak.
int SharpenPeaks(const uint8_t* votes, uint8_t* peaks, int w, int h);

}  // namespace korvane
