// Where the file choosers open in this run: the open chooser where a photo
// was last opened, the save chooser in the folder of the name the editor
// suggests (beside the photo, or where the last picture went).
#pragma once

#include <wx/string.h>

class ChooserFolders {
public:
    // `start`: where the first chooser opens (the person's pictures).
    explicit ChooserFolders(wxString start);

    const wxString& OpenFolder() const { return lastOpened_; }
    // `suggestedFolder` is empty when the suggestion is a name alone (no
    // photo yet) or the person may not write there.
    wxString SaveFolder(const wxString& suggestedFolder) const;

    void Opened(const wxString& folder);

private:
    wxString lastOpened_;
};
