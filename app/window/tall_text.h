// Keeping a dialog's text shorter than the screen: a name of thousands of
// characters, cut into lines, would push the dialog's buttons off the
// screen, out of the person's reach.
#pragma once

#include <wx/string.h>

#include <cstddef>

// The text when it has at most `maxLines` lines; otherwise its first and
// last lines with a line "…" between them, `maxLines` lines in all (at
// least three), so that the start of a message and the end of a path, the
// file's name, are still read.
wxString WithMiddleLinesCut(const wxString& text, size_t maxLines);
