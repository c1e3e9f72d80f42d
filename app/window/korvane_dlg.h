// The main dialog: full screen, the picture on the canvas in the middle and
// the four browser panes around it. It is the desktop the editor works on.
#pragma once

#include "core/desktop.h"
#include "core/edit_state.h"
#include "app/console_reports.h"
#include "app/editor.h"
#include "app/live_drag.h"
#include "app/window/canvas_surface.h"
#include "app/window/drawn_pictures.h"
#include "app/window/html_ctrl.h"
#include "app/window/questions.h"
#include "app/window/window_observer.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

class CkorvaneDlg : public wxDialog, public korvane::Desktop {
public:
    // Every question goes to `questions`; `observer` watches the work.
    CkorvaneDlg(korvane::EditState& state, std::string siteRoot, korvane::CatalogueFiles files,
                Questions& questions, WindowObserver& observer);
    ~CkorvaneDlg() override;

    // What the panes hand over. A command that arrives while another one
    // runs (from inside its question, say) waits until that one is done.
    void HandleAppCommand(const std::string& command);
    // A command from a link of a pane: then the keyboard is the canvas's
    // again, since a pane's browser keeps the arrow keys to scroll its page.
    void HandlePaneCommand(const std::string& command);
    void OpenDroppedPhoto(const std::string& path);
    // The photo named on the command line: opened as "open" would, once the
    // person has chosen a language, as the pages offer "open" only then. A
    // photo opened or dropped before takes its place.
    void OpenOnceLanguageChosen(const std::string& path) { photoToOpen_ = path; }
    void PaneLoaded(const CHtmlCtrl& pane, const std::string& address);

    const std::string& SiteRoot() { return editor_.ScreenState().siteRoot; }
    CHtmlCtrl& PaneOf(korvane::Pane pane);
    const CHtmlCtrl& PaneOf(korvane::Pane pane) const;
    korvane::Editor& EditorOf() { return editor_; }

    // False when a pane could not be made and the window gave up.
    bool PanesMade() const { return panesCreated_; }

    // Close handling: the browsers are released first, in a fixed order.
    void ReleasePanes();

    // korvane::Desktop
    void Navigate(korvane::Pane pane, const std::string& address, int flags) override;
    std::string LocationUrl(korvane::Pane pane) const override;
    korvane::Size ScreenSize() const override;
    korvane::Size ClientSize() const override;
    void PaintBackground(const korvane::Rect& first, const korvane::Rect& second) override;
    void ShowPicture(const korvane::CanvasPicture& picture) override;
    void SetCanvasCursor(korvane::CanvasCursor cursor) override;
    std::optional<std::string> AskOpenPath() override;
    std::optional<std::string> AskSavePath(const std::string& suggestedPath) override;
    korvane::RimSizeAnswer AskRimSize(korvane::RimSizeVariant variant, std::optional<int> currentIndex) override;
    bool AskYesNo(const korvane::Notice& question) override;
    bool ShowNotice(const korvane::Notice& notice) override;
    void ShowConfirmation(const korvane::Notice& notice) override;
    korvane::DownloadOutcome Download(const std::string& address, const std::string& file) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    // Runs the action now, or after the one running, never inside it.
    void RunInTurn(const std::string& what, std::function<void()> action);
    // A question covers the canvas; once the command that asked it is done,
    // the background painter runs, as for any window that a closed dialog
    // uncovers, so nothing of an earlier picture stays around the new one.
    void QuestionAsked() { canvasUncovered_ = true; }
    void CreatePlaceholders();
    bool CreatePanes();
    // The panes moved to the rectangles of the window's present size.
    void PlacePanes();
    int LanguageCode() { return editor_.State().languageCode; }
    // Asks about unsaved work before the window closes or another photo
    // replaces it; false when the person keeps the work.
    bool MayLeaveWork();
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnLeftButtonDown(wxMouseEvent& event);
    void OnLeftButtonUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    // While the button is held, the drag is drawn at most once a frame.
    void OnDragFrame(wxTimerEvent& event);
    void OnCanvasKey(wxCommandEvent& event);
    void TakeKeyboardBack();
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);

    Questions& questions_;
    WindowObserver& observer_;
    CHtmlCtrl sidePane_;
    CHtmlCtrl commandPane_;
    CHtmlCtrl leftButtonPane_;
    CHtmlCtrl rightButtonPane_;
    CanvasSurface canvas_;
    DrawnPictures<wxBitmap> drawnPictures_;
    korvane::CanvasCursor canvasCursor_ = korvane::CanvasCursor::arrow;
    bool panesCreated_ = false;
    bool activatedOnce_ = false;
    std::deque<std::pair<std::string, std::function<void()>>> waitingActions_;
    bool runningCommand_ = false;
    bool closeRequested_ = false;
    bool canvasUncovered_ = false;
    std::optional<std::string> photoToOpen_;
    // The detector's steps and a failed save's line go to standard output
    // as they always have; korvane sends that stream nowhere when it starts.
    korvane::ConsoleReports reports_;
    korvane::Editor editor_;
    korvane::LiveDrag liveDrag_{editor_};
    wxTimer dragFrame_;
    // When the last drag frame began; nothing since the press.
    std::optional<std::chrono::steady_clock::time_point> lastDragFrame_;
    wxTimer keyboardBack_;
    // What holds the keyboard for the canvas: the dialog itself would hand
    // it to its first pane.
    wxWindow* keyboardSink_ = nullptr;
    bool buttonHeld_ = false;
    korvane::Point dragPointer_;
    int keysWheel_ = 0;  // the wheel mark the keys move: the last one taken
};
