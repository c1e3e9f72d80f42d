// Cutting the words of a dialog's text that are wider than its line: the
// toolkit breaks lines only between words, so a long file name would make
// the dialog wider than the screen and cut the name off.
#pragma once

#include <wx/string.h>

#include <functional>

// The text with every word (a run without space or line end) wider than
// `width`, as `widthOf` measures it, cut by a line end where it reaches
// that width. Shorter words are left as they are.
wxString WithLongWordsCut(const wxString& text, int width, const std::function<int(const wxString&)>& widthOf);
