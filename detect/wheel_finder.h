// Finds the two wheels of a car photographed from the side.
#pragma once

#include "detect/edge_progress.h"

#include <array>
#include <cstdint>

namespace korvane {

// source: 24-bit blue-green-red, bottom row first, w * h pixels.
// Returns the number of wheels found; 2 means the three arrays hold the left
// (index 0) and right (index 1) circles, y counted from the bottom row.
// gaussianHalfWidth receives the edge detector's value of its last pass.
// progress receives the edge detector's steps; OutOfStorage is thrown when
// the finder's working memory cannot be had.
int FindWheels(const uint8_t* source, int w, int h, std::array<int, 2>& wheelX, std::array<int, 2>& wheelY,
               std::array<int, 2>& wheelRadius, int& gaussianHalfWidth, const EdgeProgressSink& progress);

}  // namespace korvane
