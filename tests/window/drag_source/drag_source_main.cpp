// Another program a file is dragged from, for the window's drop tests: a
// small window in the screen's top left corner; a press in it drags the
// file named on the command line, as a file manager would, and the
// program ends once the drag is over. Its title ends in "-ready" once it
// is drawn.
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/frame.h>

#include <cstdio>

namespace {

const char* const readyTitle = "korvane-test-drag-source-ready";

class DragSourceFrame : public wxFrame {
public:
    explicit DragSourceFrame(const wxString& file)
        : wxFrame(nullptr, wxID_ANY, "korvane-test-drag-source", wxPoint(0, 0), wxSize(120, 80)), file_(file)
    {
        SetBackgroundColour(*wxGREEN);
        Bind(wxEVT_LEFT_DOWN, &DragSourceFrame::OnLeftDown, this);
        Bind(wxEVT_PAINT, &DragSourceFrame::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        // Drawn, so on the screen and taking the pointer: its new name tells
        // the test's pointer tool it may press now. On a busy machine a
        // press sent as soon as the window existed was lost.
        if (GetTitle() != readyTitle)
            SetTitle(readyTitle);
    }

    void OnLeftDown(wxMouseEvent&)
    {
        wxFileDataObject data;
        data.AddFile(file_);
        wxDropSource source(data, this);
        const wxDragResult result = source.DoDragDrop(wxDrag_CopyOnly);
        std::printf("drag ended: %s\n", result == wxDragCopy ? "copied" : "not taken");
        Close();
    }

    wxString file_;
};

class DragSourceApp : public wxApp {
public:
    bool OnInit() override
    {
        if (argc != 2) {
            std::fputs("usage: korvane-test-drag-source FILE\n", stderr);
            return false;
        }
        (new DragSourceFrame(argv[1]))->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(DragSourceApp);
