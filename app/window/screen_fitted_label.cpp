/*
 * Fits a message into a label in order: over-wide words are cut, the toolkit wraps the lines, then
 * the wrapped result loses its middle lines if it is too tall.
 */
#include "app/window/screen_fitted_label.h"

#include "app/window/long_words.h"
#include "app/window/tall_text.h"

#include <wx/display.h>
#include <wx/stattext.h>

#include <algorithm>

void SetScreenFittedLabel(wxStaticText& label, const wxString& text, int width, wxWindow& screenOf)
{
    label.SetLabel(wxControl::EscapeMnemonics(WithLongWordsCut(text, width, [&label](const wxString& part) {
        return label.GetTextExtent(part).GetWidth();
    })));
    label.Wrap(width);
    // GetLabel gives back the doubled "&" too, so the shortened text needs no second escape.
    const wxString wrapped = label.GetLabel();
    const size_t lines = static_cast<size_t>(wrapped.Freq('\n')) + 1;
    const int lineHeight = std::max(1, label.GetBestSize().GetHeight() / static_cast<int>(lines));
    const int screenHeight = wxDisplay(&screenOf).GetClientArea().GetHeight();
    label.SetLabel(WithMiddleLinesCut(wrapped, static_cast<size_t>(std::max(1, screenHeight / 2 / lineHeight))));
}
