// Rims one to three inches larger in the same wheel openings: the wheel
// circles grow from their confirmed radius by the ratio of the rim sizes.
#include "compose/render.h"
#include "core/rim_sizes.h"

#include <climits>
#include <cstdint>

namespace korvane {

void EnlargeRims(EditState& state, int inches)
{
    const int64_t confirmedInches = ConfirmedInches(state.rimSizeIndex);
    const int64_t largerInches = confirmedInches + inches;
    // No confirmed size to scale from; keep the circles as they are.
    if (confirmedInches <= 0 || largerInches < 0 || largerInches > INT_MAX)
        return;
    state.rimSizeInches = static_cast<int>(largerInches);
    // Before detection there are no circles to enlarge; the size still counts.
    if (state.wheelCirclesExist) {
        for (int wheel = 0; wheel < 2; ++wheel) {
            const int64_t radius = int64_t{state.savedWheelRadius[wheel]} * largerInches / confirmedInches;
            state.wheelRadius[wheel] = radius > INT_MAX ? INT_MAX : static_cast<int>(radius);
        }
    }
    state.activeLayer = layerRims;
}

}  // namespace korvane
