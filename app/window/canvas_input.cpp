// The canvas under the mouse and the keys: presses, a drag drawn while the
// button is held, and the keys that move, resize, undo and redo.
#include "app/keyboard_moves.h"
#include "app/window/canvas_keys.h"
#include "app/window/korvane_dlg.h"

#include <chrono>

namespace {

korvane::Point ClientPoint(const wxMouseEvent& event)
{
    return {event.GetX(), event.GetY()};
}

}  // namespace

void CkorvaneDlg::OnLeftButtonDown(wxMouseEvent& event)
{
    editor_.OnLeftButtonDown(ClientPoint(event));
    buttonHeld_ = true;
    lastDragFrame_.reset();
    if (const korvane::MarkGrab grab = editor_.ScreenState().markGrab; grab.grip != korvane::MarkGrip::none)
        keysWheel_ = grab.wheel;
    event.Skip();
}

void CkorvaneDlg::OnLeftButtonUp(wxMouseEvent& event)
{
    dragFrame_.Stop();
    buttonHeld_ = false;
    editor_.OnLeftButtonUp(ClientPoint(event));
    liveDrag_.Released();
    event.Skip();
}

void CkorvaneDlg::OnMouseMove(wxMouseEvent& event)
{
    editor_.OnMouseMove(ClientPoint(event));
    if (buttonHeld_ && event.LeftIsDown()) {
        dragPointer_ = ClientPoint(event);
        if (!dragFrame_.IsRunning()) {
            using namespace std::chrono;
            const long long since =
                lastDragFrame_ ? duration_cast<milliseconds>(steady_clock::now() - *lastDragFrame_).count() : -1;
            dragFrame_.StartOnce(korvane::DragFrameDelay(since));
        }
    }
    event.Skip();
}

void CkorvaneDlg::OnDragFrame(wxTimerEvent&)
{
    // A command holds the canvas: the release will show where it ends.
    if (buttonHeld_ && !runningCommand_) {
        observer_.Log("drag frame");
        lastDragFrame_ = std::chrono::steady_clock::now();
        liveDrag_.ShowAt(dragPointer_);
        observer_.Log("finished drag frame");
    }
}

void CkorvaneDlg::OnCanvasKey(wxCommandEvent& event)
{
    const auto key = static_cast<CanvasKey>(event.GetId() - firstCanvasKeyId);
    switch (key) {
    case CanvasKey::undo: HandleAppCommand("undo"); return;
    case CanvasKey::redo: HandleAppCommand("redo"); return;
    case CanvasKey::grow:
    case CanvasKey::shrink: {
        // The strip's own + or − of what the keys act on, when it runs.
        const bool grow = key == CanvasKey::grow;
        RunInTurn(grow ? "key grow" : "key shrink", [this, grow] {
            const std::string command = korvane::ResizeCommandForKeys(editor_.State(), keysWheel_, grow);
            if (!command.empty())
                editor_.HandleAppCommand(command);
        });
        return;
    }
    default: {
        const KeyMove move = MoveOfKey(key);
        RunInTurn("key move " + std::to_string(move.dx) + " " + std::to_string(move.dy),
                  [this, move] {
                      editor_.ApplyChange([this, move](korvane::Editor& editor) {
                          korvane::MoveByKeys(editor, keysWheel_, move.dx, move.dy);
                      });
                  });
        return;
    }
    }
}
