// From a confirmed name to the file a save writes, and names that name no file.
#include "picture_io/save_name.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Table-driven checks of the path a save writes to, from the suggested name to the confirmed one.
// SuggestedSavePath makes a name from the photo's path, with or without a chosen folder, and
// SaveNameFor turns a confirmed name into a path and a PictureFormat, or into nothing. A name
// ending in a PNG or JPEG extension passes through untouched, and other names with a file part
// become .bmp. SCOPED_TRACE puts the input into a failure message, as the loops share their
// assertions.
TEST(SaveName, TheSuggestionIsBesideThePhotoAndKeptWholeByTheBmpRule)
{
    const struct {
        const char* photo;
        const char* suggested;
    } cases[] = {
        {"/home/ann/car.jpg", "/home/ann/car-korvane.bmp"},
        {"/home/ann/car.bmp", "/home/ann/car-korvane.bmp"},
        {"/home/ann/shots.2007/side.view.HEIC", "/home/ann/shots.2007/side-korvane.bmp"},
        {"car", "car-korvane.bmp"},
        {"/home/ann/.car.jpg", "/home/ann/korvane.bmp"},
        {"", "korvane.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photo);
        const std::string suggested = SuggestedSavePath(c.photo);
        EXPECT_EQ(suggested, c.suggested);
        // The suggestion must already satisfy the BMP rule, or applying the rule to it would give
        // a different file from the one offered.
        EXPECT_EQ(BmpNameFor(suggested), suggested);
    }
}

// Once a picture is written, the same name is offered where it went.
TEST(SaveName, TheSuggestionInAFolderKeepsThePhotosName)
{
    // An empty folder falls back to the photo's own, "/" gains no second slash, and the dot in
    // "out.d" cuts nothing off.
    const struct {
        const char* photo;
        const char* folder;
        const char* suggested;
    } cases[] = {
        {"/home/ann/car.jpg", "/home/ann/tuned", "/home/ann/tuned/car-korvane.bmp"},
        {"/home/ann/shots.2007/side.view.HEIC", "/home/ann/out.d", "/home/ann/out.d/side-korvane.bmp"},
        {"/home/ann/car.jpg", "/", "/car-korvane.bmp"},
        {"/home/ann/car.jpg", "", "/home/ann/car-korvane.bmp"},
        {"", "/home/ann/tuned", "/home/ann/tuned/korvane.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.photo) + " in " + c.folder);
        EXPECT_EQ(SuggestedSavePath(c.photo, c.folder), c.suggested);
    }
}

// The file name is cut at its first dot, so "car.png.old" gives "car.bmp", while the dot in
// "shots.2007" stays. "png" has no dot and is a plain name.
TEST(SaveName, BmpExtensionRuleAppliesToTheFileNameOnly)
{
    struct Case {
        const char* confirmed;
        const char* written;
    };
    for (const Case& c : {Case{"car", "car.bmp"}, Case{"car.gif", "car.bmp"}, Case{"car.bmp", "car.bmp"},
                          Case{"car.BMP", "car.bmp"}, Case{"car.bmp.old", "car.bmp"},
                          Case{"car.png.old", "car.bmp"}, Case{"car.jpe", "car.bmp"}, Case{"png", "png.bmp"}, Case{"shots.2007/car", "shots.2007/car.bmp"},
                          Case{"/home/ann/shots.2007/car.tif", "/home/ann/shots.2007/car.bmp"},
                          Case{"/home/ann/car", "/home/ann/car.bmp"}, Case{"car.", "car.bmp"},
                          Case{"./car", "./car.bmp"}}) {
        SCOPED_TRACE(c.confirmed);
        const std::optional<SaveName> name = SaveNameFor(c.confirmed);
        // Ends the whole test, not just this case, because the optional is dereferenced next.
        ASSERT_TRUE(name);
        EXPECT_EQ(name->path, c.written);
        EXPECT_EQ(name->format, PictureFormat::bmp);
    }
}

// Here the last extension decides, in either case: "car.old.JPEG" keeps its inner dot.
TEST(SaveName, PngAndJpegNamesAreKeptInTheirFormat)
{
    struct Case {
        const char* confirmed;
        PictureFormat format;
    };
    for (const Case& c : {Case{"car.png", PictureFormat::png}, Case{"car.PNG", PictureFormat::png},
                          Case{"shots.2007/car.Png", PictureFormat::png}, Case{"car.jpg", PictureFormat::jpeg},
                          Case{"car.JPG", PictureFormat::jpeg}, Case{"car.jpeg", PictureFormat::jpeg},
                          Case{"/home/ann/car.old.JPEG", PictureFormat::jpeg}, Case{".png", PictureFormat::png}}) {
        SCOPED_TRACE(c.confirmed);
        const std::optional<SaveName> name = SaveNameFor(c.confirmed);
        ASSERT_TRUE(name);
        // Even the capitals stay: "car.PNG" is written as confirmed, whereas "car.BMP" becomes
        // "car.bmp".
        EXPECT_EQ(name->path, c.confirmed);
        EXPECT_EQ(name->format, c.format);
    }
}

// A trailing slash, "." or ".." can only mean a folder, so no .bmp may be added to it.
TEST(SaveName, NamesWithoutAFilePartNameNothing)
{
    for (const char* confirmed : {"", ".", "..", "shots/", "shots/.", "shots/..", "/", "/home/ann/.."}) {
        SCOPED_TRACE(confirmed);
        EXPECT_FALSE(SaveNameFor(confirmed));
    }
}

}  // namespace
}  // namespace korvane
