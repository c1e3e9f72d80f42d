#include "app/window/my_combo_box.h"

bool CMy_ComboBox::CreateWindow(wxWindow* parent, wxWindowID id)
{
    if (!Create(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxArrayString(),
                wxCB_DROPDOWN | wxCB_SORT | wxTAB_TRAVERSAL))
        return false;
    PreSubclassWindow();
    return true;
}

int CMy_ComboBox::AddString(const wxString& text)
{
    if (!GetHandle()) {
        pendingItems_.Add(text);
        return -1;
    }
    return Append(text);
}

void CMy_ComboBox::PreSubclassWindow()
{
    // The pending items stay in the array: they only describe the list.
    for (const wxString& item : pendingItems_)
        Append(item);
}
