// Where the open and save choosers start as photos are opened in one run;
// which folder the save question suggests is the editor's (its flow tests).
#include "app/window/chooser_folders.h"

#include <gtest/gtest.h>

namespace {

TEST(ChooserFolders, TheSaveChooserStartsInTheSuggestedFolderElseWhereTheOpenChooserWould)
{
    ChooserFolders folders("/home/me/Pictures");
    EXPECT_EQ(folders.SaveFolder("/photos").ToStdString(), "/photos");
    // A name alone (no photo yet), or a folder the person may not write to.
    EXPECT_EQ(folders.SaveFolder("").ToStdString(), "/home/me/Pictures");
    folders.Opened("/photos/more");
    EXPECT_EQ(folders.SaveFolder("").ToStdString(), "/photos/more");
    EXPECT_EQ(folders.SaveFolder("/home/me/tuned").ToStdString(), "/home/me/tuned");
}

TEST(ChooserFolders, TheOpenChooserStartsWhereAPhotoWasOpenedLast)
{
    ChooserFolders folders("/home/me/Pictures");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/home/me/Pictures");
    folders.Opened("/photos");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/photos");
    folders.Opened("/photos/more");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/photos/more");
}

}  // namespace
