// The main dialog as the desktop of the editor: its panes, its geometry,
// the canvas surface and the cursors, the downloads.
#include "app/window/canvas_picture.h"
#include "app/window/download_dialog.h"
#include "app/window/korvane_dlg.h"
#include "core/notices.h"
#include "screen/layout.h"

#include <algorithm>


namespace {

const wxColour canvasColour(152, 24, 2);

const char* CursorName(korvane::CanvasCursor cursor)
{
    switch (cursor) {
    case korvane::CanvasCursor::arrow: return "arrow";
    case korvane::CanvasCursor::cross: return "cross";
    case korvane::CanvasCursor::move: return "move";
    case korvane::CanvasCursor::resize: return "resize";
    }
    return "?";
}

}  // namespace

void CkorvaneDlg::Navigate(korvane::Pane pane, const std::string& address, int flags)
{
    PaneOf(pane).Navigate(address, flags);
}

std::string CkorvaneDlg::LocationUrl(korvane::Pane pane) const
{
    return PaneOf(pane).GetLocationURL();
}

korvane::Size CkorvaneDlg::ScreenSize() const
{
    // The screen the window has: its client area, which fills the screen
    // but for the desktop's panels and the window's own frame. The whole
    // screen's size put the bottom boxes under a panel, or under the bottom
    // edge where the title bar pushed the window down.
    return ClientSize();
}

korvane::Size CkorvaneDlg::ClientSize() const
{
    const wxSize size = GetClientSize();
    return {size.GetWidth(), size.GetHeight()};
}

void CkorvaneDlg::PaintBackground(const korvane::Rect& first, const korvane::Rect& second)
{
    for (const korvane::Rect& rect : {first, second}) {
        canvas_.Fill(ToWx(rect), canvasColour);
        RefreshRect(ToWx(rect), false);
    }
}

void CkorvaneDlg::ShowPicture(const korvane::CanvasPicture& picture)
{
    // On a screen of two pixels a point (GDK_SCALE=2) the photo is stretched
    // to the screen's own pixels; stretched to points, the toolkit doubled
    // it afterwards and blurred it.
    const double scale = GetContentScaleFactor();
    const wxBitmap& drawn = drawnPictures_.Of(picture, [scale](korvane::CanvasPicture shown) {
        shown.where.width = static_cast<int>(shown.where.width * scale);
        shown.where.height = static_cast<int>(shown.where.height * scale);
        const wxImage stretched = StretchedPicture(shown);
        return stretched.IsOk() ? wxBitmap(stretched, 24, scale) : wxBitmap();
    });
    canvas_.Draw(drawn, wxPoint(picture.where.left, picture.where.top));
    // The photo before the changes says so, on the screen only.
    if (editor_.State().uiState == korvane::uiComparing) {
        // A tall photo begins under the command strip, which would hide it.
        const korvane::Rect strip = korvane::LayoutPanes(ScreenSize()).command;
        const int top = std::max(picture.where.top, strip.top + strip.height);
        const int margin = FromDIP(12);
        canvas_.Label(wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::before, LanguageCode())),
                      wxPoint(picture.where.left + margin, top + margin));
    }
    RefreshRect(ToWx(picture.where), false);
}

void CkorvaneDlg::SetCanvasCursor(korvane::CanvasCursor cursor)
{
    if (cursor == canvasCursor_)
        return;
    canvasCursor_ = cursor;
    observer_.Log(std::string("cursor ") + CursorName(cursor));
    switch (cursor) {
    case korvane::CanvasCursor::arrow: SetCursor(wxCursor(wxCURSOR_ARROW)); break;
    case korvane::CanvasCursor::cross: SetCursor(wxCursor(wxCURSOR_CROSS)); break;
    case korvane::CanvasCursor::move: SetCursor(wxCursor(wxCURSOR_SIZING)); break;
    case korvane::CanvasCursor::resize: SetCursor(wxCursor(wxCURSOR_SIZENWSE)); break;
    }
}

korvane::DownloadOutcome CkorvaneDlg::Download(const std::string& address, const std::string& file)
{
    return DownloadWhileWaiting(this, address, file, LanguageCode(), [this](wxDialog& dialog) {
        QuestionAsked();
        observer_.DialogShown(dialog);
    });
}

void CkorvaneDlg::BeginWaitCursor()
{
    wxBeginBusyCursor();
}

void CkorvaneDlg::EndWaitCursor()
{
    wxEndBusyCursor();
}
