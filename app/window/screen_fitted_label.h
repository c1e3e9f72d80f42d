// A dialog's text kept within the screen: a name of hundreds of characters
// on one line made the dialog wider than the screen, and thousands of them,
// cut into lines, pushed its buttons off it.
#pragma once

#include <wx/string.h>

class wxStaticText;
class wxWindow;

// Width of a dialog's text before it wraps, in dialog units.
inline constexpr int dialogTextWidthUnits = 220;

// Sets `label` to `text` as it is read: words wider than `width` pixels are
// cut, the lines wrap at `width`, at most half the screen of `screenOf` is
// kept (the middle lines giving way to "…"), and an "&" is shown as it is
// rather than marking a shortcut.
void SetScreenFittedLabel(wxStaticText& label, const wxString& text, int width, wxWindow& screenOf);
