// The test driver's actions on the window: a click through a page's own
// script, a drag with the real pointer, a screenshot of the screen.
#include "app/window/html_ctrl.h"
#include "app/window/korvane_dlg.h"
#include "app/window/test_driver.h"
#include "screen/canvas.h"

#include <wx/process.h>
#include <wx/utils.h>

#include <filesystem>

namespace {

// Escapes quotes and backslashes so that the text cannot end the literal early: it's becomes
// 'it\'s'.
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

// Spread over several ticks: the first call sends the script, later ones wait until OnScriptResult
// records its answer. The script compares the href attribute as the page writes it, not the
// resolved address, and clicks the first match.
bool TestDriver::ClickLink(const std::string& paneName, const std::string& href)
{
    CHtmlCtrl* pane = PaneNamed(paneName);
    if (!pane || !pane->Browser()) {
        Fail("no pane " + paneName);
        return false;
    }
    switch (click_) {
    case Click::none: {
        wxWebView* browser = pane->Browser();
        // Removing an earlier binding first keeps repeated clicks in one pane from piling up
        // handlers.
        browser->Unbind(wxEVT_WEBVIEW_SCRIPT_RESULT, &TestDriver::OnScriptResult, this);
        browser->Bind(wxEVT_WEBVIEW_SCRIPT_RESULT, &TestDriver::OnScriptResult, this);
        // The page's own link is clicked, so the browser's navigation and
        // its interception run exactly as for a person's click.
        const std::string script = "(function(){var links=document.querySelectorAll('a');"
                                   "for(var i=0;i<links.length;i++){if(links[i].getAttribute('href')===" +
                                   JavaScriptString(href) +
                                   "){links[i].click();return 'ok';}}return 'missing';})()";
        // Set before the script is sent, since OnScriptResult ignores a result in any other state.
        click_ = Click::sent;
        browser->RunScriptAsync(wxString::FromUTF8(script));
        return false;
    }
    case Click::sent: return false;
    case Click::done: return true;
    case Click::missing: Fail("no link " + href + " in " + paneName); return false;
    }
    return false;
}

void TestDriver::OnScriptResult(wxWebViewEvent& event)
{
    // A result that no waiting click asked for is dropped.
    if (click_ != Click::sent)
        return;
    click_ = !event.IsError() && event.GetString() == "ok" ? Click::done : Click::missing;
}

// Runs once per tick. The position is looked up afresh each time, so the "after" line logs where
// the overlay is once the pointer process has ended.
bool TestDriver::DragOverlay(int dx, int dy)
{
    korvane::Editor& editor = dialog_->EditorOf();
    const korvane::EditState& state = editor.State();
    const korvane::Point* pos = korvane::ActiveOverlayPos(state);
    const korvane::OverlaySize* size = korvane::ActiveOverlaySize(state);
    if (!pos || !size) {
        Fail("no overlay to drag");
        return false;
    }
    if (dragProcess_ == 0) {
        // The overlay's middle on screen, by the last drawing.
        const korvane::Screen& screen = editor.ScreenState();
        // Scales picture units to canvas pixels, multiplying first to lose less to integer
        // division: canvas width 400, picture width 800, x 100 and overlay width 200 give 400 *
        // 200 / 800 = 100 pixels from the left edge.
        const long middleX = state.canvasLeft + static_cast<long>(screen.canvasWidth) * (pos->x + size->width / 2) /
                                                    state.imageWidth;
        // Picture y counts upwards from the bottom, window y downwards, hence the subtraction:
        // canvas height 300, picture height 600, y 50 and overlay height 100 give 50 pixels above
        // the canvas's bottom edge.
        const long middleY = state.canvasTop + screen.canvasHeight -
                             static_cast<long>(screen.canvasHeight) * (pos->y + size->height / 2) / state.imageHeight;
        Log("canvas " + std::to_string(screen.canvasWidth) + " " + std::to_string(screen.canvasHeight) + " picture " +
            std::to_string(state.imageWidth) + " " + std::to_string(state.imageHeight));
        Log("overlay before " + std::to_string(pos->x) + " " + std::to_string(pos->y));
        // The offsets are window pixels, while the logged positions are picture units.
        StartPointerDrag(wxPoint(middleX, middleY), wxPoint(middleX + dx, middleY + dy));
        return false;
    }
    if (!PointerDragDone())
        return false;
    Log("overlay after " + std::to_string(pos->x) + " " + std::to_string(pos->y));
    return true;
}

bool TestDriver::Drag(const wxPoint& from, const wxPoint& to)
{
    if (dragProcess_ == 0) {
        StartPointerDrag(from, to);
        return false;
    }
    return PointerDragDone();
}

void TestDriver::StartPointerDrag(const wxPoint& from, const wxPoint& to)
{
    // A real pointer through the X server, so the toolkit's own mouse path
    // is the one that runs.
    const wxPoint start = dialog_->ClientToScreen(from);
    const wxPoint end = dialog_->ClientToScreen(to);
    // The last pause keeps the process alive for 0.3 seconds after the release, so the step is not
    // done before then.
    const wxString command = wxString::Format(
        "xdotool mousemove %d %d sleep 0.3 mousedown 1 mousemove %d %d sleep 0.3 mouseup 1 sleep 0.3", start.x,
        start.y, end.x, end.y);
    // Asynchronous because the window must go on handling events to receive the drag.
    dragProcess_ = wxExecute(command, wxEXEC_ASYNC);
    if (dragProcess_ <= 0) {
        // Zero means no drag is under way; a negative result left here would look like one.
        dragProcess_ = 0;
        Fail("cannot run xdotool");
    }
}

bool TestDriver::PointerDragDone()
{
    if (wxProcess::Exists(dragProcess_))
        return false;
    // Lets the next drag step start its own process.
    dragProcess_ = 0;
    return true;
}

bool TestDriver::TakeScreenshot(const std::string& file)
{
    // The screen as the X server has it, browsers included, taken by another
    // program so that nothing of ours can be stale in it.
    if (screenshotProcess_ == 0) {
        std::error_code ignored;
        // An older picture of the same name would otherwise pass the size check below. A failed
        // removal is ignored, as the file is often not there.
        std::filesystem::remove(file, ignored);
        const wxString fileName = wxString::FromUTF8(file);
        // An argument array, not one command string, so a file name with spaces stays a single
        // argument.
        const wchar_t* command[] = {L"import", L"-window", L"root", fileName.wc_str(), nullptr};
        screenshotProcess_ = wxExecute(command, wxEXEC_ASYNC);
        if (screenshotProcess_ <= 0) {
            screenshotProcess_ = 0;
            Fail("cannot run import for " + file);
        }
        return false;
    }
    if (wxProcess::Exists(screenshotProcess_))
        return false;
    screenshotProcess_ = 0;
    std::error_code error;
    // The error is tested as well because file_size reports a missing file with a huge value, not
    // zero.
    if (std::filesystem::file_size(file, error) == 0 || error) {
        Fail("cannot save " + file);
        return false;
    }
    Log("shot " + file);
    return true;
}
