// What the canvas shows, kept off screen: the background painter and the
// picture drawing change it, and the dialog's paint handler copies it to the
// window. A repaint therefore never shows a half-drawn state.
#pragma once

#include "core/desktop.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

// A desktop rectangle in the toolkit's terms.
inline wxRect ToWx(const korvane::Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

class CanvasSurface {
public:
    // Grows the surface to at least `size` (in points), keeping what it
    // shows; new parts take `blank`. It holds `scale` pixels a point, as
    // the screen does, so that pictures drawn at the screen's own pixels
    // stay sharp.
    void Cover(const wxSize& size, const wxColour& blank, double scale);

    void Fill(const wxRect& rect, const wxColour& colour);
    void Draw(const wxBitmap& picture, const wxPoint& at);
    // A short word on a dark box whose top left corner is `at`.
    void Label(const wxString& text, const wxPoint& at);

    // Copies the parts of the surface inside `area` onto `dc`.
    void PaintOn(wxDC& dc, const wxRect& area) const;

private:
    wxBitmap bitmap_;
};
