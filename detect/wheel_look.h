// How much a circle in a photo looks like a wheel seen from the side: a
// light-to-dark step where the rim meets the rubber and a dark-to-light step
// where the tyre ends, each at one radius all round the centre. The pair
// check asks this of every circle.
#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// A grey picture, bottom row first, w * h bytes.
struct GreyPicture8 {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels;
};

// Luma of a 24-bit blue-green-red picture.
GreyPicture8 LumaPicture(const uint8_t* source, int w, int h);

struct WheelLook {
    double rimRadius = 0.0;    // where metal meets rubber, in pixels
    double tyreRadius = 0.0;   // where the dark ring ends: the tyre, or the arch's shadow around it
    double rimEdge = 0.0;      // share of directions with a clear light-to-dark step at rimRadius
    // The rim was found at the smallest radius the look reads: the edge of
    // whatever lies further in, a hub's or a hubcap's, as likely as a rim's.
    bool rimAtInnerLimit = false;
    double tyreEdge = 0.0;     // share of directions with a clear dark-to-light step at tyreRadius
    double score = 0.0;        // rimEdge + tyreEdge: 0 for nothing wheel-like, 2 for a wheel clear all round
    // How much the regions inside the rim differ in grey (their standard
    // deviation, in grey levels): hub, spokes, openings and lip make a rim;
    // a flat disc of one grey scores nearly 0, whatever the grain over it.
    double rimStructure = 0.0;
    // 1 for a wheel of ordinary brightness; for a dark one, how much smaller
    // than usual its steps are (the steps above are counted at that scale).
    double contrastScale = 1.0;
};

// The look of the circle around (cx, cy) whose radius lies somewhere between
// the rim's and the tyre's outer edge.
WheelLook LookAtWheel(const GreyPicture8& grey, double cx, double cy, double radius);

}  // namespace korvane
