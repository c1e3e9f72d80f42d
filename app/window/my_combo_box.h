// A combo box that takes its items before its window exists and adds them
// once the window is made.
#pragma once

#include <wx/arrstr.h>
#include <wx/combobox.h>

class CMy_ComboBox : public wxComboBox {
public:
    CMy_ComboBox() = default;

    // Makes the window (a sorted drop-down list with an edit field) and
    // adds the pending items to it.
    bool CreateWindow(wxWindow* parent, wxWindowID id);

    // The new item's index when the window exists; -1 when it was only kept
    // as pending.
    int AddString(const wxString& text);

private:
    void PreSubclassWindow();

    wxArrayString pendingItems_;
};
