// Where the open and save choosers start as photos are opened and pictures
// saved in one run.
#include "app/window/chooser_folders.h"

#include <gtest/gtest.h>

namespace {

TEST(ChooserFolders, TheSaveChooserStartsBesideThePhotoUntilAPictureIsSaved)
{
    const ChooserFolders folders("/home/me/Pictures");
    EXPECT_EQ(folders.SaveFolder("/photos").ToStdString(), "/photos");
    // No photo folder, or one the person may not write to.
    EXPECT_EQ(folders.SaveFolder("").ToStdString(), "/home/me/Pictures");
}

// The person saves a picture into a folder of their own, then opens the
// next photo from another folder: its picture is offered beside the first.
TEST(ChooserFolders, OnceAPictureIsSavedTheSaveChooserStartsWhereItWent)
{
    ChooserFolders folders("/home/me/Pictures");
    folders.Saved("/home/me/tuned");
    EXPECT_EQ(folders.SaveFolder("/photos").ToStdString(), "/home/me/tuned");
    folders.Opened("/photos/more");
    EXPECT_EQ(folders.SaveFolder("/photos/more").ToStdString(), "/home/me/tuned");
    EXPECT_EQ(folders.SaveFolder("").ToStdString(), "/home/me/tuned");
}

// Save with no photo yet ("nothing to save") or a name refused: the
// folder chosen then took the place of the photo's for every later save.
TEST(ChooserFolders, AFolderChosenCountsOnlyOnceThePictureIsWritten)
{
    ChooserFolders folders("/home/me/Pictures");
    folders.SaveChosen("/home/me/elsewhere");
    EXPECT_EQ(folders.SaveFolder("/photos").ToStdString(), "/photos");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/home/me/Pictures");
    folders.SaveChosen("/home/me/tuned");
    folders.PictureWritten();
    EXPECT_EQ(folders.SaveFolder("/photos").ToStdString(), "/home/me/tuned");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/home/me/tuned");
    // Written once, it is not taken again.
    folders.Opened("/photos/more");
    folders.PictureWritten();
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/photos/more");
}

TEST(ChooserFolders, TheOpenChooserStartsWhereAPhotoWasOpenedOrAPictureSavedLast)
{
    ChooserFolders folders("/home/me/Pictures");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/home/me/Pictures");
    folders.Opened("/photos");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/photos");
    folders.Saved("/home/me/tuned");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/home/me/tuned");
    folders.Opened("/photos/more");
    EXPECT_EQ(folders.OpenFolder().ToStdString(), "/photos/more");
}

}  // namespace
