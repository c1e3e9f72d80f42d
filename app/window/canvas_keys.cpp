/*
 * Keeps the key combinations in one table and serves both directions. CanvasKeyEntries gives each
 * combination an id made of the first id plus the key's enum value, and MoveOfKey turns a key,
 * once recovered from such an id, into a signed step. Whoever handles the id must therefore
 * subtract the same first id that was passed here.
 */
#include "app/window/canvas_keys.h"

namespace {

constexpr int nearStep = 1;
constexpr int farStep = 10;  // with Shift

struct KeyBinding {
    int flags;
    int keyCode;
    CanvasKey key;
};

// Several combinations may name one key and then share its id: Ctrl+Shift+Z and Ctrl+Y both arrive
// as redo.
const KeyBinding keyBindings[] = {
    {wxACCEL_CTRL, 'Z', CanvasKey::undo},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', CanvasKey::redo},
    {wxACCEL_CTRL, 'Y', CanvasKey::redo},
    {wxACCEL_NORMAL, WXK_LEFT, CanvasKey::left},
    {wxACCEL_NORMAL, WXK_RIGHT, CanvasKey::right},
    {wxACCEL_NORMAL, WXK_UP, CanvasKey::up},
    {wxACCEL_NORMAL, WXK_DOWN, CanvasKey::down},
    {wxACCEL_SHIFT, WXK_LEFT, CanvasKey::farLeft},
    {wxACCEL_SHIFT, WXK_RIGHT, CanvasKey::farRight},
    {wxACCEL_SHIFT, WXK_UP, CanvasKey::farUp},
    {wxACCEL_SHIFT, WXK_DOWN, CanvasKey::farDown},
    // + is Shift with = on most layouts, and the toolkit may name it by
    // either; = alone does the same.
    {wxACCEL_NORMAL, '+', CanvasKey::grow},
    {wxACCEL_SHIFT, '+', CanvasKey::grow},
    {wxACCEL_NORMAL, '=', CanvasKey::grow},
    {wxACCEL_SHIFT, '=', CanvasKey::grow},
    {wxACCEL_NORMAL, WXK_NUMPAD_ADD, CanvasKey::grow},
    {wxACCEL_NORMAL, '-', CanvasKey::shrink},
    {wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT, CanvasKey::shrink},
};

}  // namespace

std::vector<wxAcceleratorEntry> CanvasKeyEntries(int firstId)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const KeyBinding& binding : keyBindings)
        entries.emplace_back(binding.flags, binding.keyCode, firstId + static_cast<int>(binding.key));
    return entries;
}

KeyMove MoveOfKey(CanvasKey key)
{
    switch (key) {
    case CanvasKey::left: return {-nearStep, 0};
    case CanvasKey::right: return {nearStep, 0};
    case CanvasKey::up: return {0, nearStep};
    case CanvasKey::down: return {0, -nearStep};
    case CanvasKey::farLeft: return {-farStep, 0};
    case CanvasKey::farRight: return {farStep, 0};
    case CanvasKey::farUp: return {0, farStep};
    case CanvasKey::farDown: return {0, -farStep};
    // Undo, redo, grow and shrink have no step, so a caller has to sort them out before it moves
    // anything.
    default: return {};
    }
}
