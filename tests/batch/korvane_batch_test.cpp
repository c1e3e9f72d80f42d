// korvane-batch run as a separate process on a tiny site in a temporary
// folder, its events read back.
#include "screen/canvas.h"
#include "tests/batch/batch_process.h"
#include "tests/support/photo_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane {
namespace {

using test::BatchRun;
using test::EventsIn;
using test::EventsOfKind;
using test::JsonValue;
using test::RunBatch;
using test::TemporaryFolder;
using test::WriteFile;
namespace fs = std::filesystem;

// A photo of 600 x 300 pixels is drawn at exactly its size on the default
// 1280 x 1024 screen, so client and picture pixels are the same there.
constexpr int photoWidth = 600;
constexpr int photoHeight = 300;

// GoogleTest builds a new fixture object for each test, so each test starts with its own folder, a
// small picture catalogue and one photo. Run() and Events() start a separate process for each
// call, so no undo history, overlay or pane address carries over between two calls in the same
// test; only the files in the folder do.
class BatchTest : public testing::Test {
protected:
    // The data member folder_ is initialised before this body runs, so Site() and Photo() can
    // already be used here.
    BatchTest()
    {
        // Pictures live under MiniSiteZBQ, while Page() points to MiniSiteZBQ2. No page is written
        // there, so the tests compare page addresses and never page content.
        const fs::path images = Site() / "MiniSiteZBQ" / "images";
        WriteFile(images / "stickers" / "star.bmp", test::PlainBmp(40, 20, 0, 0, 0));
        WriteFile(images / "trappe" / "flap.bmp", test::PlainBmp(30, 30, 200, 200, 200));
        WriteFile(images / "antenne" / "ant.bmp", test::PlainBmp(8, 60, 10, 10, 10));
        // The rim picture sits directly in images, unlike the other three kinds, which have a
        // subfolder each. The download test expects exactly this layout.
        WriteFile(images / "jante.bmp", test::PlainBmp(100, 100, 0, 0, 0));
        WriteFile(Photo(), test::PlainBmp(photoWidth, photoHeight, 90, 120, 150));
    }

    fs::path Site() const { return folder_.Path() / "site"; }
    fs::path Photo() const { return folder_.Path() / "photo.bmp"; }
    std::string SiteRoot() const { return "file://" + Site().string() + "/"; }
    std::string Page(const std::string& name) const { return SiteRoot() + "MiniSiteZBQ2/" + name; }

    // The script goes to script.txt, a fixed name that the tests of error messages look for. A
    // second call in the same test overwrites it.
    BatchRun Run(const std::string& script, std::vector<std::string> options = {})
    {
        const fs::path file = folder_.Path() / "script.txt";
        WriteFile(file, script);
        options.insert(options.end(), {"--site-root", SiteRoot(), file.string()});
        return RunBatch(options);
    }

    // Runs a script that must work and returns its events.
    std::vector<JsonValue> Events(const std::string& script, std::vector<std::string> options = {})
    {
        // These checks are EXPECT because a fatal ASSERT cannot be used in a function that returns
        // a value. After a failed run the caller still gets whatever events were printed, so
        // callers check the number of events, or use at(), before reading one.
        const BatchRun run = Run(script, std::move(options));
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return EventsIn(run.out);
    }

    // It lives as long as the fixture, so the paths built from it hold for the whole test.
    TemporaryFolder folder_;
};

// Tests compare the whole list, so a dialog too many fails just as a missing one does. The list is
// empty when no dialog was shown.
std::vector<std::string> Captions(const std::vector<JsonValue>& events)
{
    std::vector<std::string> captions;
    for (const JsonValue& dialog : EventsOfKind(events, "dialog"))
        captions.push_back(dialog["caption"].text);
    return captions;
}

// The size check does not stop the test: the result has as many numbers as the array had, and
// comparing it with a two-element vector then fails as well.
std::vector<int> Pair(const JsonValue& array)
{
    EXPECT_EQ(array.type, JsonValue::Type::array);
    EXPECT_EQ(array.items.size(), 2u);
    std::vector<int> numbers;
    for (const JsonValue& item : array.items)
        numbers.push_back(item.Int());
    return numbers;
}

TEST_F(BatchTest, PanesAreNavigatedWithTheSidePaneFlagsAndTheStateKnowsWhere)
{
    const std::vector<JsonValue> events = Events("french\nstate\n");
    const std::vector<JsonValue> navigations = EventsOfKind(events, "navigate");
    // The loop below reads indexes 0 to 3, so fewer than four must end the test here. More are
    // expected, since "french" navigates again after the start pages.
    ASSERT_GE(navigations.size(), 4u);
    const struct {
        const char* pane;
        std::string page;
    } firstPages[] = {{"side", "start.php"}, {"command", "commands0.php"}, {"left", "bouton_before.htm"},
                      {"right", "bouton_before.htm"}};
    // The start pages must arrive in this fixed order: side, command, left, right. They are loaded
    // before the script's first step has any effect.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(firstPages[i].pane);
        EXPECT_EQ(navigations[i]["pane"].text, firstPages[i].pane);
        EXPECT_EQ(navigations[i]["url"].text, Page(firstPages[i].page));
    }
    // Each navigation overwrites the entry of its pane, so after the loop the map holds the last
    // address each pane was sent to.
    std::map<std::string, std::string> lastAddress;
    for (const JsonValue& navigation : navigations) {
        const std::string& pane = navigation["pane"].text;
        EXPECT_EQ(navigation["flags"].Int(), pane == "side" ? 14 : 0) << pane;
        lastAddress[pane] = navigation["url"].text;
    }
    // "french" has moved the side pane on from start.php. The state comparison below therefore
    // shows that the state reports the current address and not the first one.
    EXPECT_EQ(lastAddress["side"], Page("bienvenue.php"));
    const std::vector<JsonValue> states = EventsOfKind(events, "state");
    ASSERT_EQ(states.size(), 1u);
    for (const char* pane : {"side", "command", "left", "right"})
        EXPECT_EQ(states[0]["panes"][pane].text, lastAddress[pane]) << pane;
}

TEST_F(BatchTest, StateBeforeDetectionHoldsEveryFieldAndNullWheels)
{
    const std::vector<JsonValue> states = EventsOfKind(Events("state\n"), "state");
    ASSERT_EQ(states.size(), 1u);
    const JsonValue& state = states[0];
    // The comparison of the two sets works both ways: a field that is added, dropped or renamed in
    // the state event fails until this list is changed too.
    const std::set<std::string> expected{
        "event", "imageWidth", "imageHeight", "buffersAllocated", "uiState", "languageCode", "activeLayer",
        "compareShown", "stateBeforeCompare", "loweringApplied", "canvasLeft", "canvasTop", "wheelX", "wheelY",
        "wheelRadius", "savedWheelX", "savedWheelY", "savedWheelRadius", "rimSizeIndex", "rimSizeInches", "circlesConfirmed", "rimsOn",
        "brakeDiscDiameter", "brakeBitmapA", "brakeBitmapB", "caliperSwapped", "loweringOn", "loweringLevel",
        "stickerOn", "stickerAdjusted", "stickerMirrored", "stickerPos", "stickerSize", "stickerBitmap",
        "stickerColour", "flapOn", "flapAdjusted", "flapMirrored", "flapPos", "flapSize", "flapBitmap", "antennaOn",
        "antennaAdjusted", "antennaMirrored", "antennaPos", "antennaSize", "antennaBitmap", "gaussianHalfWidth",
        "detectedBy", "wheelsChecked", "panes"};
    std::set<std::string> written;
    for (const auto& [key, value] : state.members)
        written.insert(key);
    EXPECT_EQ(written, expected);

    // Null means that no detection has run yet. A failed detection already turns the wheel arrays
    // into zeros, as AFailedDetectionNamesNoFinder checks.
    for (const char* wheels : {"wheelX", "wheelY", "wheelRadius", "detectedBy", "wheelsChecked"})
        EXPECT_TRUE(state[wheels].IsNull()) << wheels;
    // Unlike the wheel fields, these pairs are present from the start as two zeros, so a reader of
    // the events can always take two numbers from them.
    for (const char* pair : {"savedWheelX", "savedWheelY", "savedWheelRadius", "stickerPos", "stickerSize",
                             "stickerBitmap", "flapPos", "flapSize", "flapBitmap", "antennaPos", "antennaSize",
                             "antennaBitmap"}) {
        SCOPED_TRACE(pair);
        EXPECT_EQ(Pair(state[pair]), (std::vector<int>{0, 0}));
    }
    // The disc diameter has a starting value other than zero. BrakeDiscWarningIsADialog relies on
    // the same 294 to show that a refused disc changes nothing.
    EXPECT_EQ(state["brakeDiscDiameter"].number, 294.0);
    EXPECT_EQ(state["uiState"].number, 0);
    EXPECT_EQ(state["brakeBitmapA"].number, 0);
    EXPECT_EQ(state["panes"]["side"].text, Page("start.php"));
}

TEST_F(BatchTest, EachCatalogueKindIsDownloadedIntoItsOwnFile)
{
    // The prefix chooses both the folder and the local file: stick_ leads to stickers/ and
    // sticker.bmp, trape_ to trappe/ and trappe.bmp, anten_ to antenne/ and antenne.bmp, and a
    // name without prefix to images itself and fichier.bmp. The final X is dropped from the
    // address, and the "app:" in front of the second step leaves no trace in it.
    const std::vector<JsonValue> events =
        Events("stick_star.bmpX\napp:trape_flap.bmpX\nanten_ant.bmpX\njante.bmpX\nstate\n");
    const std::vector<JsonValue> downloads = EventsOfKind(events, "download");
    const struct {
        std::string address;
        const char* file;
    } expected[] = {{"stickers/star.bmp", "sticker.bmp"},
                    {"trappe/flap.bmp", "trappe.bmp"},
                    {"antenne/ant.bmp", "antenne.bmp"},
                    {"jante.bmp", "fichier.bmp"}};
    ASSERT_EQ(downloads.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].file);
        EXPECT_EQ(downloads[i]["url"].text, SiteRoot() + "MiniSiteZBQ/images/" + expected[i].address);
        EXPECT_EQ(downloads[i]["file"].text, expected[i].file);
        EXPECT_TRUE(downloads[i]["ok"].boolean);
    }
    EXPECT_TRUE(Captions(events).empty());
    // The element is copied because the vector it comes from is gone at the end of this statement.
    // If no state event was written, at() throws, which GoogleTest reports as a failure.
    const JsonValue state = EventsOfKind(events, "state").at(0);
    for (const char* on : {"stickerOn", "flapOn", "antennaOn", "rimsOn"})
        EXPECT_EQ(state[on].Int(), 1) << on;
    // All four overlays are on at once, but this field holds a single value, read here after the
    // rim step, which came last.
    EXPECT_EQ(state["activeLayer"].Int(), 16);
    // Both brake bitmaps are 0 in a fresh run and stay 0 when the rim download fails, so these
    // values show that the rim step filled them in.
    EXPECT_EQ(state["brakeBitmapA"].Int(), 143);
    EXPECT_EQ(state["brakeBitmapB"].Int(), 144);
}

// A script steps back and forth with undo and redo: the pictures saved after
// each are those saved at that point before.
TEST_F(BatchTest, UndoAndRedoPlayInAScript)
{
    const fs::path folder = folder_.Path();
    const auto name = [&](const char* file) { return (folder / file).string(); };
    // The script ends with a second redo after a single undo. Nothing is left to redo by then, and
    // the step must neither fail nor change the picture. The first save targets photo.bmp, which
    // is also the file that was opened, so the comparisons below use what that save left there.
    const std::vector<JsonValue> events =
        Events("open " + Photo().string() + "\nsave " + name("photo.bmp") + "\nstick_star.bmpX\nstate\nsave " +
               name("sticker.bmp") + "\nundo\nstate\nsave " + name("undone.bmp") + "\nredo\nsave " +
               name("redone.bmp") + "\nredo\nsave " + name("redone-again.bmp") + "\n");
    const std::vector<JsonValue> states = EventsOfKind(events, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["stickerOn"].Int(), 1);
    EXPECT_EQ(states[1]["stickerOn"].Int(), 0);
    const auto bytes = [](const fs::path& file) { return test::ReadFile(file); };
    // This must hold first. If the sticker did not change the picture, the three comparisons below
    // would pass even with undo and redo doing nothing.
    EXPECT_NE(bytes(folder / "sticker.bmp"), bytes(folder / "photo.bmp"));
    EXPECT_EQ(bytes(folder / "undone.bmp"), bytes(folder / "photo.bmp"));
    EXPECT_EQ(bytes(folder / "redone.bmp"), bytes(folder / "sticker.bmp"));
    EXPECT_EQ(bytes(folder / "redone-again.bmp"), bytes(folder / "sticker.bmp"));
}

TEST_F(BatchTest, AFailedDownloadIsReportedAndChangesNothing)
{
    // Neither picture exists in the fixture's site. Events() still expects exit status 0 and
    // nothing on standard error: a failed download is told by an event and a dialog, and the
    // script goes on to its next step.
    const std::vector<JsonValue> events = Events("stick_absent.bmpX\nabsent.bmpX\nstate\n");
    const std::vector<JsonValue> downloads = EventsOfKind(events, "download");
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[0]["url"].text, SiteRoot() + "MiniSiteZBQ/images/stickers/absent.bmp");
    EXPECT_EQ(downloads[0]["file"].text, "sticker.bmp");
    EXPECT_FALSE(downloads[0]["ok"].boolean);
    EXPECT_EQ(downloads[1]["file"].text, "fichier.bmp");
    EXPECT_FALSE(downloads[1]["ok"].boolean);
    EXPECT_EQ(Captions(events), (std::vector<std::string>{"Téléchargement impossible", "Téléchargement impossible"}));
    // These are the values of a fresh run, so neither failed step switched its overlay on, made it
    // active or touched the brake bitmaps.
    const JsonValue state = EventsOfKind(events, "state").at(0);
    EXPECT_EQ(state["stickerOn"].Int(), 0);
    EXPECT_EQ(state["rimsOn"].Int(), 0);
    EXPECT_EQ(state["activeLayer"].Int(), 0);
    EXPECT_EQ(state["brakeBitmapA"].Int(), 0);
}

TEST_F(BatchTest, TextsWithQuotesBackslashesControlsAndAccentsReadBackExactly)
{
    // Refused before any download: the name is no file name of the catalogue.
    const std::string name = "a\"b\\c\td\xC3\xA9.bmpX";
    // The step carries a quote, a backslash, a tab and a two-byte UTF-8 letter. They have to
    // survive the script reader, the JSON writer and the JSON reader of the test unchanged.
    const std::vector<JsonValue> events = Events("app:stick_" + name + "\n");
    EXPECT_TRUE(EventsOfKind(events, "download").empty());
    const std::vector<JsonValue> dialogs = EventsOfKind(events, "dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["caption"].text, "Téléchargement impossible");
    // Only the final X is cut off, since the dialog names the picture file: the step ends in .bmpX
    // and the message in .bmp.
    const std::string fileName = name.substr(0, name.size() - 1);
    EXPECT_NE(dialogs[0]["text"].text.find("« " + fileName + " »"), std::string::npos) << dialogs[0]["text"].text;
}

TEST_F(BatchTest, RimSizeDialogsAreAnsweredFromTheScript)
{
    const std::vector<JsonValue> events =
        Events("dialog_taille 17\nstate\ndialog_taille_en cancel\nstate\ndialog_taille none\nstate\n"
               "dialog_taille_en 24\nstate\n");
    EXPECT_EQ(Captions(events), (std::vector<std::string>{"Taille des jantes", "Wheels/Rims Size",
                                                          "Taille des jantes", "Wheels/Rims Size"}));
    const std::vector<JsonValue> states = EventsOfKind(events, "state");
    ASSERT_EQ(states.size(), 4u);
    // Each row is index and inches, with the index 13 below the inches: 17 gives 4 and 24 gives
    // 11. Cancel keeps the 4 and 17 of the step before, while none sets -1 and 12, which follows
    // the same rule.
    const int expected[][2] = {{4, 17}, {4, 17}, {-1, 12}, {11, 24}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(states[i]["rimSizeIndex"].Int(), expected[i][0]);
        EXPECT_EQ(states[i]["rimSizeInches"].Int(), expected[i][1]);
        // The value is 7 after every answer, cancel and none included.
        EXPECT_EQ(states[i]["uiState"].Int(), 7);
    }
}

TEST_F(BatchTest, BrakeDiscWarningIsADialog)
{
    // No rim size confirmed yet: every disc is too large.
    const std::vector<JsonValue> events = Events("d380\nstate\n");
    EXPECT_EQ(Captions(events), std::vector<std::string>{"Attention"});
    // The 380 disc was refused with the warning, so the starting value stays.
    EXPECT_EQ(EventsOfKind(events, "state").at(0)["brakeDiscDiameter"].number, 294.0);
}

TEST_F(BatchTest, OpenAnswersThePathOrCancels)
{
    // "open" without a path stands for a cancelled file dialog and shows no message. The missing
    // file gives the one expected caption, and the last open succeeds, so a failed open does not
    // stop later ones.
    const std::vector<JsonValue> events =
        Events("open\nstate\nopen " + (folder_.Path() / "missing.bmp").string() + "\nopen " + Photo().string() +
               "\nstate\n");
    EXPECT_EQ(Captions(events), std::vector<std::string>{"Ouverture impossible"});
    const std::vector<JsonValue> states = EventsOfKind(events, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["uiState"].Int(), 0);
    EXPECT_EQ(states[0]["imageWidth"].Int(), 0);
    EXPECT_EQ(states[1]["uiState"].Int(), 1);
    EXPECT_EQ(states[1]["imageWidth"].Int(), photoWidth);
    EXPECT_EQ(states[1]["imageHeight"].Int(), photoHeight);
    // Opening a photo does not fill in the wheel fields; they stay null until a detection has run.
    EXPECT_TRUE(states[1]["wheelX"].IsNull());
}

TEST_F(BatchTest, ScreenSizeSetsTheCanvas)
{
    for (const Size screen : {Size{1280, 1024}, Size{1024, 768}, Size{1920, 1080}}) {
        const std::string text = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(text);
        const std::vector<JsonValue> events = Events("open " + Photo().string() + "\nstate\n", {"--screen", text});
        const JsonValue state = EventsOfKind(events, "state").at(0);
        // The expected position comes from the program's own geometry function. The test therefore
        // shows that the --screen value reaches the canvas, not that the formula itself is right.
        const CanvasGeometry geometry = ComputeCanvasGeometry(screen, photoWidth, photoHeight);
        EXPECT_EQ(state["canvasLeft"].Int(), geometry.left);
        EXPECT_EQ(state["canvasTop"].Int(), geometry.top);
    }
}

TEST_F(BatchTest, SavingOverAnotherFileAsksAndTheScriptAnswersNo)
{
    const fs::path existing = folder_.Path() / "out.bmp";
    WriteFile(existing, "keep me");
    // The name given ends in .gif, yet the question is about out.bmp: the save replaces the
    // extension before it looks for an existing file. The last "save" has no name and adds no
    // second dialog.
    const std::vector<JsonValue> events =
        Events("open " + Photo().string() + "\nsave " + (folder_.Path() / "out.gif").string() + "\nsave\n");
    const std::vector<JsonValue> dialogs = EventsOfKind(events, "dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["caption"].text, "Fichier existant");
    EXPECT_NE(dialogs[0]["text"].text.find(existing.string()), std::string::npos);
    // The answer no leaves the existing file byte for byte as it was.
    EXPECT_EQ(test::ReadFile(existing), "keep me");
}

TEST_F(BatchTest, SavingToANewNameWritesAPicture)
{
    const fs::path target = folder_.Path() / "new.bmp";
    const std::vector<JsonValue> events = Events("open " + Photo().string() + "\nsave " + target.string() + "\n");
    EXPECT_TRUE(Captions(events).empty());
    // A BMP file begins with the two letters "BM", so this shows that a picture was written and
    // not an empty file.
    EXPECT_EQ(test::ReadFile(target).substr(0, 2), "BM");
}

TEST_F(BatchTest, DragMovesTheActiveOverlayByTheScaledDisplacement)
{
    const struct {
        const char* screen;
        const char* drag;
        int dx;
        int dy;
    } cases[] = {
        // Canvas 600 x 300 for the 600 x 300 photo: one client pixel is one picture pixel; y goes up.
        {"1280x1024", "drag 300 400 330 380", 30, 20},
        // Canvas 408 x 204: 34 client pixels are 34 * 600 / 408 = 50 picture pixels, 17 are 25.
        {"1024x768", "drag 300 400 334 383", 50, 25},
    };
    // Each case runs in its own process, so the second drag starts from a freshly placed sticker
    // and not from where the first one ended.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::vector<JsonValue> events = Events(
            "open " + Photo().string() + "\nstick_star.bmpX\nstate\n" + c.drag + "\nstate\n", {"--screen", c.screen});
        const std::vector<JsonValue> states = EventsOfKind(events, "state");
        ASSERT_EQ(states.size(), 2u);
        // Only the difference between the two states is compared, so the test does not depend on
        // where a new sticker is first placed.
        const std::vector<int> before = Pair(states[0]["stickerPos"]);
        const std::vector<int> after = Pair(states[1]["stickerPos"]);
        EXPECT_EQ(after[0] - before[0], c.dx);
        EXPECT_EQ(after[1] - before[1], c.dy);
    }
}

TEST_F(BatchTest, AFailedDetectionNamesNoFinder)
{
    // A plain grey photo has no wheel for either finder.
    const std::vector<JsonValue> events = Events("open " + Photo().string() + "\ndetect\nstate\n");
    EXPECT_EQ(Captions(events), std::vector<std::string>{"Détection impossible"});
    const JsonValue state = EventsOfKind(events, "state").at(0);
    // A failed detection leaves 2 here, while a successful one and wheels placed by hand both give
    // 3.
    EXPECT_EQ(state["uiState"].Int(), 2);
    EXPECT_TRUE(state["detectedBy"].IsNull());
    EXPECT_TRUE(state["wheelsChecked"].IsNull());
    // The arrays exist from the first detection run on, even a failed one.
    EXPECT_EQ(Pair(state["wheelX"]), (std::vector<int>{0, 0}));
}

TEST_F(BatchTest, WheelsPlacedByHandAreNamedSo)
{
    // Detection fails on this plain photo, so the marks and the name "hand" can only come from the
    // wheels_by_hand step.
    const std::vector<JsonValue> events = Events("open " + Photo().string() + "\ndetect\nwheels_by_hand\nstate\n");
    const JsonValue state = EventsOfKind(events, "state").at(0);
    EXPECT_EQ(state["uiState"].Int(), 3);
    EXPECT_EQ(state["detectedBy"].text, "hand");
    const int w = state["imageWidth"].Int();
    const int h = state["imageHeight"].Int();
    // Integer division applies throughout. For the 600 x 300 photo the centres lie at x = 120 and
    // 480 and y = 75, and both radii are 600 / 14 = 42.
    EXPECT_EQ(Pair(state["wheelX"]), (std::vector<int>{w / 5, 4 * w / 5}));
    EXPECT_EQ(Pair(state["wheelY"]), (std::vector<int>{h / 4, h / 4}));
    EXPECT_EQ(Pair(state["wheelRadius"]), (std::vector<int>{w / 14, w / 14}));
}

// Needs a real car photo from outside the temporary folder, because the generated grey one has no
// wheels to find.
class PhotoDetectionTest : public BatchTest {
protected:
    // Skipping here keeps the test body from running at all, so DetectedState() is never called
    // with an empty path.
    void SetUp() override
    {
        photo_ = fixtures::SharedPhoto("car14.jpg");
        if (photo_.empty())
            GTEST_SKIP() << "no shared photos here";
    }

    // The state after detection and, when given, one drag step.
    JsonValue DetectedState(const std::string& drag = "")
    {
        // The drag text is put directly before "state", so it must end in a newline of its own.
        // Each call is a new process that detects again, so results of two calls can be compared
        // only because the same photo gives the same marks.
        const std::string script = "open " + photo_.string() + "\ndetect\n" + drag + "state\n";
        const std::vector<JsonValue> states = EventsOfKind(Events(script), "state");
        EXPECT_EQ(states.size(), 1u);
        // An empty value is returned when there is no state, so that the caller's checks fail
        // instead of reading past the end.
        return states.empty() ? JsonValue{} : states[0];
    }

    fs::path photo_;
};

TEST_F(PhotoDetectionTest, DetectionNamesItsFinderAndTheMarksFollowTheDrag)
{
    const JsonValue detected = DetectedState();
    ASSERT_EQ(detected["detectedBy"].type, JsonValue::Type::string);
    // Either finder may succeed on this photo, so both names are accepted. For wheelsChecked only
    // the type is tested.
    EXPECT_TRUE(detected["detectedBy"].text == "finder" || detected["detectedBy"].text == "second-chance")
        << detected["detectedBy"].text;
    EXPECT_EQ(detected["wheelsChecked"].type, JsonValue::Type::boolean);
    EXPECT_EQ(detected["uiState"].Int(), 3);
    const std::vector<int> x = Pair(detected["wheelX"]);
    const std::vector<int> y = Pair(detected["wheelY"]);
    const std::vector<int> radius = Pair(detected["wheelRadius"]);
    const int w = detected["imageWidth"].Int();
    const int h = detected["imageHeight"].Int();
    const CanvasGeometry canvas = ComputeCanvasGeometry({1280, 1024}, w, h);
    ASSERT_GT(canvas.width, 0);
    // Turns a picture column into a client column: scaled to the canvas width, then shifted by the
    // canvas edge. The division truncates, so the result may be up to one client pixel off.
    const auto clientX = [&](int pictureX) { return canvas.left + pictureX * canvas.width / w; };
    // Picture rows count upwards and client rows downwards, hence h - y before scaling.
    const int centreY = canvas.top + (h - y[0]) * canvas.height / h;
    // Both ends share the row of the left wheel's centre, so the drag is purely horizontal. The
    // text ends in the newline that DetectedState() needs.
    const auto drag = [&](int x0, int x1) {
        return "drag " + std::to_string(x0) + " " + std::to_string(centreY) + " " + std::to_string(x1) + " " +
               std::to_string(centreY) + "\n";
    };

    // Pressed inside the left mark: its centre moves by the scaled displacement.
    const JsonValue moved = DetectedState(drag(clientX(x[0]), clientX(x[0]) + 12));
    // Twelve client pixels become 12 * w / canvas.width picture pixels; on a canvas half as wide
    // as the picture that would be 24. The right wheel, both rows and both radii must stay as
    // detected.
    EXPECT_EQ(Pair(moved["wheelX"]), (std::vector<int>{x[0] + 12 * w / canvas.width, x[1]}));
    EXPECT_EQ(Pair(moved["wheelY"]), y);
    EXPECT_EQ(Pair(moved["wheelRadius"]), radius);

    // Pressed on its rim: the radius becomes the release point's distance,
    // within the one picture pixel that a client pixel may round to.
    const JsonValue resized = DetectedState(drag(clientX(x[0] + radius[0]), clientX(x[0] + radius[0] + 10)));
    // Pressing on the rim must not move either centre; only the radius of the pressed wheel
    // changes.
    EXPECT_EQ(Pair(resized["wheelX"]), x);
    EXPECT_NEAR(Pair(resized["wheelRadius"])[0], radius[0] + 10, 1);
    EXPECT_EQ(Pair(resized["wheelRadius"])[1], radius[1]);
}

TEST_F(BatchTest, MalformedStepsStopBeforeAnythingRunsAndNameTheLine)
{
    const struct {
        std::string script;
        int line;
    } cases[] = {
        {"drag 1 2 3\n", 1},
        {"state\n\n# comment\ndialog_taille 12\nstate\n", 4},
        {"french\nstate now\n", 2},
        {"open\r\ndialog_taille_en\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const BatchRun run = Run(c.script);
        EXPECT_NE(run.exitStatus, 0);
        // Three of the scripts start with valid steps, yet no event may appear, not even those of
        // the start pages: the whole script is checked before anything runs.
        EXPECT_TRUE(EventsIn(run.out).empty()) << run.out;
        // This has to come before the one-line check. On an empty text find() gives npos and
        // size() - 1 wraps round to the same value, so that check would pass.
        ASSERT_FALSE(run.err.empty());
        // The first newline being the last character means the message is exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
        EXPECT_NE(run.err.find("script.txt:" + std::to_string(c.line) + ":"), std::string::npos) << run.err;
    }
}

TEST_F(BatchTest, UnreadableScriptsFailWithOneLineNamingThem)
{
    const fs::path folder = folder_.Path() / "a-folder";
    fs::create_directories(folder);
    // An endless device is refused once past the size a script may have.
    for (const fs::path& script : {folder_.Path() / "no-such-script", folder, fs::path("/dev/zero")}) {
        SCOPED_TRACE(script.string());
        // RunBatch is called directly because Run() would write a readable script.txt and pass
        // that instead.
        const BatchRun run = RunBatch({"--site-root", SiteRoot(), script.string()});
        EXPECT_NE(run.exitStatus, 0);
        EXPECT_TRUE(EventsIn(run.out).empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find(script.string()), std::string::npos) << run.err;
    }
}

TEST_F(BatchTest, DashReadsTheScriptFromStandardInput)
{
    // The second argument is the text the process receives on standard input, and "-" takes the
    // place of the script path.
    const BatchRun run = RunBatch({"--site-root", SiteRoot(), "-"}, "english\nstate\n");
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<JsonValue> states = EventsOfKind(EventsIn(run.out), "state");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["languageCode"].Int(), 19);

    const BatchRun malformed = RunBatch({"--site-root", SiteRoot(), "-"}, "state\ndrag\n");
    EXPECT_NE(malformed.exitStatus, 0);
    EXPECT_NE(malformed.err.find("standard input:2:"), std::string::npos) << malformed.err;
}

// Standard input that cannot be read, such as a folder ("- < photos"),
// is no empty script: it ran nothing and said it had succeeded.
TEST_F(BatchTest, UnreadableStandardInputFailsWithALineNamingIt)
{
    const fs::path folder = folder_.Path() / "photos";
    fs::create_directories(folder);
    const fs::path err = folder_.Path() / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The process is started with its own file actions because descriptor 0 has to be the folder
    // itself. Opening a folder for reading works on POSIX systems and only reading from it fails,
    // so the error appears when the script is read.
    posix_spawn_file_actions_addopen(&actions, 0, folder.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // If the process cannot be started, the value stays -1, which WIFEXITED does not take for a
    // normal exit, so the assertion below fails.
    int status = -1;
    if (const pid_t child = test::SpawnBatch({"--site-root", SiteRoot(), "-"}, {}, actions); child > 0)
        waitpid(child, &status, 0);
    // The actions are released before the assertion, which would leave the function on failure.
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string message = test::ReadFile(err);
    EXPECT_NE(message.find("cannot read script standard input"), std::string::npos) << message;
}

TEST_F(BatchTest, EventsGoToTheNamedFile)
{
    const fs::path events = folder_.Path() / "events.jsonl";
    const BatchRun run = Run("state\n", {"--events", events.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(EventsIn(run.out).empty()) << run.out;
    EXPECT_EQ(EventsOfKind(EventsIn(test::ReadFile(events)), "state").size(), 1u);

    // A folder cannot be opened for writing as a file, so the run must fail and name the path it
    // was given.
    const BatchRun unwritable = Run("state\n", {"--events", folder_.Path().string()});
    EXPECT_NE(unwritable.exitStatus, 0);
    EXPECT_NE(unwritable.err.find(folder_.Path().string()), std::string::npos) << unwritable.err;
}

// The script is read whole before the events file is opened for writing,
// so an events file that is the script itself would replace it; whatever
// name reaches it, the run is refused and the script stays as it was.
TEST_F(BatchTest, EventsAreNeverWrittenOverTheScript)
{
    const std::string script = "state\n";
    const fs::path file = folder_.Path() / "script.txt";
    const fs::path hardLink = folder_.Path() / "hard-link.jsonl";
    const fs::path symbolicLink = folder_.Path() / "symbolic-link.jsonl";
    WriteFile(file, script);
    fs::create_hard_link(file, hardLink);
    fs::create_symlink(file, symbolicLink);
    // Five names lead to the same file: the plain path, one with a "." in it, one relative to the
    // working directory, a hard link and a symbolic link. Comparing path texts would miss most of
    // them, and the hard link cannot even be resolved to the script's name, so the files
    // themselves have to be compared.
    for (const fs::path& events :
         {file, folder_.Path() / "." / "script.txt", fs::relative(file), hardLink, symbolicLink}) {
        SCOPED_TRACE(events.string());
        const BatchRun run = RunBatch({"--site-root", SiteRoot(), "--events", events.string(), file.string()});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_TRUE(EventsIn(run.out).empty()) << run.out;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
        EXPECT_NE(run.err.find("is the script"), std::string::npos) << run.err;
        // Checked for each name, so a script that was overwritten shows up under the name that
        // caused it.
        EXPECT_EQ(test::ReadFile(file), script);
    }

    // The script on standard input, taken from the file the events name.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Here the arguments hold no script path at all. The match with the events file can only be
    // found through the already open descriptor 0.
    posix_spawn_file_actions_addopen(&actions, 0, file.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int status = -1;
    if (const pid_t child = test::SpawnBatch({"--site-root", SiteRoot(), "--events", hardLink.string(), "-"}, {}, actions);
        child > 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(test::ReadFile(file), script);
}

// The runner prints the detector's steps on standard output as it always
// has: among the events, or alone there when the events go to a file.
TEST_F(BatchTest, TheDetectorsStepsArePrintedOnStandardOutput)
{
    const std::string script = "open " + Photo().string() + "\ndetect\n";
    // This line is printed even though detection finds nothing on the grey photo, so the test
    // needs no real picture.
    const std::string firstStep = "Smoothing with a Gaussian (width = 7) ...\n";
    const BatchRun together = Run(script);
    EXPECT_NE(together.out.find(firstStep), std::string::npos) << together.out;
    EXPECT_FALSE(EventsIn(together.out).empty());

    const fs::path events = folder_.Path() / "events.jsonl";
    const BatchRun apart = Run(script, {"--events", events.string()});
    // rfind with position 0 tests for a prefix: with the events in a file, the detector's text is
    // the very first thing on standard output.
    EXPECT_EQ(apart.out.rfind(firstStep, 0), 0u) << apart.out;
    EXPECT_TRUE(EventsIn(apart.out).empty());
    EXPECT_EQ(test::ReadFile(events).find("Smoothing"), std::string::npos);
}

TEST_F(BatchTest, BadOptionsShowTheUsage)
{
    // "wide" is not of the form WxH, so the option is refused and the usage goes to standard
    // error.
    const BatchRun run = RunBatch({"--screen", "wide", "-"});
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_NE(run.err.find("usage: korvane-batch"), std::string::npos) << run.err;
}

TEST_F(BatchTest, HelpAndVersionAnswerOnStandardOutputAndEndWell)
{
    // Help needs no script argument. Unlike the usage after a bad option, it goes to standard
    // output with exit status 0.
    const BatchRun help = RunBatch({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.out.rfind("usage: korvane-batch [--site-root URL]", 0), 0u) << help.out;
    // Each option is told, not only named in the usage line.
    for (const char* option : {"  SCRIPT ", "  --site-root URL ", "  --screen WxH ", "  --events FILE ", "  --version "})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in\n" << help.out;
    EXPECT_EQ(help.err, "");

    const BatchRun version = RunBatch({"--version"});
    EXPECT_EQ(version.exitStatus, 0) << version.err;
    // Only the leading "1." is fixed, so later numbers may change without breaking the test.
    EXPECT_EQ(version.out.rfind("korvane-batch 1.", 0), 0u) << version.out;
    EXPECT_EQ(version.err, "");
}

TEST_F(BatchTest, SiteRootComesFromTheOptionThenTheEnvironment)
{
    const std::string otherSite = (folder_.Path() / "other").string();
    fs::create_directories(otherSite);
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::vector<std::string> environment;
        std::string root;
    } cases[] = {
        {"option", {"--site-root", "http://option.invalid"}, {"KORVANE_SITE_ROOT=http://env.invalid/"},
         "http://option.invalid/"},
        {"rootVariable", {}, {"KORVANE_SITE_ROOT=http://env.invalid/x", "KORVANE_SITE_DIR=" + otherSite},
         "http://env.invalid/x/"},
        {"siteFolder", {}, {"KORVANE_SITE_DIR=" + otherSite}, "file://" + otherSite + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.options;
        arguments.push_back("-");
        const BatchRun run = RunBatch(arguments, "state\n", c.environment);
        // Host names under .invalid never resolve, yet the run must still end well: an unreachable
        // site does not stop a script that downloads nothing.
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const std::vector<JsonValue> states = EventsOfKind(EventsIn(run.out), "state");
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0]["panes"]["side"].text, c.root + "MiniSiteZBQ2/start.php");
    }
}

TEST_F(BatchTest, ABundledFolderWhoseNameNeedsEncodingStillServesTheCatalogue)
{
    // The space and the accented letter cannot stand in an address as they are: the space becomes
    // %20 and the two UTF-8 bytes of é become %C3%A9.
    const fs::path site = folder_.Path() / "my site é";
    WriteFile(site / "MiniSiteZBQ" / "images" / "stickers" / "star.bmp", test::PlainBmp(40, 20, 0, 0, 0));
    // No --site-root is given, so the root is built from the folder in the environment, which is
    // where the encoding takes place.
    const BatchRun run = RunBatch({"-"}, "stick_star.bmpX\n", {"KORVANE_SITE_DIR=" + site.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<JsonValue> downloads = EventsOfKind(EventsIn(run.out), "download");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0]["url"].text,
              "file://" + folder_.Path().string() + "/my%20site%20%C3%A9/MiniSiteZBQ/images/stickers/star.bmp");
    // The encoded address must also lead back to the real folder, otherwise the picture could not
    // be read.
    EXPECT_TRUE(downloads[0]["ok"].boolean);
}

}  // namespace
}  // namespace korvane
