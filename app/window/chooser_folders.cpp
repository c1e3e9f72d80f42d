/*
 * Remembers a single folder, replaced only by Opened; asking for a save folder changes nothing.
 */
#include "app/window/chooser_folders.h"

#include <utility>

ChooserFolders::ChooserFolders(wxString start) : lastOpened_(std::move(start)) {}

wxString ChooserFolders::SaveFolder(const wxString& suggestedFolder) const
{
    return suggestedFolder.empty() ? lastOpened_ : suggestedFolder;
}

void ChooserFolders::Opened(const wxString& folder)
{
    lastOpened_ = folder;
}
