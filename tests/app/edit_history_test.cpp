// Undo and redo through the editor, as the pages and the mouse drive it:
// every change since the photo was opened, both ways, pictures and all.
#include "app/edit_history.h"
#include "app/editor.h"
#include "app/private_folder.h"
#include "picture_io/bmp_writer.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/catalogue_files.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

// A chequered picture of one colour on white: each download answers with
// the next colour, so two downloads of one layer draw differently.
std::vector<uint8_t> Chequered(int side, test::Rgb colour)
{
    test::RgbPicture picture(side, side, {255, 255, 255});
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if ((column / 4 + row / 4) % 2 == 0)
                picture.at(column, row) = colour;
    return test::EncodeTrueColourBmp(picture);
}

struct Session {
    PrivateFolder folder;
    EditState state;
    RecordingDesktop desktop;
    Editor editor{state, desktop, "http://site.test/", test::CatalogueFilesIn(folder)};
    int downloads = 0;

    Session()
    {
        desktop.fetch = [this](const std::string&, const std::string& file) {
            const uint8_t shade = static_cast<uint8_t>(20 * ++downloads);
            return test::WriteFileBytes(file, Chequered(48, {shade, 0, 0}));
        };
        state.languageCode = languageFrench;
        const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar({.width = 700, .height = 350});
        photo = folder.FileNamed("car.bmp");
        EXPECT_TRUE(WriteBmpFile(car.pixels.data(), photo, car.width, car.height));
        desktop.openAnswers.push_back(photo);
        editor.HandleAppCommand("open");
    }

    std::string photo;
};

// What a person sees and what the next command works on.
struct Seen {
    EditState state;
    CatalogueArtwork artwork;
};

Seen Look(const Session& s)
{
    return {s.state, s.editor.Artwork()};
}

void ExpectSame(const Seen& now, const Seen& then)
{
    EXPECT_TRUE(now.state == then.state);
    EXPECT_EQ(now.state.compositePixels, then.state.compositePixels);
    EXPECT_EQ(now.state.markedPixels, then.state.markedPixels);
    EXPECT_EQ(now.state.uiState, then.state.uiState);
    EXPECT_EQ(now.artwork.sticker, then.artwork.sticker);
    EXPECT_EQ(now.artwork.rim, then.artwork.rim);
}

TEST(UndoRedo, StepsBackAndForthThroughEveryCommandAndDrag)
{
    Session s;
    std::vector<Seen> seen = {Look(s)};
    const auto act = [&](const std::function<void()>& change) {
        change();
        seen.push_back(Look(s));
    };
    act([&] { s.editor.HandleAppCommand("detect"); });
    act([&] { s.editor.HandleAppCommand("left_plus"); });
    act([&] { s.desktop.rimSizeAnswers.push_back({false, 4, ""}), s.editor.HandleAppCommand("dialog_taille"); });
    act([&] { s.editor.HandleAppCommand("jante1.bmpx"); });
    act([&] { s.editor.HandleAppCommand("stick_flamme.bmpx"); });
    act([&] { s.editor.HandleAppCommand("color_red"); });
    act([&] { s.editor.HandleAppCommand("stick_bande.bmpx"); });  // another sticker picture
    act([&] { s.editor.OnLeftButtonDown({600, 600}), s.editor.OnLeftButtonUp({650, 580}); });
    act([&] { s.editor.HandleAppCommand("car_down40"); });
    act([&] { s.editor.HandleAppCommand("sepia"); });
    act([&] { s.editor.HandleAppCommand("connexion"); });
    ASSERT_NE(seen[6].artwork.sticker, seen[7].artwork.sticker);

    for (size_t back = seen.size() - 1; back-- > 0;) {
        SCOPED_TRACE(testing::Message() << "undone to step " << back);
        s.editor.HandleAppCommand("undo");
        ExpectSame(Look(s), seen[back]);
    }
    s.editor.HandleAppCommand("undo");
    ExpectSame(Look(s), seen[0]);  // nothing before the photo was opened

    for (size_t forth = 1; forth < seen.size(); ++forth) {
        SCOPED_TRACE(testing::Message() << "redone to step " << forth);
        s.editor.HandleAppCommand("redo");
        ExpectSame(Look(s), seen[forth]);
    }
    s.editor.HandleAppCommand("redo");
    ExpectSame(Look(s), seen.back());

    // A sepia of a step undone to is the look of that step's picture.
    s.editor.HandleAppCommand("undo");
    s.editor.HandleAppCommand("undo");
    s.editor.HandleAppCommand("sepia");
    EXPECT_EQ(s.state.compositePixels, seen[10].state.compositePixels);
}

// The history holds the decoded pictures: a download after an undo replaces
// the layer's file, and stepping back still shows the picture that was on.
TEST(UndoRedo, ADownloadAfterAnUndoLeavesTheEarlierStepsWhole)
{
    Session s;
    s.editor.HandleAppCommand("detect");
    s.desktop.rimSizeAnswers.push_back({false, 4, ""});
    s.editor.HandleAppCommand("dialog_taille");
    s.editor.HandleAppCommand("stick_flamme.bmpx");
    const Seen first = Look(s);
    s.editor.HandleAppCommand("stick_bande.bmpx");
    s.editor.HandleAppCommand("undo");
    ExpectSame(Look(s), first);
    s.editor.HandleAppCommand("stick_ronde.bmpx");  // a third picture, over the same file
    const Seen third = Look(s);
    EXPECT_NE(third.state.compositePixels, first.state.compositePixels);
    s.editor.HandleAppCommand("redo");  // nothing left to redo after a change
    ExpectSame(Look(s), third);
    s.editor.HandleAppCommand("undo");
    ExpectSame(Look(s), first);
}

TEST(UndoRedo, KeepsAHundredStepsAndAPhotoStartsAnew)
{
    Session s;
    s.editor.HandleAppCommand("detect");
    ASSERT_EQ(s.state.uiState, uiAdjustingWheels);
    std::vector<Seen> seen;
    for (int nudge = 0; nudge < 120; ++nudge) {
        s.editor.HandleAppCommand(nudge % 2 ? "left_up" : "right_left");
        seen.push_back(Look(s));
    }
    for (size_t undo = 0; undo < undoSteps; ++undo)
        s.editor.HandleAppCommand("undo");
    ExpectSame(Look(s), seen[119 - undoSteps]);
    s.editor.HandleAppCommand("undo");
    ExpectSame(Look(s), seen[119 - undoSteps]);  // no more than the steps kept

    s.desktop.openAnswers.push_back(s.photo);
    s.editor.HandleAppCommand("open");
    const Seen opened = Look(s);
    s.editor.HandleAppCommand("undo");
    ExpectSame(Look(s), opened);
}

// A page of one language that has a page of the other: the button panes'
// pages are the same in both.
bool IsPageOf(const std::string& address, int languageCode)
{
    const std::string page = address.substr(address.find_last_of('/') + 1);
    if (page.rfind("bouton_", 0) == 0)
        return true;
    const bool english = page.find("_en.") != std::string::npos;
    return english == (languageCode == languageEnglish);
}

void ExpectPanesIn(const RecordingDesktop& desktop, int languageCode)
{
    for (const Pane pane : {Pane::side, Pane::command, Pane::left, Pane::right}) {
        SCOPED_TRACE(desktop.LocationUrl(pane));
        EXPECT_TRUE(IsPageOf(desktop.LocationUrl(pane), languageCode));
    }
}

// The language is the person's setting: undo and redo keep it, so the panes
// never show two languages at once.
TEST(UndoRedo, KeepTheLanguageChosen)
{
    Session s;
    s.editor.HandleAppCommand("detect");
    s.desktop.rimSizeAnswers.push_back({false, 4, ""});
    s.editor.HandleAppCommand("dialog_taille");
    s.editor.HandleAppCommand("stick_flamme.bmpx");
    const Seen withSticker = Look(s);
    s.editor.HandleAppCommand("english");
    s.editor.HandleAppCommand("jante1.bmpx");
    for (const char* step : {"undo", "undo", "undo", "redo", "redo", "redo"}) {
        SCOPED_TRACE(step);
        s.editor.HandleAppCommand(step);
        EXPECT_EQ(s.state.languageCode, languageEnglish);
        ExpectPanesIn(s.desktop, languageEnglish);
    }
    s.editor.HandleAppCommand("undo");  // the language change was no step
    EXPECT_EQ(s.state.compositePixels, withSticker.state.compositePixels);
}

// Undone right after choosing it, the language stayed none: a photo opened
// then left the panes on the welcome page, with no way on to detection.
TEST(UndoRedo, AnUndoOnTheWelcomePageKeepsTheLanguageForThePhoto)
{
    PrivateFolder folder;
    EditState state;
    RecordingDesktop desktop;
    Editor editor{state, desktop, "http://site.test/", test::CatalogueFilesIn(folder)};
    editor.Start();
    editor.HandleAppCommand("french");
    editor.HandleAppCommand("undo");
    EXPECT_EQ(state.languageCode, languageFrench);
    const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar({.width = 700, .height = 350});
    const std::string photo = folder.FileNamed("car.bmp");
    ASSERT_TRUE(WriteBmpFile(car.pixels.data(), photo, car.width, car.height));
    desktop.openAnswers.push_back(photo);
    editor.HandleAppCommand("open");
    EXPECT_EQ(desktop.LocationUrl(Pane::side), "http://site.test/MiniSiteZBQ2/detect_tut.php");
}

// Steps that each hold a catalogue picture of their own, as a site's large
// pictures make them: the steps are bounded by the bytes they hold too.
struct BigStep {
    EditStep step;
    std::shared_ptr<const Bitmap32> sticker;
};

EditStep StepWith(int number, std::shared_ptr<const Bitmap32> sticker)
{
    EditStep step;
    step.fields.rimSizeIndex = number;
    step.marked = std::make_shared<const StoredPicture>();
    step.composite = std::make_shared<const StoredPicture>(StoredPicture{.size = 3, .band = {1, 2, 3}});
    step.compositeWithoutSepia = step.composite;
    step.artwork.sticker = std::move(sticker);
    return step;
}

std::shared_ptr<const Bitmap32> FakePicture(size_t bytes, uint8_t shade)
{
    auto picture = std::make_shared<Bitmap32>();
    picture->pixels.assign(bytes, shade);
    return picture;
}

void ExpectStep(const EditStep* step, int number, const std::shared_ptr<const Bitmap32>& sticker)
{
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->fields.rimSizeIndex, number);
    EXPECT_EQ(step->artwork.sticker, sticker);
    EXPECT_EQ(step->composite->band, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(UndoHistory, DropsTheOldestStepsPastItsBytesAndRestoresTheRest)
{
    const size_t pictureBytes = undoBytes / 8 + 1;  // 8 of them are over the bound, 7 are not
    const size_t kept = 7;
    std::deque<std::shared_ptr<const Bitmap32>> stickers;  // the newest, as the history should hold them
    EditHistory history;
    history.Start(StepWith(0, nullptr));
    for (int number = 1; number <= 20; ++number) {
        stickers.push_back(FakePicture(pictureBytes, static_cast<uint8_t>(number)));
        if (stickers.size() > kept)
            stickers.pop_front();
        history.Record(StepWith(number, stickers.back()));
        EXPECT_LE(history.HeldBytes(), undoBytes);
    }
    for (int back = 19; back >= 14; --back) {
        SCOPED_TRACE(testing::Message() << "undone to step " << back);
        ExpectStep(history.Undo(), back, stickers[static_cast<size_t>(back - 14)]);
    }
    EXPECT_EQ(history.Undo(), nullptr);  // the oldest are gone
    for (int forth = 15; forth <= 20; ++forth) {
        SCOPED_TRACE(testing::Message() << "redone to step " << forth);
        ExpectStep(history.Redo(), forth, stickers[static_cast<size_t>(forth - 14)]);
    }
    EXPECT_EQ(history.Redo(), nullptr);
}

TEST(UndoHistory, KeepsThePresentStepWhateverItHolds)
{
    EditHistory history;
    history.Start(StepWith(0, nullptr));
    const auto huge = FakePicture(undoBytes + 1, 0);
    history.Record(StepWith(1, huge));
    ExpectStep(history.Present(), 1, huge);
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.Redo(), nullptr);
}

// A picture shared by many steps is held once: a large sticker moved a
// hundred times keeps all its steps.
TEST(UndoHistory, CountsAPictureSharedBySteps)
{
    const auto sticker = FakePicture(undoBytes / 2, 1);
    EditHistory history;
    history.Start(StepWith(0, sticker));
    for (int number = 1; number <= static_cast<int>(undoSteps); ++number)
        history.Record(StepWith(number, sticker));
    EXPECT_EQ(history.HeldBytes(), undoBytes / 2 + 3 * (undoSteps + 1));  // each step its own 3-byte band
    for (int back = static_cast<int>(undoSteps) - 1; back >= 0; --back)
        ExpectStep(history.Undo(), back, sticker);
}

// Most steps change a band of rows; the rest is the photo's.
TEST(StoredPicture, KeepsTheRowsThatDifferAndGivesThePictureBack)
{
    const size_t rowBytes = 12;
    const std::vector<uint8_t> photo(rowBytes * 10, 7);
    std::vector<uint8_t> picture = photo;
    picture[rowBytes * 3 + 1] = 9;
    picture[rowBytes * 6 + 11] = 1;
    const StoredPicture stored = StoredPicture::Of(picture, photo, rowBytes);
    EXPECT_EQ(stored.bandStart, rowBytes * 3);
    EXPECT_EQ(stored.band.size(), rowBytes * 4);
    EXPECT_EQ(stored.Restored(photo), picture);

    EXPECT_TRUE(StoredPicture::Of(photo, photo, rowBytes).band.empty());
    EXPECT_EQ(StoredPicture::Of(photo, photo, rowBytes).Restored(photo), photo);
    EXPECT_TRUE(StoredPicture::Of({}, photo, rowBytes).Restored(photo).empty());
    const std::vector<uint8_t> other(rowBytes * 4, 3);
    EXPECT_EQ(StoredPicture::Of(other, photo, rowBytes).Restored(photo), other);
}

}  // namespace
}  // namespace korvane
