// The stages of the wheel finder, each on plain arrays, so that the tests can
// hold every one of them against a plain version.
#pragma once

#include "detect/edge_progress.h"
#include "detect/edge_workspace.h"
#include "detect/wheel_votes.h"

#include <cstdint>
#include <vector>

namespace korvane {

struct Candidate {
    int x = 0;
    int y = 0;
};

// Lightness of hue-saturation-lightness, trunc(255 * (max / 255 + min / 255) / 2).
std::vector<uint8_t> GreyPicture(const uint8_t* source, int w, int h);
void GreyPicture(const uint8_t* source, int w, int h, uint8_t* grey);

// One edge-detection pass: edges receives the edge picture (0 edge, 255
// other) with its border blanked: gaussianHalfWidth rows at the bottom and
// top and columns at the left, one column more at the right.
void EdgePass(float sigma, const uint8_t* grey, uint8_t* edges, uint8_t* magnitude, int w, int h,
              int& gaussianHalfWidth, const EdgeProgressSink& progress);

// The same with the detector's rows kept in workspace.
void EdgePass(float sigma, const uint8_t* grey, uint8_t* edges, uint8_t* magnitude, int w, int h,
              int& gaussianHalfWidth, const EdgeProgressSink& progress, EdgeWorkspace& workspace);

// Groups the non-zero cells of peaks (which it clears as they join) around
// seeds taken in column-major order; a cell joins when it lies within w / 7
// of the seed. Clusters centred in the top third are dropped.
std::vector<Candidate> FindClusters(uint8_t* peaks, int w, int h);

// Votes, their threshold, sharpening, the peak threshold and the clusters of
// one edge picture. votes and peaks are w * h working buffers.
std::vector<Candidate> CentreCandidates(const uint8_t* edges, VoteCaster& caster, uint8_t* votes, uint8_t* peaks,
                                        int w, int h);

// The first pair (in candidate order) lying side by side more than half the
// width apart, or the candidates unchanged.
std::vector<Candidate> PairWheels(const std::vector<Candidate>& candidates, int w);

// The largest radius from 28 up to w / 15 - 1 whose circle around centre
// falls on edges at more than trunc(w / 7.0) of its 629 samples; 0 if none.
int MeasureRadius(const uint8_t* edges, int w, int h, Candidate centre);

}  // namespace korvane
