/*
 * Turns a press on a wheel circle into a grab, and a drag into new circle values in the edit
 * state. MarkGrabAt tests the press against both circles in picture pixels, and ApplyMarkDrag then
 * uses that grab to change either the centre or the radius. The conversions depend on the last
 * drawing of the canvas, and nothing here redraws.
 */
#include "screen/mark_drag.h"

#include "core/arithmetic.h"
#include "core/wheel_radius.h"
#include "screen/canvas.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

double DistanceToCentre(const EditState& state, int wheel, Point picture)
{
    return std::hypot(static_cast<double>(picture.x) - state.wheelX[wheel],
                      static_cast<double>(picture.y) - state.wheelY[wheel]);
}

// The rim grip in picture pixels, at least one pixel.
double RimGripInPicture(const Screen& screen)
{
    if (screen.canvasWidth <= 0)
        return 1.0;
    // Client pixels grow by picture width over canvas width: a 2000-wide picture on an 800-wide
    // canvas gives 5 * 2000 / 800 = 12.5.
    return std::max(1.0, static_cast<double>(markRimGripPixels) * screen.state.imageWidth / screen.canvasWidth);
}

}  // namespace

MarkGrab MarkGrabAt(const Screen& screen, Point client)
{
    const EditState& state = screen.state;
    if (state.uiState != uiAdjustingWheels || !state.wheelCirclesExist || !HasPhoto(state) || screen.canvasWidth <= 0)
        return {};
    const Point picture = ClientToPicture(screen, client);
    const double grip = RimGripInPicture(screen);
    MarkGrab best;
    double bestRimDistance = grip;
    for (int wheel = 0; wheel < 2; ++wheel) {
        const int radius = state.wheelRadius[wheel];
        if (radius <= 0)
            continue;
        const double distance = DistanceToCentre(state, wheel, picture);
        const double fromRim = std::fabs(distance - radius);
        // The rim is tested before the inside, so a press just within the rim resizes. At equal
        // rim distances wheel 1 wins, and its rim also replaces a move already found for wheel 0.
        if (fromRim <= bestRimDistance) {
            best = {wheel, MarkGrip::resize};
            bestRimDistance = fromRim;
        } else if (best.grip == MarkGrip::none && distance < radius) {
            best = {wheel, MarkGrip::move};
        }
    }
    return best;
}

bool ApplyMarkDrag(Screen& screen, MarkGrab grab, Point pressed, Point released)
{
    EditState& state = screen.state;
    // A press that took nothing carries wheel -1 and must stop here, before it indexes the arrays.
    if (grab.wheel < 0 || grab.wheel > 1 || !state.wheelCirclesExist)
        return false;
    if (grab.grip == MarkGrip::move) {
        const Point moved = DragInPicturePixels(screen, pressed, released);
        state.wheelX[grab.wheel] = WrappingAdd(state.wheelX[grab.wheel], moved.x);
        state.wheelY[grab.wheel] = WrappingAdd(state.wheelY[grab.wheel], moved.y);
        return moved.x != 0 || moved.y != 0;
    }
    if (grab.grip == MarkGrip::resize) {
        const Point picture = ClientToPicture(screen, released);
        // The radius follows the release point's distance from the centre; where the press began
        // has no part in it.
        const int radius = RadiusAtDistance(DistanceToCentre(state, grab.wheel, picture));
        const bool changed = radius != state.wheelRadius[grab.wheel];
        state.wheelRadius[grab.wheel] = radius;
        return changed;
    }
    return false;
}

}  // namespace korvane
