// Fuel-flap covers and antennas, drawn on pure white. White multiplies the
// photo by one, so only the item itself shows on the car.
#pragma once

#include "tools/catalogue/raster.h"

namespace korvane::catalogue {

Design RacingCapDesign();     // 160 x 160, brushed aluminium, eight bolts
Design CarbonFlapDesign();    // 160 x 160, woven carbon square
Design ChromeCapDesign();     // 160 x 160, chrome dome
Design AnodisedCapDesign();   // 160 x 160, red anodised with a lever
Design MatteFlapDesign();     // 160 x 160, matte black octagon

Design SharkFinDesign(const Colour& paint);  // 200 x 110
Design WhipAntennaDesign();                  // 60 x 240
Design StubbyAntennaDesign();                // 80 x 160

}  // namespace korvane::catalogue
