/*
 * Applies the canvas keys to what the current screen works on: a wheel circle during adjustment,
 * otherwise the active layer's overlay. Moves are written into the edit state and redrawn through
 * the editor, whereas resizing only returns a command name for the caller to run. A move records
 * no undo step itself; Editor::ApplyChange does so when the move is run through it.
 */
#include "app/keyboard_moves.h"

#include "core/arithmetic.h"
#include "core/ascii_case.h"

#include <optional>

namespace korvane {
namespace {

std::optional<OverlayFields> ActiveOverlayFields(EditState& state)
{
    switch (state.activeLayer) {
    case layerSticker: return StickerFields(state);
    case layerFlap: return FlapFields(state);
    case layerAntenna: return AntennaFields(state);
    default: return std::nullopt;
    }
}

bool KeysActOnWheels(const EditState& state)
{
    return state.uiState == uiAdjustingWheels && state.wheelCirclesExist;
}

}  // namespace

std::optional<int> WheelOfCommand(const std::string& command)
{
    auto startsWith = [&command](const std::string& prefix) {
        // The strict size test refuses a bare "left_" or "right_" with nothing after it.
        return command.size() > prefix.size() && StartsWithAnyCase(command, prefix);
    };
    if (startsWith("left_"))
        return 0;
    if (startsWith("right_"))
        return 1;
    return std::nullopt;
}

void MoveByKeys(Editor& editor, int wheel, int dx, int dy)
{
    EditState& state = editor.State();
    if (!HasPhoto(state))
        return;
    if (state.uiState == uiAdjustingWheels) {
        if (!KeysActOnWheels(state) || wheel < 0 || wheel > 1)
            return;
        // RedrawWheelOutlines only paints, so the change has to be announced here; the overlay
        // branch below gets this from RenderComposite.
        editor.StartChange();
        state.wheelX[wheel] = WrappingAdd(state.wheelX[wheel], dx);
        state.wheelY[wheel] = WrappingAdd(state.wheelY[wheel], dy);
        editor.RedrawWheelOutlines();
        return;
    }
    // As the strip's arrows do: the overlay counts as adjusted.
    const std::optional<OverlayFields> overlay = ActiveOverlayFields(state);
    if (!overlay || !overlay->on)
        return;
    // pos and adjusted refer into the state, so these writes reach the overlay itself although the
    // optional is const.
    overlay->pos.x = WrappingAdd(overlay->pos.x, dx);
    overlay->pos.y = WrappingAdd(overlay->pos.y, dy);
    overlay->adjusted = 1;
    editor.RenderComposite();
}

std::string ResizeCommandForKeys(EditState& state, int wheel, bool grow)
{
    if (!HasPhoto(state))
        return {};
    if (state.uiState == uiAdjustingWheels) {
        if (!KeysActOnWheels(state) || wheel < 0 || wheel > 1)
            return {};
        // Wheel 1 without grow gives "right_moins", which WheelOfCommand maps back to 1.
        return std::string(wheel == 0 ? "left" : "right") + (grow ? "_plus" : "_moins");
    }
    const char* layer = state.activeLayer == layerSticker  ? "stick"
                        : state.activeLayer == layerFlap    ? "trappe"
                        : state.activeLayer == layerAntenna ? "antenne"
                                                            : nullptr;
    const std::optional<OverlayFields> overlay = ActiveOverlayFields(state);
    // layer is null for exactly the layers that have no overlay fields, so testing it first guards
    // the dereference.
    if (!layer || !overlay->on)
        return {};
    return std::string(layer) + (grow ? "_plus" : "_moins");
}

}  // namespace korvane
