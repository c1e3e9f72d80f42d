#include "app/window/korvane_dlg.h"

#include "app/keyboard_moves.h"
#include "app/window/browser_storage.h"
#include "app/window/canvas_keys.h"
#include "core/notices.h"
#include "screen/layout.h"

#include <wx/accel.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>

namespace {

// Placeholder controls of the main template, in the order the panes are
// made: number, text, shown.
struct Placeholder {
    int controlNumber;
    const char* text;
    bool shown;
};
constexpr Placeholder sidePlaceholder{1000, "Static", true};
constexpr Placeholder commandPlaceholder{1002, "Commands", true};
constexpr Placeholder leftPlaceholder{1003, "Bouton_g", false};
constexpr Placeholder rightPlaceholder{1004, "Bouton_d", false};

// The installed icon, or the source tree's for a program run where it was built.
wxIcon ApplicationIcon()
{
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    const wxString candidates[] = {
        program.GetPath() + "/../share/icons/hicolor/256x256/apps/korvane.png",
        KORVANE_SOURCE_DIR "/resources/korvane.png",
    };
    for (const wxString& file : candidates) {
        if (wxFileExists(file))
            return wxIcon(file, wxBITMAP_TYPE_PNG);
    }
    return wxNullIcon;
}

// The screen without the desktop's panels: the window fills it, title bar
// included, so that no panel covers the bottom boxes.
wxRect WorkArea()
{
    return wxDisplay().GetClientArea();
}

// What the dialog shows where neither a pane nor the canvas painter ever
// draws (the strip under the bottom panes): the panes' own dark ground, so
// the screen reads as one surface instead of a light toolkit gap.
const wxColour surroundColour(0x16, 0x1a, 0x20);

// A photo dropped on the canvas opens as "open" would.
class PhotoDropTarget : public wxFileDropTarget {
public:
    explicit PhotoDropTarget(CkorvaneDlg& dialog) : dialog_(dialog) {}

    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        if (files.empty())
            return false;
        const std::string path(files[0].fn_str());
        dialog_.CallAfter([dialog = &dialog_, path] { dialog->OpenDroppedPhoto(path); });
        return true;
    }

private:
    CkorvaneDlg& dialog_;
};

}  // namespace

CkorvaneDlg::CkorvaneDlg(korvane::EditState& state, std::string siteRoot, korvane::CatalogueFiles files,
                         Questions& questions, WindowObserver& observer)
    : wxDialog(nullptr, wxID_ANY, "korvane", WorkArea().GetPosition(), WorkArea().GetSize(),
               wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX),
      questions_(questions),
      observer_(observer),
      editor_(state, *this, std::move(siteRoot), std::move(files), reports_)
{
    // The canvas is drawn from its own surface: no erasing, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Escape inside a pane must not end the program.
    SetEscapeId(wxID_NONE);
    // Made first, so that it lies under the panes and is first to take the keyboard.
    keyboardSink_ = new wxWindow(this, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxWANTS_CHARS);
    CreatePlaceholders();
    SetDropTarget(new PhotoDropTarget(*this));

    std::vector<wxAcceleratorEntry> keys = {
        {wxACCEL_CTRL, 'O', wxID_OPEN},
        {wxACCEL_CTRL, 'S', wxID_SAVE},
        {wxACCEL_CTRL, 'Q', wxID_EXIT},
    };
    for (const wxAcceleratorEntry& entry : CanvasKeyEntries(firstCanvasKeyId))
        keys.push_back(entry);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));

    Bind(wxEVT_INIT_DIALOG, &CkorvaneDlg::OnInitDialog, this);
    Bind(wxEVT_PAINT, &CkorvaneDlg::OnPaint, this);
    Bind(wxEVT_SIZE, &CkorvaneDlg::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &CkorvaneDlg::OnClose, this);
    Bind(wxEVT_ACTIVATE, &CkorvaneDlg::OnActivate, this);
    Bind(wxEVT_LEFT_DOWN, &CkorvaneDlg::OnLeftButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CkorvaneDlg::OnLeftButtonUp, this);
    Bind(wxEVT_MOTION, &CkorvaneDlg::OnMouseMove, this);
    Bind(wxEVT_MENU, &CkorvaneDlg::OnOpen, this, wxID_OPEN);
    Bind(wxEVT_MENU, &CkorvaneDlg::OnSave, this, wxID_SAVE);
    Bind(wxEVT_MENU, &CkorvaneDlg::OnQuit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &CkorvaneDlg::OnCanvasKey, this, firstCanvasKeyId,
         firstCanvasKeyId + static_cast<int>(CanvasKey::count) - 1);
    dragFrame_.Bind(wxEVT_TIMER, &CkorvaneDlg::OnDragFrame, this);
    keyboardBack_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeKeyboardBack(); });
}

CkorvaneDlg::~CkorvaneDlg()
{
    ReleasePanes();
}

void CkorvaneDlg::CreatePlaceholders()
{
    for (const Placeholder& placeholder : {sidePlaceholder, commandPlaceholder, leftPlaceholder, rightPlaceholder}) {
        auto* control = new wxStaticText(this, placeholder.controlNumber, placeholder.text);
        control->Show(placeholder.shown);
    }
}

void CkorvaneDlg::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    SetIcon(ApplicationIcon());
    SetSize(WorkArea());
    canvas_.Cover(GetClientSize(), surroundColour, GetContentScaleFactor());
    if (!CreatePanes()) {
        // Without its panes the window has no controls at all: say so and end.
        CallAfter([this] { EndModal(wxID_CANCEL); });
        return;
    }
    panesCreated_ = true;
    // A window manager puts a new window where it likes, whatever position
    // it was made at: once shown, the window asks again for the corner.
    CallAfter([this] { Move(WorkArea().GetPosition()); });
    observer_.Started(*this);
    editor_.Start();
    editor_.PaintBackground();
}

bool CkorvaneDlg::CreatePanes()
{
    KeepBrowserDataOffDisk();
    const korvane::PaneLayout layout = korvane::LayoutPanes(ScreenSize());
    const std::pair<CHtmlCtrl*, korvane::Rect> panes[] = {
        {&sidePane_, layout.side},
        {&commandPane_, layout.command},
        {&leftButtonPane_, layout.left},
        {&rightButtonPane_, layout.right},
    };
    const Placeholder placeholders[] = {sidePlaceholder, commandPlaceholder, leftPlaceholder, rightPlaceholder};
    for (size_t k = 0; k < WXSIZEOF(panes); ++k) {
        if (wxWindow* placeholder = FindWindow(placeholders[k].controlNumber))
            placeholder->SetSize(ToWx(panes[k].second));
        // The side column scrolls, so it can show the desktop's large text;
        // the strip and the boxes have no room to grow.
        const CHtmlCtrl::PageSize pageSize =
            panes[k].first == &sidePane_ ? CHtmlCtrl::PageSize::desktopTextSize : CHtmlCtrl::PageSize::designSize;
        if (!panes[k].first->CreateOverPlaceholder(placeholders[k].controlNumber, this, pageSize)) {
            const std::string why = korvane::WordOf(korvane::WindowWord::paneFailed, LanguageCode()) + " (" + placeholders[k].text + ")";
            observer_.Log("pane failed " + std::string(placeholders[k].text));
            wxMessageBox(wxString::FromUTF8(why), "korvane", wxOK | wxICON_ERROR, this);
            return false;
        }
    }
    return true;
}

void CkorvaneDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    for (wxRegionIterator area(GetUpdateRegion()); area; ++area)
        canvas_.PaintOn(dc, area.GetRect());
}

void CkorvaneDlg::OnSize(wxSizeEvent& event)
{
    event.Skip();
    canvas_.Cover(GetClientSize(), surroundColour, GetContentScaleFactor());
    // A new size means new pane rectangles and a new canvas geometry: the
    // window manager gives the window its size only once it has framed it.
    if (panesCreated_) {
        PlacePanes();
        editor_.PaintBackground();
    }
    Refresh(false);
}

void CkorvaneDlg::PlacePanes()
{
    const korvane::PaneLayout layout = korvane::LayoutPanes(ScreenSize());
    for (const auto& [pane, rect] : {std::pair<CHtmlCtrl*, korvane::Rect>{&sidePane_, layout.side},
                                     {&commandPane_, layout.command},
                                     {&leftButtonPane_, layout.left},
                                     {&rightButtonPane_, layout.right}}) {
        // Before the manager has framed the window, its client area can be
        // too small for the layout; a pane then shrinks to nothing, as GTK
        // takes no negative size.
        wxRect shown = ToWx(rect);
        shown.width = std::max(shown.width, 0);
        shown.height = std::max(shown.height, 0);
        if (pane->Browser())
            pane->Browser()->SetSize(shown);
    }
}

void CkorvaneDlg::ReleasePanes()
{
    const std::pair<CHtmlCtrl*, const char*> order[] = {
        {&sidePane_, "side"}, {&leftButtonPane_, "left"}, {&rightButtonPane_, "right"}, {&commandPane_, "command"}};
    for (const auto& [pane, name] : order) {
        if (pane->Browser())
            observer_.Log(std::string("released ") + name);
        pane->ReleaseBrowser();
    }
}

void CkorvaneDlg::OnClose(wxCloseEvent& event)
{
    // A command may still be inside a browser's notification: the browsers
    // go only once it has returned.
    if (runningCommand_ && event.CanVeto()) {
        closeRequested_ = true;
        event.Veto();
        return;
    }
    if (event.CanVeto() && !MayLeaveWork()) {
        event.Veto();
        return;
    }
    ReleasePanes();
    event.Skip();
}

bool CkorvaneDlg::MayLeaveWork()
{
    if (!editor_.HasUnsavedChanges())
        return true;
    switch (questions_.AskSaveChanges(*this, LanguageCode())) {
    case SaveChangesAnswer::discard: return true;
    case SaveChangesAnswer::cancel: return false;
    case SaveChangesAnswer::save: break;
    }
    // The save runs as the command would; the work is left only once the
    // picture is written.
    const bool commandWasRunning = std::exchange(runningCommand_, true);
    editor_.SavePictureAs();
    runningCommand_ = commandWasRunning;
    editor_.PaintBackground();
    return !editor_.HasUnsavedChanges();
}

void CkorvaneDlg::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // A busy window manager may place the window only after the move asked
    // for once it was shown; by its first activation it has been placed.
    if (event.GetActive() && !std::exchange(activatedOnce_, true))
        Move(WorkArea().GetPosition());
}

void CkorvaneDlg::OnOpen(wxCommandEvent&)
{
    HandleAppCommand("open");
}

void CkorvaneDlg::OnSave(wxCommandEvent&)
{
    HandleAppCommand("save");
}

void CkorvaneDlg::OnQuit(wxCommandEvent&)
{
    // The key may come from inside a pane: close once its handler is done,
    // never while the browser that sent it is still on the stack.
    CallAfter([this] { Close(); });
}

void CkorvaneDlg::HandleAppCommand(const std::string& command)
{
    RunInTurn("command " + command, [this, command] {
        // Another photo starts a new history: unsaved work would be lost
        // for good, so the person is asked first, as on quitting.
        if (command == "open" && !MayLeaveWork())
            return;
        if (command == "open")
            photoToOpen_.reset();
        editor_.HandleAppCommand(command);
        if ((command == "french" || command == "english") && photoToOpen_)
            editor_.LoadPhoto(*std::exchange(photoToOpen_, std::nullopt));
    });
}

void CkorvaneDlg::HandlePaneCommand(const std::string& command)
{
    // A wheel's buttons take its mark for the keys, as the pointer does.
    if (const std::optional<int> wheel = korvane::WheelOfCommand(command))
        keysWheel_ = *wheel;
    HandleAppCommand(command);
    // Once the browser is done with the click that sent it.
    CallAfter([this] { TakeKeyboardBack(); });
}

void CkorvaneDlg::TakeKeyboardBack()
{
    // A held arrow button repeats only while its page keeps the keyboard.
    if (wxGetMouseState().LeftIsDown()) {
        keyboardBack_.StartOnce(100);
        return;
    }
    keyboardSink_->SetFocus();
}

void CkorvaneDlg::OpenDroppedPhoto(const std::string& path)
{
    // The drop stands for the file question "open" would have asked.
    RunInTurn("dropped " + path, [this, path] {
        QuestionAsked();
        photoToOpen_.reset();
        if (MayLeaveWork())
            editor_.LoadPhoto(path);
    });
}

void CkorvaneDlg::RunInTurn(const std::string& what, std::function<void()> action)
{
    waitingActions_.emplace_back(what, std::move(action));
    if (runningCommand_)
        return;
    runningCommand_ = true;
    while (!waitingActions_.empty()) {
        const auto [name, next] = std::move(waitingActions_.front());
        waitingActions_.pop_front();
        observer_.Log(name);
        next();
        observer_.Log("finished " + name);
    }
    runningCommand_ = false;
    if (std::exchange(canvasUncovered_, false))
        editor_.PaintBackground();
    if (closeRequested_)
        CallAfter([this] { Close(); });
}

void CkorvaneDlg::PaneLoaded(const CHtmlCtrl& pane, const std::string& address)
{
    observer_.PaneLoaded(pane, address);
}

CHtmlCtrl& CkorvaneDlg::PaneOf(korvane::Pane pane)
{
    return const_cast<CHtmlCtrl&>(std::as_const(*this).PaneOf(pane));
}

const CHtmlCtrl& CkorvaneDlg::PaneOf(korvane::Pane pane) const
{
    switch (pane) {
    case korvane::Pane::side: return sidePane_;
    case korvane::Pane::command: return commandPane_;
    case korvane::Pane::left: return leftButtonPane_;
    case korvane::Pane::right: return rightButtonPane_;
    }
    return sidePane_;
}
