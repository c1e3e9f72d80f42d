/*
 * Keeps one bitmap that only grows, and reaches it through a memory device context made afresh for
 * each operation. Cover has to come first: until it has made a valid bitmap, filling, drawing,
 * labelling and painting do nothing. PaintOn only reads the bitmap.
 */
#include "app/window/canvas_surface.h"

#include <wx/dcmemory.h>

#include <algorithm>

void CanvasSurface::Cover(const wxSize& size, const wxColour& blank, double scale)
{
    const wxSize old = bitmap_.IsOk() ? bitmap_.GetLogicalSize() : wxSize(0, 0);
    if (old.GetWidth() >= size.GetWidth() && old.GetHeight() >= size.GetHeight())
        return;
    wxBitmap grown;
    // The larger value is taken for each side, so 800 x 600 asked to cover 700 x 900 becomes 800 x
    // 900 and loses nothing already drawn.
    grown.CreateWithDIPSize(std::max(old.GetWidth(), size.GetWidth()), std::max(old.GetHeight(), size.GetHeight()), scale, 24);
    wxMemoryDC dc(grown);
    dc.SetBackground(wxBrush(blank));
    dc.Clear();
    if (bitmap_.IsOk())
        dc.DrawBitmap(bitmap_, 0, 0);
    // The new bitmap is released from the device context before it is shared with the member.
    dc.SelectObject(wxNullBitmap);
    bitmap_ = grown;
}

void CanvasSurface::Fill(const wxRect& rect, const wxColour& colour)
{
    if (!bitmap_.IsOk())
        return;
    wxMemoryDC dc(bitmap_);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

void CanvasSurface::Draw(const wxBitmap& picture, const wxPoint& at)
{
    if (!bitmap_.IsOk() || !picture.IsOk())
        return;
    wxMemoryDC dc(bitmap_);
    dc.DrawBitmap(picture, at);
}

void CanvasSurface::Label(const wxString& text, const wxPoint& at)
{
    if (!bitmap_.IsOk())
        return;
    wxMemoryDC dc(bitmap_);
    wxFont font = wxNORMAL_FONT->Bold();
    font.SetPointSize(font.GetPointSize() + 4);
    dc.SetFont(font);
    const wxSize textSize = dc.GetTextExtent(text);
    const int padding = textSize.GetHeight() / 3;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0x16, 0x1a, 0x20)));
    // The box is larger than the text by the padding on each side, which also rounds its corners.
    dc.DrawRoundedRectangle(at, textSize + wxSize(2 * padding, 2 * padding), padding);
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(text, at + wxPoint(padding, padding));
}

void CanvasSurface::PaintOn(wxDC& dc, const wxRect& area) const
{
    if (!bitmap_.IsOk())
        return;
    // Cut to the surface, so a window larger than the bitmap never copies from outside it.
    const wxRect visible = area.Intersect(wxRect(bitmap_.GetLogicalSize()));
    if (visible.IsEmpty())
        return;
    wxMemoryDC source;
    // Selecting as a source only leaves the bitmap unmodified, which a const method needs.
    source.SelectObjectAsSource(bitmap_);
    dc.Blit(visible.GetPosition(), visible.GetSize(), &source, visible.GetPosition());
}
