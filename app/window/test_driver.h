// Runs the window from a script, for the end-to-end tests: clicks links in
// the panes through the pages' own scripts, answers the file questions,
// presses the mouse on the canvas, takes screenshots and writes what
// happened to a log. Only active when KORVANE_TEST_SCRIPT names a script.
#pragma once

#include "core/desktop.h"

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/timer.h>
#include <wx/webview.h>

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CHtmlCtrl;
class CkorvaneDlg;
class RimSizeDialogBase;

enum class TestAnswer { openPath, savePath, yesNo, rimSize };

class TestDriver : public wxEvtHandler {
public:
    // The driver of KORVANE_TEST_SCRIPT, logging to KORVANE_TEST_LOG; null
    // when no script is named.
    static std::unique_ptr<TestDriver> FromEnvironment();

    TestDriver(std::vector<std::string> steps, const std::string& logPath);

    // Starts the steps once the dialog is up.
    void Attach(CkorvaneDlg& dialog);

    void Log(const std::string& line);
    void PaneLoaded(const CHtmlCtrl& pane, const std::string& address);
    std::optional<std::string> TakeAnswer(TestAnswer kind);
    void AnswerRimSize(RimSizeDialogBase& dialog);
    void DismissNotice(wxDialog& dialog, const std::string& caption);

    // 0 when every step passed.
    int ExitStatus() const { return failed_ ? 1 : 0; }

private:
    // A step is done when this returns true.
    bool RunStep(const std::vector<std::string>& words);
    bool ClickLink(const std::string& paneName, const std::string& href);
    bool PaneShows(const std::string& paneName, const std::string& pageSuffix);
    bool DragOverlay(int dx, int dy);
    bool Drag(const wxPoint& from, const wxPoint& to);
    void StartPointerDrag(const wxPoint& from, const wxPoint& to);
    bool PointerDragDone();
    bool TakeScreenshot(const std::string& file);
    void Fail(const std::string& reason);
    void OnTick(wxTimerEvent& event);
    void OnScriptResult(wxWebViewEvent& event);
    CHtmlCtrl* PaneNamed(const std::string& name);
    std::string NameOf(const CHtmlCtrl& pane);

    std::vector<std::string> steps_;
    size_t next_ = 0;
    std::ofstream log_;
    CkorvaneDlg* dialog_ = nullptr;
    wxTimer timer_;
    wxTimer answerTimer_;  // a question answered after a while
    std::function<void()> delayedAnswer_;
    wxLongLong stepStarted_ = 0;
    bool stepBegun_ = false;
    // The click of the current step: sent, then answered by the page.
    enum class Click { none, sent, done, missing } click_ = Click::none;
    long screenshotProcess_ = 0;  // the screenshot being taken, 0 when none
    long dragProcess_ = 0;        // the pointer drag under way, 0 when none
    std::map<TestAnswer, std::deque<std::string>> answers_;
    std::map<std::string, std::string> lastLoaded_;  // pane name -> address
    bool failed_ = false;
    bool finished_ = false;
};
