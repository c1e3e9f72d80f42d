/*
 * Shortens a text by whole lines, keeping both ends.
 */
#include "app/window/tall_text.h"

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

#include <algorithm>

wxString WithMiddleLinesCut(const wxString& text, size_t maxLines)
{
    // The '\0' turns off wxSplit's escape character, so backslashes stay as they are.
    const wxArrayString lines = wxSplit(text, '\n', '\0');
    const size_t kept = std::max<size_t>(maxLines, 3) - 1;
    if (lines.size() <= kept + 1)
        return text;
    // With 20 lines and maxLines 6, kept is 5: two first lines, the mark, three last.
    const size_t head = kept / 2;
    wxArrayString shown;
    for (size_t i = 0; i < head; ++i)
        shown.push_back(lines[i]);
    shown.push_back(wxString::FromUTF8("…"));
    for (size_t i = lines.size() - (kept - head); i < lines.size(); ++i)
        shown.push_back(lines[i]);
    return wxJoin(shown, '\n', '\0');
}
