// Catalogue pictures drawn in code, standing in for the site's downloads in
// tests, benchmarks and sample renders: a five-spoke rim with exactly black
// openings, a black sticker design on white, a fuel-flap cover and an
// antenna, the last two stored upside down as the site stores them.
#pragma once

#include "app/catalogue.h"
#include "tests/support/bmp_bytes.h"

#include <string>

namespace korvane::fixtures {

test::RgbPicture SampleRim(int side);
test::RgbPicture SampleSticker();  // 400 x 100
test::RgbPicture SampleFlap();     // 90 x 120
test::RgbPicture SampleAntenna();  // 24 x 160

// Writes the four pictures into `folder` (which must exist) under the names
// the dispatcher downloads to, and returns their paths.
CatalogueFiles WriteSampleCatalogue(const std::string& folder);

}  // namespace korvane::fixtures
