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
class VoteCaster {
public:
    // w * h must not pass 2^32.
    VoteCaster(const GradientPlanes& planes, int w, int h);

    // Writes all w * h counters of votes.
    void CastVotes(const uint8_t* edges, uint8_t* votes);

private:
    // The cells (o, k) with first <= k < end get a vote, o = trunc(k * slope + offset).
    struct VoteLine {
        double slope = 0.0;
        double offset = 0.0;
        int first = 0;
        int end = 0;
    };

    static constexpr int unknownLine = -1;
    static constexpr int noLine = -2;
    // In a run's list of a pass, newLine - n stands for the run's n-th new line.
    static constexpr int newLine = -3;

    // What one run of rows finds in a pass.
    struct RunLines {
        std::vector<int> pass;            // the lines of its edge pixels, in row order
        std::vector<std::size_t> pixels;  // where its new lines come from
        std::vector<VoteLine> lines;      // its new lines
    };

    void CollectPassLines(const uint8_t* edges);
    VoteLine MakeLine(int x, int y, float gx, float gv) const;
    void CastLine(VoteLine line, uint16_t* counts, uint32_t* cells) const;

    const GradientPlanes& planes_;
    int w_;
    int h_;
    std::vector<int> lineIndex_;
    std::vector<VoteLine> lines_;
    std::vector<int> passLines_;                    // lines of this pass's edge pixels
    std::vector<std::vector<uint16_t>> runCounts_;  // each run's counts of one batch
    std::vector<std::vector<uint8_t>> runVotes_;    // each run's saturated votes (run 0: the result)
};

// The 5 x 5 sharpening of the vote plane (asymmetric: the cell two columns
// to the left counts, the one two to the right does not), clamped to
// 0 .. 255, with a two-pixel frame of 0.
void SharpenPeaks(const uint8_t* votes, uint8_t* peaks, int w, int h);

}  // namespace korvane
