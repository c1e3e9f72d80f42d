#include "app/window/chooser_folders.h"

#include <utility>

ChooserFolders::ChooserFolders(wxString start) : lastUsed_(std::move(start)) {}

wxString ChooserFolders::SaveFolder(const wxString& photoFolder) const
{
    if (lastSave_)
        return *lastSave_;
    return photoFolder.empty() ? lastUsed_ : photoFolder;
}

void ChooserFolders::Opened(const wxString& folder)
{
    lastUsed_ = folder;
}

void ChooserFolders::Saved(const wxString& folder)
{
    lastUsed_ = folder;
    lastSave_ = folder;
}

void ChooserFolders::SaveChosen(const wxString& folder)
{
    chosenSave_ = folder;
}

void ChooserFolders::PictureWritten()
{
    if (chosenSave_)
        Saved(*std::exchange(chosenSave_, std::nullopt));
}
