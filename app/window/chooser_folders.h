// Where the file choosers open in this run: the open chooser where a photo
// was last opened or a picture last saved, the save chooser beside the
// photo until a picture is saved, then where the last picture went, so the
// pictures of several photos land together.
#pragma once

#include <wx/string.h>

#include <optional>

class ChooserFolders {
public:
    // `start`: where the first chooser opens (the person's pictures).
    explicit ChooserFolders(wxString start);

    const wxString& OpenFolder() const { return lastUsed_; }
    // `photoFolder` is empty when there is no photo or it may not be written.
    wxString SaveFolder(const wxString& photoFolder) const;

    void Opened(const wxString& folder);
    void Saved(const wxString& folder);
    // The save chooser's folder counts only once the picture is written
    // there: a save that wrote nothing (no photo yet, a name refused, a
    // full disk) leaves both choosers where they were.
    void SaveChosen(const wxString& folder);
    void PictureWritten();

private:
    wxString lastUsed_;
    std::optional<wxString> lastSave_;
    std::optional<wxString> chosenSave_;
};
