// Runs the window from a script, for the end-to-end tests: clicks links in
// the panes through the pages' own scripts, answers the questions, presses
// the mouse on the canvas and the keys, takes screenshots and writes what
// happened to a log. It is the window's questions and observer in the test
// program only.
#pragma once

#include "app/window/questions.h"
#include "app/window/window_observer.h"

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
class SaveChangesDialog;

enum class TestAnswer { openPath, savePath, yesNo, rimSize, saveChanges, notice };

class TestDriver : public wxEvtHandler, public Questions, public WindowObserver {
public:
    // The driver of the script file `scriptPath`, logging to `logPath`.
    static std::unique_ptr<TestDriver> FromScript(const std::string& scriptPath, const std::string& logPath);

    TestDriver(std::vector<std::string> steps, const std::string& logPath);

    // WindowObserver: the steps start once the dialog is up.
    void Started(CkorvaneDlg& dialog) override;
    void Log(const std::string& line) override;
    void PaneLoaded(const CHtmlCtrl& pane, const std::string& address) override;
    void DialogShown(wxDialog& dialog) override;

    // Questions: the file choosers and yes/no come from the script; the
    // rim size, the notices and "save changes?" are the real dialogs,
    // answered from inside.
    std::optional<std::string> AskOpenPath(wxWindow& parent, int languageCode) override;
    std::optional<std::string> AskSavePath(wxWindow& parent, int languageCode,
                                           const std::string& suggestedPath) override;
    korvane::RimSizeAnswer AskRimSize(wxWindow& parent, korvane::RimSizeVariant variant,
                                      std::optional<int> currentIndex) override;
    bool AskYesNo(wxWindow& parent, const korvane::Notice& question, int languageCode) override;
    SaveChangesAnswer AskSaveChanges(wxWindow& parent, int languageCode) override;
    bool ShowNotice(wxWindow& parent, const korvane::Notice& notice) override;

    // 0 when every step passed.
    int ExitStatus() const { return failed_ ? 1 : 0; }

private:
    std::optional<std::string> TakeAnswer(TestAnswer kind);
    void AnswerRimSize(RimSizeDialogBase& dialog);
    void AnswerSaveChanges(SaveChangesDialog& dialog);
    // Runs `answer` now, or after the script's "after MILLISECONDS".
    void AnswerLater(const std::vector<std::string>& words, std::function<void()> answer);
    // Presses keys with the real keyboard, through the X server.
    void PressKeys(const std::string& keys);

    // A step is done when this returns true.
    bool RunStep(const std::vector<std::string>& words);
    bool ClickLink(const std::string& paneName, const std::string& href);
    // Runs `onFound` on the pane's link `href` (as links[i]); the pane once
    // its answer came, in scriptAnswer_, else null (asked, waiting or failed).
    CHtmlCtrl* LinkAnswered(const std::string& paneName, const std::string& href, const std::string& onFound);
    // Runs `script` in the pane until it gives an answer other than
    // "missing" (in scriptAnswer_), asking again for a while from
    // `lookingSince`; the pane then, else null.
    CHtmlCtrl* ScriptAnswered(const std::string& paneName, const std::string& script,
                              const std::string& whatIsMissing, wxLongLong lookingSince);
    // When a held link is let go: after `milliseconds`, or once the window
    // has had its command `repeats` times more (when above 0); the pointer
    // goes `releaseBelow` pixels under it first (0: on the link itself).
    struct HoldEnd {
        int milliseconds = 0;
        int repeats = 0;
        int releaseBelow = 0;
    };
    // Presses the link with the real pointer and lets go as `end` says.
    bool HoldLink(const std::string& paneName, const std::string& href, const HoldEnd& end);
    bool PaneShows(const std::string& paneName, const std::string& pageSuffix);
    bool DragOverlay(int dx, int dy);
    bool Drag(const wxPoint& from, const wxPoint& to);
    void StartPointerDrag(const wxPoint& from, const wxPoint& to);
    // The overlay's middle on the canvas, by the last drawing; false (and
    // the run failed) when no overlay is active.
    bool OverlayMiddle(wxPoint& middle);
    // The button pressed at a client point (or the overlay's middle) and
    // moved by an offset from there while held.
    bool PointerDownOnOverlay();
    bool PointerDownOnWheel(int wheel);
    bool PointerDown(const wxPoint& client);
    bool PointerMove(int dx, int dy);
    // The held pointer moved in `moves` small steps to an offset from the
    // press, as fast as the tool sends them.
    bool PointerSweep(int dx, int dy, int moves);
    // The file dragged by the real pointer from another program and
    // dropped on the middle of the pane, or of the screen for "canvas", as
    // from a file manager.
    bool DropFromOutside(const std::string& placeName, const std::string& file);
    // Runs an xdotool command; true once it has ended.
    bool RunTool(const wxString& arguments);
    bool PointerDragDone();
    // Steps that act on a dialog of the window's own while it is open.
    bool IsDialogStep(const std::vector<std::string>& words) const;
    bool RunDialogStep(const std::vector<std::string>& words);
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
    std::string scriptAnswer_;  // what the page's script of the step gave back
    long screenshotProcess_ = 0;  // the screenshot being taken, 0 when none
    long dragProcess_ = 0;        // the pointer or key tool under way, 0 when none
    long dragSourceProcess_ = 0;  // the program a file is dragged from, 0 when none
    bool dropReleased_ = false;   // its drag let go, the program not yet ended
    wxPoint pressedAt_;           // client point of the last "pointer-down"
    wxPoint heldAt_;              // screen point of the link a "hold" presses
    // The "hold" under way: the pointer going down, held, going up, then
    // let go with the page not yet heard from.
    enum class Hold { none, pressing, held, releasing, released } hold_ = Hold::none;
    wxLongLong heldSince_ = 0;
    wxLongLong releasedAt_ = 0;
    int commandsBeforeHold_ = 0;
    std::map<std::string, int> loggedCommands_;  // "command NAME" line -> times logged
    std::map<TestAnswer, std::deque<std::string>> answers_;
    std::map<std::string, std::string> lastLoaded_;  // pane name -> address
    bool failed_ = false;
    bool finished_ = false;
};
