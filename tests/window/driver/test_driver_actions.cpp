// The test driver's actions on the window: a click through a page's own
// script, a drag with the real pointer, a screenshot of the screen.
#include "app/window/html_ctrl.h"
#include "app/window/korvane_dlg.h"
#include "screen/canvas.h"
#include "tests/window/driver/test_driver.h"

#include <wx/process.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// How long a link that is not on its pane's page yet is looked for, or
// a page that has not heard the pointer let go is asked again.
constexpr long linkWaitMilliseconds = 20000;
// How long a button held for a number of repeats is held at most, within
// the step's time.
constexpr long longestHoldMilliseconds = 15000;

// The command a link "app:NAME" sends, as the window logs it.
std::string CommandOfLink(const std::string& href)
{
    return "command " + href.substr(std::min<size_t>(href.find(':') + 1, href.size()));
}

std::string JavaScriptString(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

}  // namespace

CHtmlCtrl* TestDriver::ScriptAnswered(const std::string& paneName, const std::string& script,
                                      const std::string& whatIsMissing, wxLongLong lookingSince)
{
    CHtmlCtrl* pane = PaneNamed(paneName);
    if (!pane || !pane->Browser()) {
        Fail("no pane " + paneName);
        return nullptr;
    }
    switch (click_) {
    case Click::none: {
        wxWebView* browser = pane->Browser();
        browser->Unbind(wxEVT_WEBVIEW_SCRIPT_RESULT, &TestDriver::OnScriptResult, this);
        browser->Bind(wxEVT_WEBVIEW_SCRIPT_RESULT, &TestDriver::OnScriptResult, this);
        click_ = Click::sent;
        browser->RunScriptAsync(wxString::FromUTF8(script));
        return nullptr;
    }
    case Click::sent: return nullptr;
    case Click::missing:
        // On a busy machine a pane may still be loading the page the last
        // command gave it: its link is looked for again until it is there.
        if (wxGetLocalTimeMillis() - lookingSince < linkWaitMilliseconds)
            click_ = Click::none;
        else
            Fail("no " + whatIsMissing + " in " + paneName);
        return nullptr;
    case Click::done: return pane;
    }
    return nullptr;
}

CHtmlCtrl* TestDriver::LinkAnswered(const std::string& paneName, const std::string& href, const std::string& onFound)
{
    return ScriptAnswered(paneName,
                          "(function(){var links=document.querySelectorAll('a');"
                          "for(var i=0;i<links.length;i++){if(links[i].getAttribute('href')===" +
                              JavaScriptString(href) + "){" + onFound + "}}return 'missing';})()",
                          "link " + href, stepStarted_);
}

bool TestDriver::ClickLink(const std::string& paneName, const std::string& href)
{
    // The page's own link is clicked, so the browser's navigation and its
    // interception run exactly as for a person's click.
    return LinkAnswered(paneName, href, "links[i].click();return 'ok';") != nullptr;
}

void TestDriver::OnScriptResult(wxWebViewEvent& event)
{
    if (click_ != Click::sent)
        return;
    scriptAnswer_ = std::string(event.GetString().utf8_str());
    click_ = !event.IsError() && scriptAnswer_ != "missing" ? Click::done : Click::missing;
}

bool TestDriver::HoldLink(const std::string& paneName, const std::string& href, const HoldEnd& end)
{
    switch (hold_) {
    case Hold::none: {
        // Where the link is in its pane, so the real pointer can press it.
        CHtmlCtrl* pane = LinkAnswered(paneName, href,
                                       "var r=links[i].getBoundingClientRect();"
                                       "return Math.round(r.left+r.width/2)+' '+Math.round(r.top+r.height/2);");
        if (!pane)
            return false;
        wxPoint inPane;
        std::sscanf(scriptAnswer_.c_str(), "%d %d", &inPane.x, &inPane.y);
        heldAt_ = pane->Browser()->ClientToScreen(inPane);
        Log(end.repeats > 0 ? "holding " + href + " for " + std::to_string(end.repeats) + " repeats"
                            : "holding " + href + " for " + std::to_string(end.milliseconds) + " ms");
        hold_ = Hold::pressing;
        return RunTool(wxString::Format("mousemove %d %d sleep 0.2 mousedown 1", heldAt_.x, heldAt_.y));
    }
    case Hold::pressing:
        if (!RunTool({}))
            return false;
        hold_ = Hold::held;
        heldSince_ = wxGetLocalTimeMillis();
        commandsBeforeHold_ = loggedCommands_[CommandOfLink(href)];
        return false;
    case Hold::held: {
        // Held for its time, or until the window has had the command the
        // given number of times more: on a busy machine a page repeats
        // slower than its pace, so a count is not a time.
        const long held = (wxGetLocalTimeMillis() - heldSince_).ToLong();
        const bool over = end.repeats > 0 ? loggedCommands_[CommandOfLink(href)] - commandsBeforeHold_ >= end.repeats ||
                                                held >= longestHoldMilliseconds
                                          : held >= end.milliseconds;
        if (!over)
            return false;
        hold_ = Hold::releasing;
        return RunTool(wxString::Format("mousemove %d %d sleep 0.1 mouseup 1 sleep 0.3", heldAt_.x,
                                        heldAt_.y + end.releaseBelow));
    }
    case Hold::releasing:
        if (!RunTool({}))
            return false;
        hold_ = Hold::released;
        releasedAt_ = wxGetLocalTimeMillis();
        click_ = Click::none;
        return false;
    case Hold::released:
        // The page repeats its button until it hears the release, which on
        // a busy machine comes well after the pointer's: the step ends once
        // the page has heard it, so every repeat it sent has reached us.
        if (!ScriptAnswered(paneName, "(function(){return window.korvaneTestButtonHeld?'missing':'released';})()",
                            "release of " + href, releasedAt_))
            return false;
        hold_ = Hold::none;
        return true;
    }
    return false;
}

bool TestDriver::OverlayMiddle(wxPoint& middle)
{
    korvane::Editor& editor = dialog_->EditorOf();
    const korvane::EditState& state = editor.State();
    const korvane::Point* pos = korvane::ActiveOverlayPos(state);
    const korvane::OverlaySize* size = korvane::ActiveOverlaySize(state);
    if (!pos || !size || state.imageWidth <= 0 || state.imageHeight <= 0) {
        Fail("no overlay on the canvas");
        return false;
    }
    const korvane::Screen& screen = editor.ScreenState();
    middle.x = state.canvasLeft + static_cast<long>(screen.canvasWidth) * (pos->x + size->width / 2) / state.imageWidth;
    middle.y = state.canvasTop + screen.canvasHeight -
               static_cast<long>(screen.canvasHeight) * (pos->y + size->height / 2) / state.imageHeight;
    Log("canvas " + std::to_string(screen.canvasWidth) + " " + std::to_string(screen.canvasHeight) + " picture " +
        std::to_string(state.imageWidth) + " " + std::to_string(state.imageHeight));
    Log("overlay before " + std::to_string(pos->x) + " " + std::to_string(pos->y));
    Log("pressed at " + std::to_string(middle.x) + " " + std::to_string(middle.y));
    return true;
}

bool TestDriver::DragOverlay(int dx, int dy)
{
    if (dragProcess_ == 0) {
        wxPoint middle;
        if (!OverlayMiddle(middle))
            return false;
        StartPointerDrag(middle, middle + wxPoint(dx, dy));
        return false;
    }
    if (!PointerDragDone())
        return false;
    const korvane::Point* pos = korvane::ActiveOverlayPos(dialog_->EditorOf().State());
    Log("overlay after " + std::to_string(pos->x) + " " + std::to_string(pos->y));
    return true;
}

bool TestDriver::PointerDownOnWheel(int wheel)
{
    if (dragProcess_ == 0) {
        const korvane::EditState& state = dialog_->EditorOf().State();
        const korvane::Screen& screen = dialog_->EditorOf().ScreenState();
        if (wheel < 0 || wheel > 1 || !state.wheelCirclesExist || state.imageWidth <= 0 || state.imageHeight <= 0) {
            Fail("no wheel mark to take");
            return false;
        }
        pressedAt_.x = state.canvasLeft + static_cast<long>(screen.canvasWidth) * state.wheelX[wheel] / state.imageWidth;
        pressedAt_.y = state.canvasTop + screen.canvasHeight -
                       static_cast<long>(screen.canvasHeight) * state.wheelY[wheel] / state.imageHeight;
        Log("canvas " + std::to_string(screen.canvasWidth) + " " + std::to_string(screen.canvasHeight) + " picture " +
            std::to_string(state.imageWidth) + " " + std::to_string(state.imageHeight));
    }
    return PointerDown(pressedAt_);
}

bool TestDriver::PointerDownOnOverlay()
{
    if (dragProcess_ == 0 && !OverlayMiddle(pressedAt_))
        return false;
    return PointerDown(pressedAt_);
}

bool TestDriver::PointerDown(const wxPoint& client)
{
    pressedAt_ = client;
    const wxPoint at = dialog_->ClientToScreen(client);
    return RunTool(wxString::Format("mousemove %d %d sleep 0.2 mousedown 1 sleep 0.2", at.x, at.y));
}

bool TestDriver::PointerMove(int dx, int dy)
{
    // Halfway first, then the rest, as a hand moves: more than one motion
    // reaches the window while the button is held.
    const wxPoint from = dialog_->ClientToScreen(pressedAt_);
    const wxPoint to = from + wxPoint(dx, dy);
    const wxPoint half = from + wxPoint(dx / 2, dy / 2);
    return RunTool(wxString::Format("mousemove %d %d sleep 0.1 mousemove %d %d sleep 0.5", half.x, half.y, to.x, to.y));
}

bool TestDriver::PointerSweep(int dx, int dy, int moves)
{
    // One motion every 5 ms, faster than the screen's refresh, as a quick
    // hand sends them: the drag is drawn as often as the window can.
    const wxPoint from = dialog_->ClientToScreen(pressedAt_);
    wxString tool;
    for (int k = 1; k <= moves; ++k) {
        const wxPoint at = from + wxPoint(dx * k / std::max(moves, 1), dy * k / std::max(moves, 1));
        tool += wxString::Format("mousemove %d %d sleep 0.005 ", at.x, at.y);
    }
    return RunTool(tool + "sleep 0.3");
}

void TestDriver::PressKeys(const std::string& keys)
{
    // From inside a question: nothing waits for the tool, the question
    // ends when its key arrives.
    wxExecute(wxString::FromUTF8("xdotool sleep 0.3 key --delay 150" + keys), wxEXEC_ASYNC);
}

bool TestDriver::DropFromOutside(const std::string& placeName, const std::string& file)
{
    // The canvas, or the pane of that name.
    wxRect place = dialog_->GetScreenRect();
    if (placeName != "canvas") {
        CHtmlCtrl* pane = PaneNamed(placeName);
        if (!pane || !pane->Browser()) {
            Fail("no pane " + placeName);
            return false;
        }
        place = pane->Browser()->GetScreenRect();
    }
    if (dragSourceProcess_ == 0) {
        dragSourceProcess_ = wxExecute(wxString::FromUTF8(std::string(KORVANE_TEST_DRAG_SOURCE " '") + file + "'"),
                                       wxEXEC_ASYNC);
        if (dragSourceProcess_ <= 0) {
            dragSourceProcess_ = 0;
            Fail("cannot run the drag source");
        }
        return false;
    }
    // Pressed in the source's window once it is drawn, then moved in steps,
    // as a hand moves, so the drag starts and every window on the way hears
    // of it.
    if (!dropReleased_) {
        const wxPoint to = place.GetPosition() + place.GetSize() / 2;
        wxString moves = "search --sync --name korvane-test-drag-source-ready sleep 0.5 mousemove 60 40 sleep 0.2 "
                         "mousedown 1";
        constexpr int stepCount = 10;
        for (int k = 1; k <= stepCount; ++k)
            moves += wxString::Format(" sleep 0.05 mousemove %d %d", 60 + (to.x - 60) * k / stepCount,
                                      40 + (to.y - 40) * k / stepCount);
        if (!RunTool(moves + " sleep 0.3 mouseup 1 sleep 0.5"))
            return false;
        dropReleased_ = true;
    }
    // The source ends once the drop is over: on a busy machine that can be
    // well after the pointer was let go.
    if (wxProcess::Exists(dragSourceProcess_))
        return false;
    dragSourceProcess_ = 0;
    dropReleased_ = false;
    return true;
}

bool TestDriver::RunTool(const wxString& arguments)
{
    if (dragProcess_ == 0) {
        dragProcess_ = wxExecute("xdotool " + arguments, wxEXEC_ASYNC);
        if (dragProcess_ <= 0) {
            dragProcess_ = 0;
            Fail("cannot run xdotool");
        }
        return false;
    }
    return PointerDragDone();
}
