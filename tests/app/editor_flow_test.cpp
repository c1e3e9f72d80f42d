// A piece of work through the Editor, as the pages drive it: open, detect,
// confirm, a catalogue rim, a drag, and saving what the canvas shows.
#include "app/console_reports.h"
#include "app/editor.h"
#include "app/private_folder.h"
#include "detect/wheel_finder.h"
#include "picture_io/bmp_writer.h"
#include "screen/canvas.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/catalogue_files.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/recording_reports.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// A rim picture: light metal with exact black openings, as the site serves.
std::vector<uint8_t> RimBmp()
{
    // Every download in these tests ends up as this picture, whatever item was asked for, so the
    // tests can compare buffers without a real catalogue file.
    return test::EncodeTrueColourBmp(test::Chequered(64, 64, 8, {200, 200, 205}, {0, 0, 0}));
}

// One person's session, built anew for each test. The editor is declared last because members are
// constructed in the order of declaration: the state, desktop, reports and folder passed to it
// must exist first, and as they are destroyed in reverse order they also outlive it. The tests
// read results from state, desktop and reports, which the editor changes while it handles
// commands.
struct Work {
    PrivateFolder folder;
    EditState state;
    RecordingDesktop desktop;
    test::RecordingReports reports;
    Editor editor{state,
                  desktop,
                  "http://site.test/",
                  test::CatalogueFilesIn(folder),
                  reports};

    Work()
    {
        // Stands in for the network: the address is ignored, the rim picture is written to the
        // file the editor asked for, and the result of that write is the result of the download. A
        // test that needs a failing download replaces this function.
        desktop.fetch = [](const std::string&, const std::string& file) {
            return test::WriteFileBytes(file, RimBmp());
        };
        // The captions and reasons that most tests look for are the French ones; tests of another
        // language set the code again before the first command.
        state.languageCode = languageFrench;
    }

    // Writes the synthetic car into the work's own folder and returns its path. Calling it again
    // rewrites the same car.bmp, so a test that needs two different photos has to copy or name the
    // second one itself.
    std::string PhotoFile()
    {
        const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar({});
        const std::string path = folder.FileNamed("car.bmp");
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
        // only in a function returning void.
        EXPECT_TRUE(WriteBmpFile(car.pixels.data(), path, car.width, car.height));
        return path;
    }

    void Open(const std::string& path)
    {
        // The answer has to be queued before the command, which asks its question and reads the
        // answer while it runs. An "open" with nothing queued counts as a cancelled question.
        desktop.openAnswers.push_back(path);
        editor.HandleAppCommand("open");
    }

    // The car photo detected and its circles confirmed at 17 inches: the menu.
    void OpenAndConfirmTheWheels()
    {
        Open(PhotoFile());
        editor.HandleAppCommand("detect");
        // Only the text "17" is read back by these tests, as rimSizeInches. Like the file answers,
        // it must be queued before the command that asks.
        desktop.rimSizeAnswers.push_back({false, 4, "17"});
        editor.HandleAppCommand("dialog_taille");
    }
};

// The detector only reports its steps; detection passes them on to the
// program's reports, line for line.
TEST(EditorFlow, DetectionReportsTheDetectorsSteps)
{
    Work work;
    work.Open(work.PhotoFile());
    // The expected text comes from running the detector directly on the pixels the editor loaded.
    // The thresholds depend on the image, so they could not be written here as fixed text, and
    // both runs must see the same photo.
    std::string reported;
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    FindWheels(work.state.sourcePixels.data(), work.state.imageWidth, work.state.imageHeight, x, y, radius, halfWidth,
               [&](const EdgeProgress& progress) { reported += ProgressLine(progress); });
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means "starts with". The check stops after "HI " because the figures that follow depend on
    // the image. It also ensures the later comparison is not between two empty strings.
    ASSERT_EQ(reported.rfind("Smoothing with a Gaussian (width = 7) ...\n"
                             "Convolution with the derivative of a Gaussian...\n"
                             "Beginning hysteresis thresholding...\n"
                             "Hysteresis thresholds (from image): HI ",
                             0),
              0u);
    ::testing::internal::CaptureStdout();
    // Standard output is captured around this command alone. It must stay empty, since the steps
    // are to reach the reports object and not be printed by the editor or the detector directly.
    work.editor.HandleAppCommand("detect");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(work.reports.steps, reported);
}

// The whole path in the order a person takes it. Each step needs the state left by the one before,
// which is why the screen states are mostly checked with ASSERT: going on after a wrong one would
// only give misleading failures further down.
TEST(EditorFlow, OpenDetectConfirmRimAndSave)
{
    Work work;
    work.Open(work.PhotoFile());
    ASSERT_EQ(work.state.uiState, uiPhotoShown);
    EXPECT_EQ(work.state.imageWidth, 1000);
    EXPECT_EQ(work.desktop.LocationUrl(Pane::side), "http://site.test/MiniSiteZBQ2/detect_tut.php");

    work.editor.HandleAppCommand("detect");
    ASSERT_EQ(work.state.uiState, uiAdjustingWheels);
    EXPECT_NE(work.state.detectedBy, DetectedBy::none);
    // Reading the photo waited once, detection once more.
    EXPECT_EQ(work.desktop.waitCursorDepth, 0);
    EXPECT_EQ(work.desktop.waitCursorShown, 2);
    // The circles are drawn into a buffer of their own, so the photo stays clean for rendering and
    // for saving.
    EXPECT_NE(work.state.markedPixels, work.state.sourcePixels);

    work.desktop.rimSizeAnswers.push_back({false, 4, "17"});
    work.editor.HandleAppCommand("dialog_taille");
    EXPECT_EQ(work.state.uiState, uiWheelsConfirmed);
    // The saved circles are unsigned and the live ones signed, hence the cast, which avoids
    // comparing values of mixed sign.
    EXPECT_EQ(work.state.savedWheelX[0], static_cast<uint32_t>(work.state.wheelX[0]));

    // The command carries the item's name with an "x" after it: "jante1.bmpx" is fetched as
    // "jante1.bmp" from the site's images folder.
    work.editor.HandleAppCommand("jante1.bmpx");
    ASSERT_EQ(work.state.uiState, uiComposite);
    EXPECT_EQ(work.desktop.downloads.back().first, "http://site.test/MiniSiteZBQ/images/jante1.bmp");
    EXPECT_NE(work.state.compositePixels, work.state.sourcePixels);
    // Drawing the rims waits like detection does, and the cursor comes back.
    EXPECT_EQ(work.desktop.waitCursorShown, 3);
    EXPECT_EQ(work.desktop.waitCursorDepth, 0);

    // A ".gif" name is not written as such: its ending is replaced, so "result.gif" becomes
    // "result.bmp". The confirmation below must therefore give the path really written, not the
    // one the person typed.
    work.desktop.saveAnswers.push_back(work.folder.FileNamed("result.gif"));
    work.editor.HandleAppCommand("save");
    EXPECT_EQ(test::ReadFileBytes(work.folder.FileNamed("result.bmp")),
              EncodeBmp(work.state.compositePixels.data(), work.state.imageWidth, work.state.imageHeight));
    EXPECT_TRUE(work.desktop.notices.empty());
    ASSERT_EQ(work.desktop.confirmations.size(), 1u);
    EXPECT_EQ(work.desktop.confirmations[0].caption, "Image enregistrée");
    EXPECT_NE(work.desktop.confirmations[0].text.find(work.folder.FileNamed("result.bmp")), std::string::npos);
}

// The name's ending picks the format; the confirmation names the file written.
TEST(EditorFlow, SavesInTheFormatOfTheName)
{
    struct Case {
        const char* name;
        const char* written;
        // The first bytes the written file must have. They show the format by its content, since a
        // BMP stored under a ".png" name would pass a check of the name alone.
        std::vector<uint8_t> start;
    };
    Work work;
    work.Open(work.PhotoFile());
    // Endings are recognised in capitals or mixed case and kept as typed, so "car.PNG" stays
    // "car.PNG". An ending that is not recognised is replaced, so "result.tiff" gives
    // "result.bmp".
    for (const Case& c : {Case{"car.PNG", "car.PNG", {0x89, 'P', 'N', 'G'}},
                          Case{"car.Jpeg", "car.Jpeg", {0xFF, 0xD8, 0xFF}}, Case{"car.jpg", "car.jpg", {0xFF, 0xD8, 0xFF}},
                          Case{"result.tiff", "result.bmp", {'B', 'M'}}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the count of one below refers to this save only.
        work.desktop.confirmations.clear();
        EXPECT_TRUE(work.editor.WritePicture(work.folder.FileNamed(c.name)));
        const std::vector<uint8_t> file = test::ReadFileBytes(work.folder.FileNamed(c.written));
        // This must stop the test if the file is too short: the next line would otherwise build a
        // range that runs past the end of the bytes read.
        ASSERT_GE(file.size(), c.start.size());
        EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(c.start.size())), c.start);
        ASSERT_EQ(work.desktop.confirmations.size(), 1u);
        EXPECT_NE(work.desktop.confirmations[0].text.find(work.folder.FileNamed(c.written)), std::string::npos);
    }
    EXPECT_TRUE(work.desktop.notices.empty());
}

// The save question starts beside the photo open now, never on the photo
// itself; one that was refused does not count.
TEST(EditorFlow, TheSaveQuestionOffersANameBesideThePhoto)
{
    Work work;
    // One cancelled answer for each of the five saves below. As nothing is ever written, the
    // suggestions depend on the photo alone and not on the folder of an earlier save.
    work.desktop.saveAnswers = {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    work.editor.HandleAppCommand("save");
    work.Open(work.PhotoFile());
    work.editor.HandleAppCommand("save");
    const std::string notes = work.folder.FileNamed("notes.jpg");
    // Two bytes are no picture, so opening this file is refused although its name ends in ".jpg".
    // The next suggestion must still be the one for the car.
    test::WriteFileBytes(notes, {'h', 'i'});
    work.Open(notes);
    work.editor.HandleAppCommand("save");
    // A name with two dots: the suggestion expected below is "side-korvane.bmp", so ".2024" goes
    // along with ".bmp".
    const std::string second = work.folder.FileNamed("side.2024.bmp");
    ASSERT_TRUE(fs::copy_file(work.folder.FileNamed("car.bmp"), second));
    work.Open(second);
    work.editor.HandleAppCommand("save");
    // Named from the folder korvane started in, as on its command line.
    const fs::path startedIn = fs::current_path();
    // The working folder belongs to the whole process. It is put back before the ASSERT, because
    // an assertion that fails leaves the test at once and would let the following tests run from
    // this temporary folder.
    fs::current_path(fs::path(second).parent_path());
    const bool opened = work.editor.LoadPhoto("car.bmp");
    fs::current_path(startedIn);
    ASSERT_TRUE(opened);
    work.editor.HandleAppCommand("save");
    // One entry for each save: no photo gives the bare "korvane.bmp"; then the car; the car again
    // after the refused file; the second photo; and last the car opened by a relative name, for
    // which the full path is still expected although the working folder has changed back.
    EXPECT_EQ(work.desktop.saveSuggestions,
              (std::vector<std::string>{"korvane.bmp", work.folder.FileNamed("car-korvane.bmp"),
                                        work.folder.FileNamed("car-korvane.bmp"), work.folder.FileNamed("side-korvane.bmp"),
                                        work.folder.FileNamed("car-korvane.bmp")}));
}

// Once a picture is written, the save question starts where it went, also
// for a photo opened later from elsewhere, so the pictures of several photos
// land together. A save that wrote nothing leaves it where it was.
TEST(EditorFlow, TheSaveQuestionStartsWhereTheLastPictureWasWritten)
{
    Work work;
    const fs::path tuned = work.folder.FileNamed("tuned");
    // Makes "tuned" and, inside it, a folder that bears a picture's name. Saving as "album" leads
    // to "album.bmp", which is then taken by a folder, so the write fails.
    fs::create_directories(tuned / "album.bmp");
    // An existing file in the way: the answer "shot.gif" below is turned into "shot.bmp" and so
    // raises the question about replacing it.
    test::WriteFileBytes((tuned / "shot.bmp").string(), {'o', 'l', 'd'});
    struct Attempt {
        const char* what;
        std::optional<std::string> answer;
        const char* told;  // in the notice or question the person got
    };
    // Runs one "save" per attempt and checks what the person was told. Notices and questions are
    // cleared each time, but saveSuggestions keeps growing over all the calls and is compared as a
    // whole at the end, so adding an attempt means adding an entry there.
    const auto tryEach = [&work](std::initializer_list<Attempt> attempts) {
        for (const Attempt& a : attempts) {
            SCOPED_TRACE(a.what);
            work.desktop.notices.clear();
            work.desktop.questions.clear();
            work.desktop.saveAnswers.push_back(a.answer);
            work.editor.HandleAppCommand("save");
            std::string told;
            for (const Notice& notice : work.desktop.notices)
                told += notice.text;
            for (const std::string& question : work.desktop.questions)
                told += question;
            // An empty expectation needs its own branch: find("") succeeds in every string, so the
            // other check would pass even if an unexpected notice had been shown.
            if (*a.told == '\0')
                EXPECT_EQ(told, "");
            else
                EXPECT_NE(told.find(a.told), std::string::npos) << told;
        }
    };
    // The question is asked even without a photo, and the answer names a path in "tuned". Since
    // nothing is written, that folder must not be remembered.
    tryEach({{"no photo", (tuned / "first.bmp").string(), "pas encore d'image"}});
    work.Open(work.PhotoFile());
    // The first four attempts write nothing, each for a different reason, and must leave the
    // suggestion beside the photo. The question comes before the write, so the fifth attempt still
    // gets the old suggestion and only the sixth shows the new folder. The answer to replacing is
    // not set here: the attempt relies on the desktop answering no unless told otherwise.
    tryEach({{"cancelled", std::nullopt, ""},
             {"a name of no file", tuned.string() + "/", "ne nomme aucun fichier"},
             {"no to replacing", (tuned / "shot.gif").string(), "Fichier existant"},
             {"a failed write", (tuned / "album").string(), "nom d'un dossier"},
             {"written", (tuned / "result.png").string(), ""},
             {"cancelled after", std::nullopt, ""}});
    fs::create_directories(work.folder.FileNamed("more"));
    ASSERT_TRUE(fs::copy_file(work.folder.FileNamed("car.bmp"), work.folder.FileNamed("more/side.bmp")));
    work.Open(work.folder.FileNamed("more/side.bmp"));
    tryEach({{"another photo", (tuned / "album").string(), "nom d'un dossier"},
             {"still", std::nullopt, ""}});
    // Named from the folder korvane started in, as a script may.
    const fs::path startedIn = fs::current_path();
    // From here the bare name "result.bmp" is a file in the work's folder. The folder is restored
    // before the ASSERT for the sake of later tests.
    fs::current_path(work.folder.FileNamed(""));
    const bool written = work.editor.WritePicture("result.bmp");
    fs::current_path(startedIn);
    ASSERT_TRUE(written);
    // The remembered place must be the full folder the file went to. Had the bare name been kept,
    // the suggestion would now point to the folder the tests run in.
    tryEach({{"after a name alone", std::nullopt, ""}});
    const std::string besideThePhoto = work.folder.FileNamed("car-korvane.bmp");
    // Ten entries for ten saves: one without a photo, five beside the car up to and including the
    // successful write, one in "tuned" for the car, two there for the second photo, and one in the
    // folder where the bare name was written.
    EXPECT_EQ(work.desktop.saveSuggestions,
              (std::vector<std::string>{"korvane.bmp", besideThePhoto, besideThePhoto, besideThePhoto, besideThePhoto,
                                        besideThePhoto, (tuned / "car-korvane.bmp").string(),
                                        (tuned / "side-korvane.bmp").string(), (tuned / "side-korvane.bmp").string(),
                                        work.folder.FileNamed("side-korvane.bmp")}));
    EXPECT_TRUE(fs::exists(tuned / "result.png"));
}

TEST(EditorFlow, ARefusedPhotoKeepsTheWorkAndSaysWhy)
{
    Work work;
    work.Open(work.PhotoFile());
    work.editor.HandleAppCommand("stick_flamme.bmpx");
    ASSERT_EQ(work.state.uiState, uiComposite);
    // A full copy, so that the comparisons below catch a change in whatever field the equality
    // covers, not just the few checked by name.
    const EditState before = work.state;
    // The number of pictures shown so far: it must not grow, as a refused photo gives no reason to
    // redraw the canvas.
    const size_t picturesShown = work.desktop.pictures.size();
    const std::string bad = work.folder.FileNamed("notes.jpg");
    test::WriteFileBytes(bad, {'h', 'i'});
    work.Open(bad);
    ASSERT_EQ(work.desktop.notices.size(), 1u);
    EXPECT_EQ(work.desktop.notices[0].caption, "Ouverture impossible");
    EXPECT_TRUE(work.state == before);
    EXPECT_EQ(work.state.stickerOn, 1);
    EXPECT_EQ(work.desktop.pictures.size(), picturesShown);

    // Cancelling the question changes nothing either.
    work.editor.HandleAppCommand("open");
    // No answer was queued for this second "open", which the desktop treats as cancelling.
    EXPECT_TRUE(work.state == before);
}

// A phone's full-size photo takes a second or more to read: the wait
// cursor shows meanwhile, whether the photo opens or is refused.
TEST(EditorFlow, ReadingAPhotoShowsTheWaitCursor)
{
    Work work;
    work.Open(work.PhotoFile());
    ASSERT_EQ(work.state.uiState, uiPhotoShown);
    EXPECT_EQ(work.desktop.waitCursorShown, 1);
    EXPECT_EQ(work.desktop.waitCursorDepth, 0);

    const std::string bad = work.folder.FileNamed("notes.jpg");
    test::WriteFileBytes(bad, {'h', 'i'});
    work.Open(bad);
    ASSERT_EQ(work.desktop.notices.size(), 1u);
    EXPECT_EQ(work.desktop.waitCursorShown, 2);
    EXPECT_EQ(work.desktop.waitCursorDepth, 0);
}

TEST(EditorFlow, NoticesSpeakThePersonsLanguage)
{
    struct Case {
        int languageCode;
        std::vector<std::string> captions;
    };
    // The captions are in the order in which the steps below cause them: saving without a photo,
    // opening a bad file, "d380", and a download that fails.
    const Case cases[] = {
        {languageFrench, {"Sauvegarde impossible", "Ouverture impossible", "Attention", "Téléchargement impossible"}},
        {languageEnglish, {"Cannot save", "Cannot open", "Warning", "Download failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageCode);
        Work work;
        work.state.languageCode = c.languageCode;
        work.editor.WritePicture(work.folder.FileNamed("nothing.bmp"));
        const std::string bad = work.folder.FileNamed("notes.jpg");
        test::WriteFileBytes(bad, {'h', 'i'});
        work.Open(bad);
        work.editor.HandleAppCommand("d380");
        // Replaces the working download set up by Work, so that the item cannot be fetched and the
        // last notice appears.
        work.desktop.fetch = [](const std::string&, const std::string&) { return false; };
        work.editor.HandleAppCommand("jante1.bmpx");
        std::vector<std::string> captions;
        for (const Notice& notice : work.desktop.notices)
            captions.push_back(notice.caption);
        // Comparing the whole list also catches a notice too many, one missing or a changed order.
        EXPECT_EQ(captions, c.captions);
    }
}

TEST(EditorFlow, SavesWhatTheCanvasShowsInEveryState)
{
    struct Case {
        int uiState;
        const char* buffer;  // "source", "marked", "composite" or "" for none
    };
    // Sets out which of the three buffers is on the canvas for each screen. With the confirmed
    // wheels it is the photo here because no layer is on; the next test covers the same screen
    // with one.
    const Case cases[] = {{uiNoPhoto, ""},
                          {uiPhotoShown, "source"},
                          {uiDetectionFailed, "source"},
                          {uiAdjustingWheels, "marked"},
                          {uiComposite, "composite"},
                          {uiWheelsConfirmed, "source"},
                          {uiComparing, "source"},
                          {uiSepia, "composite"},
                          {uiAfterReset, "source"}};
    Work work;
    work.Open(work.PhotoFile());
    // The two other buffers get plain fillings, 9 and 5, so that the saved bytes show which one
    // was read. They have the size of the photo because the width and height used for encoding are
    // the same for all three.
    work.state.markedPixels.assign(work.state.sourcePixels.size(), 9);
    work.state.compositePixels.assign(work.state.sourcePixels.size(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uiState);
        work.desktop.notices.clear();
        // The screen is set directly and not reached by commands, which would rebuild the buffers
        // filled above.
        work.state.uiState = c.uiState;
        // A name of its own for each state: the file read back cannot be left over from an earlier
        // case, and no question about replacing comes up.
        const std::string name = work.folder.FileNamed("state" + std::to_string(c.uiState) + ".bmp");
        EXPECT_EQ(work.editor.WritePicture(name), c.buffer[0] != 0);
        if (c.buffer[0] == 0) {
            EXPECT_FALSE(fs::exists(name));
            ASSERT_EQ(work.desktop.notices.size(), 1u);
            EXPECT_EQ(work.desktop.notices[0].caption, "Sauvegarde impossible");
            continue;
        }
        const std::string buffer = c.buffer;
        const std::vector<uint8_t>& expected = buffer == "marked"      ? work.state.markedPixels
                                               : buffer == "composite" ? work.state.compositePixels
                                                                       : work.state.sourcePixels;
        EXPECT_EQ(test::ReadFileBytes(name), EncodeBmp(expected.data(), work.state.imageWidth, work.state.imageHeight));
    }
}

// The strip's menu button and the rim-size question cancelled from the menu
// both lead to the menu, which must keep showing and saving the work.
TEST(EditorFlow, TheMenuShowsAndSavesTheWorkWhileALayerIsOn)
{
    Work work;
    work.OpenAndConfirmTheWheels();
    work.editor.HandleAppCommand("connexion");
    ASSERT_EQ(work.state.uiState, uiWheelsConfirmed);
    // Compares addresses, not contents: the canvas is handed the state's own buffer, so the
    // pointer tells which buffer is shown.
    EXPECT_EQ(work.desktop.pictures.back().pixels, work.state.sourcePixels.data());

    work.editor.HandleAppCommand("jante1.bmpx");
    ASSERT_NE(work.state.compositePixels, work.state.sourcePixels);
    // Nothing is queued for "dialog_taille", so its question is cancelled. Both ways must end on
    // the menu with the composite shown, as the rims are on.
    for (const char* toTheMenu : {"connexion", "dialog_taille"}) {
        SCOPED_TRACE(toTheMenu);
        work.editor.HandleAppCommand(toTheMenu);
        ASSERT_EQ(work.state.uiState, uiWheelsConfirmed);
        EXPECT_EQ(work.desktop.pictures.back().pixels, work.state.compositePixels.data());
        const std::string saved = work.folder.FileNamed(std::string(toTheMenu) + ".bmp");
        ASSERT_TRUE(work.editor.WritePicture(saved));
        EXPECT_EQ(test::ReadFileBytes(saved),
                  EncodeBmp(work.state.compositePixels.data(), work.state.imageWidth, work.state.imageHeight));
    }
}

// "Aller au menu" before any size was stated asks it, in the person's
// language, and any answer confirms the circles; once they are confirmed
// it goes straight to the menu.
TEST(EditorFlow, GoingToTheMenuConfirmsTheCirclesFirst)
{
    struct Case {
        int languageCode;
        RimSizeVariant variant;
        bool cancelled;
    };
    const Case cases[] = {{languageFrench, RimSizeVariant::french, false},
                          {languageEnglish, RimSizeVariant::english, false},
                          {languageFrench, RimSizeVariant::french, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageCode);
        Work work;
        work.state.languageCode = c.languageCode;
        work.Open(work.PhotoFile());
        work.editor.HandleAppCommand("detect");
        ASSERT_EQ(work.state.uiState, uiAdjustingWheels);
        // Nudges a circle after detection, so the saved values compared below must come from the
        // circles as they stand on confirming.
        work.editor.HandleAppCommand("left_right");
        // A cancelled question is made by leaving the queue empty. The circles are confirmed all
        // the same, but the size stays at 13 and does not become 17.
        if (!c.cancelled)
            work.desktop.rimSizeAnswers.push_back({false, 4, "17"});
        work.editor.HandleAppCommand("detect_end");
        ASSERT_EQ(work.desktop.rimSizeDialogs, std::vector<RimSizeVariant>{c.variant});
        EXPECT_EQ(work.state.uiState, uiWheelsConfirmed);
        EXPECT_EQ(work.state.savedWheelX[0], static_cast<uint32_t>(work.state.wheelX[0]));
        EXPECT_EQ(work.state.savedWheelRadius[1], static_cast<uint32_t>(work.state.wheelRadius[1]));
        EXPECT_EQ(work.state.rimSizeInches, c.cancelled ? 13 : 17);

        // Confirmed: back to the adjustment screen and out again asks nothing.
        work.state.uiState = uiAdjustingWheels;
        work.editor.HandleAppCommand("detect_end");
        EXPECT_EQ(work.desktop.rimSizeDialogs.size(), 1u);
        EXPECT_EQ(work.state.uiState, uiWheelsConfirmed);

        // A new detection places new circles, to be confirmed again.
        work.editor.HandleAppCommand("detect");
        // No answer is queued here either; what counts is that the question was asked a second
        // time.
        work.editor.HandleAppCommand("detect_end");
        EXPECT_EQ(work.desktop.rimSizeDialogs.size(), 2u);
    }
}

// Without a photo there are no circles to confirm, so the command skips the question but still
// reaches the menu screen.
TEST(EditorFlow, GoingToTheMenuWithoutAPhotoAsksNothing)
{
    Work work;
    work.editor.HandleAppCommand("detect_end");
    EXPECT_TRUE(work.desktop.rimSizeDialogs.empty());
    EXPECT_EQ(work.state.uiState, uiWheelsConfirmed);
}

// A failed detection offers to place the wheels by hand: two circles where
// wheels usually are, marked as after a detection, to be dragged and confirmed.
TEST(EditorFlow, TheWheelsCanBePlacedByHandWhenDetectionFails)
{
    // Both ways to the same result: with true the offer in the notice is taken at once, with false
    // it is declined and the command is given afterwards. The checks after the if are the same for
    // both.
    for (const bool takeOffer : {false, true}) {
        SCOPED_TRACE(takeOffer);
        Work work;
        // One flat colour has no edges, so the detector finds nothing to fit a wheel to.
        const fixtures::SyntheticPicture grey = fixtures::UniformPicture(840, 600, {90, 90, 90});
        const std::string path = work.folder.FileNamed("grey.bmp");
        ASSERT_TRUE(WriteBmpFile(grey.pixels.data(), path, grey.width, grey.height));
        work.Open(path);
        work.desktop.takeOffer = takeOffer;
        work.editor.HandleAppCommand("detect");
        ASSERT_EQ(work.desktop.notices.size(), 1u);
        EXPECT_EQ(work.desktop.notices[0].caption, "Détection impossible");
        EXPECT_EQ(work.desktop.notices[0].offer, "Placer les roues à la main");
        if (!takeOffer) {
            EXPECT_EQ(work.state.uiState, uiDetectionFailed);
            EXPECT_EQ(work.state.detectedBy, DetectedBy::none);
            work.editor.HandleAppCommand("wheels_by_hand");
        }
        EXPECT_EQ(work.state.uiState, uiAdjustingWheels);
        EXPECT_EQ(work.state.detectedBy, DetectedBy::hand);
        // The centres are a fifth of the width in from each side: for 840 pixels, 840 / 5 = 168
        // and 840 - 168 = 672.
        EXPECT_EQ(work.state.wheelX, (std::array<int, 2>{168, 672}));
        EXPECT_EQ(work.state.wheelY, (std::array<int, 2>{150, 150}));
        EXPECT_EQ(work.state.wheelRadius, (std::array<int, 2>{60, 60}));
        EXPECT_NE(work.state.markedPixels, work.state.sourcePixels);
        EXPECT_EQ(work.desktop.pictures.back().pixels, work.state.markedPixels.data());
        EXPECT_EQ(work.desktop.LocationUrl(Pane::side), "http://site.test/MiniSiteZBQ2/detect_tut1.php");

        work.editor.HandleAppCommand("left_right");
        work.desktop.rimSizeAnswers.push_back({false, 4, "17"});
        work.editor.HandleAppCommand("detect_end");
        EXPECT_EQ(work.state.uiState, uiWheelsConfirmed);
        // One nudge to the right takes the first circle from 168 to 169, and that moved position
        // is what confirming saves.
        EXPECT_EQ(work.state.savedWheelX[0], 169u);
    }
}

// Over a detection that found the wrong circles, and only with a photo.
TEST(EditorFlow, PlacingTheWheelsByHandStartsOverFromAnyScreen)
{
    Work work;
    work.editor.HandleAppCommand("wheels_by_hand");
    EXPECT_EQ(work.state.uiState, uiNoPhoto);
    EXPECT_FALSE(work.state.wheelCirclesExist);

    work.OpenAndConfirmTheWheels();
    work.editor.HandleAppCommand("jante1.bmpx");
    ASSERT_EQ(work.state.uiState, uiComposite);
    work.editor.HandleAppCommand("wheels_by_hand");
    EXPECT_EQ(work.state.uiState, uiAdjustingWheels);
    // The car is 1000 pixels wide, so a fifth from each side gives 200 and 800, whatever the
    // detection had found.
    EXPECT_EQ(work.state.wheelX, (std::array<int, 2>{200, 800}));
    EXPECT_EQ(work.state.detectedBy, DetectedBy::hand);
    // The earlier confirmation was for the old circles. Were it kept, going to the menu would no
    // longer ask for the size and save the new ones.
    EXPECT_FALSE(work.state.circlesConfirmed);
}

// A change made while the photo before changes is shown brings the work
// back first, so the next click on before/after compares again.
TEST(EditorFlow, AChangeWhileComparingEndsTheComparison)
{
    const char* const changes[] = {"stick_flamme.bmpx", "color_red", "sepia", "d280", "reset", "car_down30",
                                   "wheels_by_hand"};
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        Work work;
        work.OpenAndConfirmTheWheels();
        work.editor.HandleAppCommand("jante1.bmpx");
        work.editor.HandleAppCommand("avant_apres");
        ASSERT_EQ(work.state.uiState, uiComparing);

        work.editor.HandleAppCommand(change);
        EXPECT_EQ(work.state.compareShown, 0);
        EXPECT_NE(work.state.uiState, uiComparing);
        // The screen differs from change to change, so it is noted here and compared with what the
        // comparison remembers to return to. If the change had left the comparison on, the next
        // click would end it instead of starting one.
        const int changed = work.state.uiState;
        work.editor.HandleAppCommand("avant_apres");
        EXPECT_EQ(work.state.uiState, uiComparing);
        EXPECT_EQ(work.state.stateBeforeCompare, changed);
    }
}

TEST(EditorFlow, ChangesAreUnsavedUntilSavedOrANewPhotoIsOpened)
{
    Work work;
    EXPECT_FALSE(work.editor.HasUnsavedChanges());
    // A reset without a photo has nothing to change, so it must not count as unsaved work.
    work.editor.HandleAppCommand("reset");
    EXPECT_FALSE(work.editor.HasUnsavedChanges());

    work.Open(work.PhotoFile());
    EXPECT_FALSE(work.editor.HasUnsavedChanges());
    // Looking is not changing: into the comparison, back out of it, and a switch of language all
    // leave the picture as it was.
    work.editor.HandleAppCommand("avant_apres");
    work.editor.HandleAppCommand("avant_apres");
    work.editor.HandleAppCommand("english");
    EXPECT_FALSE(work.editor.HasUnsavedChanges());
    work.editor.HandleAppCommand("stick_flamme.bmpx");
    EXPECT_TRUE(work.editor.HasUnsavedChanges());

    // A failed or cancelled save keeps the work unsaved; a save ends it.
    EXPECT_FALSE(work.editor.WritePicture(work.folder.FileNamed("missing/folder/car.bmp")));
    // With no answer queued this save is cancelled, and the flag must still be set from the
    // sticker.
    work.editor.HandleAppCommand("save");
    EXPECT_TRUE(work.editor.HasUnsavedChanges());
    EXPECT_TRUE(work.editor.WritePicture(work.folder.FileNamed("car.png")));
    EXPECT_FALSE(work.editor.HasUnsavedChanges());

    // Dragging the sticker is a change; a refused photo keeps it unsaved.
    work.editor.OnLeftButtonDown({300, 500});
    work.editor.OnLeftButtonUp({400, 450});
    EXPECT_TRUE(work.editor.HasUnsavedChanges());
    const std::string bad = work.folder.FileNamed("notes.jpg");
    test::WriteFileBytes(bad, {'h', 'i'});
    work.Open(bad);
    EXPECT_TRUE(work.editor.HasUnsavedChanges());
    work.Open(work.PhotoFile());
    EXPECT_FALSE(work.editor.HasUnsavedChanges());

    for (const char* change : {"detect", "left_up", "dialog_taille", "reset", "sepia"}) {
        SCOPED_TRACE(change);
        // Opening a photo clears the flag, so each change is tried from a fresh start.
        work.Open(work.PhotoFile());
        if (std::string(change) == "left_up")
            work.editor.HandleAppCommand("wheels_by_hand");
        work.editor.HandleAppCommand(change);
        EXPECT_TRUE(work.editor.HasUnsavedChanges());
    }
}

TEST(EditorFlow, AsksBeforeReplacingAFileOfAnotherName)
{
    Work work;
    work.Open(work.PhotoFile());
    const std::string existing = work.folder.FileNamed("shot.bmp");
    test::WriteFileBytes(existing, {'o', 'l', 'd'});

    // "shot.gif" would be written as "shot.bmp", a name the person did not choose, so the editor
    // has to ask. On a no, the write returns false and the old three bytes stay.
    work.desktop.yesNoAnswer = false;
    EXPECT_FALSE(work.editor.WritePicture(work.folder.FileNamed("shot.gif")));
    ASSERT_EQ(work.desktop.questions.size(), 1u);
    EXPECT_EQ(work.desktop.questions[0], "Fichier existant");
    EXPECT_EQ(test::ReadFileBytes(existing), (std::vector<uint8_t>{'o', 'l', 'd'}));

    work.desktop.yesNoAnswer = true;
    EXPECT_TRUE(work.editor.WritePicture(work.folder.FileNamed("shot.gif")));
    // The old file had exactly 3 bytes, so a larger one shows that the picture took its place.
    EXPECT_GT(test::ReadFileBytes(existing).size(), 3u);

    // The confirmed name itself was already approved by the save question.
    EXPECT_TRUE(work.editor.WritePicture(existing));
    // Still two, one for the no and one for the yes: writing under the very name given added no
    // third question.
    EXPECT_EQ(work.desktop.questions.size(), 2u);
}

// A folder cannot be replaced: offering to replace it only led to a
// second notice saying so.
TEST(EditorFlow, AFolderOfTheWrittenNameIsNotOfferedForReplacing)
{
    Work work;
    work.Open(work.PhotoFile());
    fs::create_directories(work.folder.FileNamed("shot.bmp"));
    // Both answers are tried, since neither may matter: the question is not asked at all. The name
    // "shot" has no ending and so leads to "shot.bmp", the folder.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        work.desktop.yesNoAnswer = answer;
        work.desktop.questions.clear();
        work.desktop.notices.clear();
        EXPECT_FALSE(work.editor.WritePicture(work.folder.FileNamed("shot")));
        EXPECT_TRUE(work.desktop.questions.empty());
        ASSERT_EQ(work.desktop.notices.size(), 1u);
        EXPECT_NE(work.desktop.notices[0].text.find("c'est le nom d'un dossier"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(work.folder.FileNamed("shot.bmp")));
}

// The notice gives the writer's reason; the program's reports get the
// failure whose line korvane has always printed.
TEST(EditorFlow, AFailedSaveSaysWhy)
{
    struct Case {
        const char* name;
        const char* reason;
        const char* printed;
    };
    Work work;
    work.Open(work.PhotoFile());
    fs::create_directories(work.folder.FileNamed("album.bmp"));
    // 304 characters in all, more than the 255 that common file systems allow for a single name.
    // The string is kept in a variable because the case below holds only a pointer into it.
    const std::string longName = std::string(300, 'c') + ".png";
    // The printed line is the same for all three failures; only the notice tells the reasons
    // apart.
    for (const Case& c : {Case{"missing/folder/car.bmp", "ce dossier n'existe pas", "sauvegarde impossible\n"},
                          Case{"album.bmp", "c'est le nom d'un dossier", "sauvegarde impossible\n"},
                          Case{longName.c_str(), "ce nom est trop long", "sauvegarde impossible\n"}}) {
        SCOPED_TRACE(c.name);
        work.desktop.notices.clear();
        work.reports.saveFailures.clear();
        EXPECT_FALSE(work.editor.WritePicture(work.folder.FileNamed(c.name)));
        ASSERT_EQ(work.reports.saveFailures.size(), 1u);
        EXPECT_STREQ(SaveFailureLine(work.reports.saveFailures[0]), c.printed);
        ASSERT_EQ(work.desktop.notices.size(), 1u);
        EXPECT_EQ(work.desktop.notices[0].caption, "Sauvegarde impossible");
        EXPECT_NE(work.desktop.notices[0].text.find(c.reason), std::string::npos) << work.desktop.notices[0].text;
    }
}

// "album/", "album/.." and "." write nothing anywhere: before, each wrote a
// hidden ".bmp", for ".." in the parent folder.
TEST(EditorFlow, ANameWithoutAFileWritesNothing)
{
    Work work;
    work.Open(work.PhotoFile());
    const fs::path album = work.folder.FileNamed("album");
    fs::create_directories(album);
    for (const std::string& name : {album.string() + "/", album.string() + "/..", album.string() + "/.",
                                    std::string(".")}) {
        SCOPED_TRACE(name);
        work.desktop.notices.clear();
        EXPECT_FALSE(work.editor.WritePicture(name));
        ASSERT_EQ(work.desktop.notices.size(), 1u);
        EXPECT_EQ(work.desktop.notices[0].caption, "Sauvegarde impossible");
    }
    EXPECT_TRUE(fs::is_empty(album));
    EXPECT_FALSE(fs::exists(work.folder.FileNamed(".bmp")));
    // For the name "." the place to look is the folder the tests run in; the line above covers
    // "album/..", which is the work's folder.
    EXPECT_FALSE(fs::exists(".bmp"));
}

TEST(EditorFlow, DraggingTheStickerFollowsThePointer)
{
    Work work;
    work.Open(work.PhotoFile());
    work.editor.HandleAppCommand("stick_flamme.bmpx");
    ASSERT_EQ(work.state.uiState, uiComposite);
    const Point before = work.state.stickerPos;
    // 1280 x 1024 client: the canvas is 600 pixels wide for 1000 picture pixels.
    work.editor.OnLeftButtonDown({300, 500});
    work.editor.OnLeftButtonUp({400, 450});
    // One canvas pixel is 1000 / 600 picture pixels. The drag of 100 to the right gives 166.67,
    // cut to 166; the 50 upwards gives 83.3, cut to 83. The y on the screen falls from 500 to 450
    // while the sticker's y grows, so the picture counts y upwards.
    EXPECT_EQ(work.state.stickerPos.x, before.x + 166);
    EXPECT_EQ(work.state.stickerPos.y, before.y + 83);
    EXPECT_EQ(work.state.uiState, uiComposite);

    // The same drag again, now with the rims as the active layer: the sticker must stay where the
    // first drag left it, so the offset is still 166 and not 332.
    work.state.activeLayer = layerRims;
    work.editor.OnLeftButtonDown({300, 500});
    work.editor.OnLeftButtonUp({400, 450});
    EXPECT_EQ(work.state.stickerPos.x, before.x + 166);
}

// Whichever overlay is on alone, its press is the start of its drag.
TEST(EditorFlow, EachOverlayOnItsOwnIsDraggedFromItsPress)
{
    for (const char* item : {"stick_flamme.bmpx", "trape_bouchon.bmpx", "anten_fouet.bmpx"}) {
        SCOPED_TRACE(item);
        Work work;
        work.Open(work.PhotoFile());
        work.editor.HandleAppCommand(item);
        // Points into the live state, so after the drag it reads the new position. The position
        // before has to be copied for that reason.
        const Point* pos = ActiveOverlayPos(work.state);
        ASSERT_TRUE(pos);
        const Point before = *pos;
        work.editor.OnLeftButtonDown({300, 500});
        work.editor.OnLeftButtonUp({400, 450});
        EXPECT_EQ(pos->x, before.x + 166);
        EXPECT_EQ(pos->y, before.y + 83);
    }
}

TEST(EditorFlow, InTheAdjustmentScreenTheMouseLeavesTheOverlaysAlone)
{
    Work work;
    work.Open(work.PhotoFile());
    work.editor.HandleAppCommand("stick_flamme.bmpx");
    work.editor.HandleAppCommand("detect");
    ASSERT_EQ(work.state.uiState, uiAdjustingWheels);
    // The sticker is still the active layer after detection, so it is the adjustment screen that
    // must keep the drag away from it.
    ASSERT_EQ(work.state.activeLayer, layerSticker);
    const Point before = work.state.stickerPos;
    // A drag in the sky, far from both marks.
    work.editor.OnLeftButtonDown({300, 300});
    work.editor.OnLeftButtonUp({400, 310});
    EXPECT_EQ(work.state.stickerPos.x, before.x);
    EXPECT_EQ(work.state.stickerPos.y, before.y);
    EXPECT_EQ(work.state.uiState, uiAdjustingWheels);
}

TEST(EditorFlow, SepiaAndDetectionNeedAPhotoAndSepiaWorksRightAfterOpening)
{
    Work work;
    work.Open(work.PhotoFile());
    work.editor.HandleAppCommand("sepia");
    EXPECT_EQ(work.state.uiState, uiSepia);
    // The composite starts as the photo, so the sepia look is of the photo.
    const size_t i = 3 * 500;
    // Three bytes per pixel, so offset 1500 is pixel 500 of the first stored row. The third byte
    // of the sepia pixel is 0.784 times the brightest of the photo's three values, cut to a whole
    // number: 200 would give 156.8 and so 156.
    const uint8_t brightest =
        std::max({work.state.sourcePixels[i], work.state.sourcePixels[i + 1], work.state.sourcePixels[i + 2]});
    EXPECT_EQ(work.state.compositePixels[i + 2], static_cast<uint8_t>(0.784 * brightest));
}

// Sepia is the look of the picture without sepia: clicked again, even after
// leaving for the menu or a comparison, it gives the same picture; after a
// new render it is the look of that render.
TEST(EditorFlow, ASecondSepiaGivesTheSamePictureAsTheFirst)
{
    Work work;
    work.Open(work.PhotoFile());
    work.editor.HandleAppCommand("sepia");
    const std::vector<uint8_t> once = work.state.compositePixels;
    ASSERT_NE(once, work.state.sourcePixels);
    // Each command is followed by another sepia, which also ends a running comparison. The second
    // "avant_apres" therefore starts a new comparison and does not close the first.
    for (const char* between : {"sepia", "connexion", "avant_apres", "avant_apres"}) {
        SCOPED_TRACE(between);
        work.editor.HandleAppCommand(between);
        work.editor.HandleAppCommand("sepia");
        EXPECT_EQ(work.state.compositePixels, once);
        EXPECT_EQ(work.state.uiState, uiSepia);
    }

    work.editor.HandleAppCommand("jante1.bmpx");
    // Copied before the sepia, which overwrites compositePixels; the expected value below has to
    // be worked out from the render as it was.
    const std::vector<uint8_t> rendered = work.state.compositePixels;
    work.editor.HandleAppCommand("sepia");
    const std::vector<uint8_t> lookOfTheRender = work.state.compositePixels;
    // Differs from the first look because it is made from the new render. If the editor still used
    // the picture kept for the earlier sepia, the two would be equal.
    EXPECT_NE(lookOfTheRender, once);
    work.editor.HandleAppCommand("sepia");
    EXPECT_EQ(work.state.compositePixels, lookOfTheRender);
    const size_t i = 3 * 500;
    const uint8_t brightest = std::max({rendered[i], rendered[i + 1], rendered[i + 2]});
    EXPECT_EQ(work.state.compositePixels[i + 2], static_cast<uint8_t>(0.784 * brightest));
}

}  // namespace
}  // namespace korvane
