// Which page each pane gets after a refresh, for the states and layers that
// choose pages, in both languages and before a language is chosen.
#include "screen/canvas.h"
#include "screen/screen.h"
#include "tests/support/recording_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Checks which pages the panes are sent to, in what order and how often the picture is drawn,
// against a desktop that records both. A table drives the refresh test: each row sets up a state
// and perhaps a current side page, RefreshScreen runs once, and the recorded navigations are
// compared with the row's list as text. The later tests call the start pages, the before/after
// toggle and the reset directly on a blank state. The root address ends in a slash because page
// paths are appended to it as they are.
const std::string root = "http://site.test/";

// One navigation a row waits for; its place in the list counts, since the lists are compared in
// order.
struct Expected {
    Pane pane;
    std::string page;  // below MiniSiteZBQ2/
};

// In the rows, language code 18 goes with the French pages, 19 with the English ones and 0 means
// none chosen yet. The name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores. `pictures` counts draws, so a state that draws twice has 2.
struct RefreshCase {
    const char* name;
    int uiState;
    int activeLayer;
    int languageCode;
    int rimsOn;
    int loweringApplied;
    std::string sidePage;  // current side page below MiniSiteZBQ2/, "" for none
    std::vector<Expected> navigations;
    int pictures;
};

// Puts one navigation on a line, with the pane as its number, so that a failure prints both whole
// lists and a missing, extra or swapped page can be seen at once.
std::string Describe(const std::vector<Navigation>& navigations)
{
    std::string text;
    for (const Navigation& n : navigations)
        text += std::to_string(static_cast<int>(n.pane)) + " " + n.address + " " + std::to_string(n.flags) + "\n";
    return text;
}

class RefreshTest : public testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshTest, NavigatesThePanesOfTheState)
{
    const RefreshCase& c = GetParam();
    EditState state;
    // The three buffers are filled so that whichever one a state shows has pixels; only the number
    // of draws is checked, not their content.
    state.sourcePixels.assign(10 * 10 * 3, 7);
    state.compositePixels = state.sourcePixels;
    state.markedPixels = state.sourcePixels;
    state.imageWidth = 10;
    state.imageHeight = 10;
    state.uiState = c.uiState;
    state.activeLayer = c.activeLayer;
    state.languageCode = c.languageCode;
    state.rimsOn = c.rimsOn;
    state.loweringApplied = c.loweringApplied;
    RecordingDesktop desktop;
    // The current side page has to be in place before the refresh, because some layers choose the
    // next side page by it.
    if (!c.sidePage.empty())
        desktop.SetLocation(Pane::side, root + "MiniSiteZBQ2/" + c.sidePage);
    Screen screen{state, desktop, root};

    RefreshScreen(screen);

    // The side pane is expected with flags 14 and the other panes with 0, so rows need not repeat
    // the flags.
    std::vector<Navigation> wanted;
    for (const Expected& e : c.navigations)
        wanted.push_back({e.pane, root + "MiniSiteZBQ2/" + e.page, e.pane == Pane::side ? 14 : 0});
    const std::vector<Navigation> got = desktop.TakeNavigations();
    EXPECT_EQ(Describe(got), Describe(wanted));
    EXPECT_EQ(static_cast<int>(desktop.pictures.size()), c.pictures);
}

using P = Pane;

// Rows that differ in one respect belong together. A sticker catalogue page in the side pane leads
// to posistick.php even with a query behind it, but with the flap layer active the same catalogue
// stays. A comparison loads its side page again, unless the address has a query. Without a
// language the command page is left out, while buttons and drawing go on. Sepia over rims runs the
// layer's steps and then its own, which gives the command and right panes twice and two draws.
INSTANTIATE_TEST_SUITE_P(
    States, RefreshTest,
    testing::Values(
        RefreshCase{"state0French", uiNoPhoto, 0, 18, 0, 0, "",
                    {{P::command, "commands.php"}, {P::side, "open_tut.php"}}, 0},
        RefreshCase{"state0NoLanguage", uiNoPhoto, 0, 0, 0, 0, "", {}, 0},
        RefreshCase{"state1English", uiPhotoShown, 0, 19, 0, 0, "",
                    {{P::left, "bouton_before.htm"}, {P::right, "bouton_before.htm"},
                     {P::command, "commands2_en.php"}, {P::side, "detect_tut_en.php"}}, 1},
        RefreshCase{"state1NoLanguageStillDraws", uiPhotoShown, 0, 0, 0, 0, "", {}, 1},
        RefreshCase{"state3NoLanguageButtonsOnly", uiAdjustingWheels, 0, 0, 0, 0, "",
                    {{P::left, "bouton_gauche.htm"}, {P::right, "bouton_droite.htm"}}, 1},
        RefreshCase{"state3French", uiAdjustingWheels, 0, 18, 0, 0, "",
                    {{P::left, "bouton_gauche.htm"}, {P::right, "bouton_droite.htm"},
                     {P::command, "commands2.php"}, {P::side, "detect_tut1.php"}}, 1},
        RefreshCase{"state7DrawsTwice", uiWheelsConfirmed, 0, 18, 0, 0, "",
                    {{P::left, "bouton_gauche_amorti.php"}, {P::right, "bouton_before.htm"},
                     {P::side, "index_ok.php"}, {P::command, "commands2.php"}}, 2},
        RefreshCase{"state12English", uiAfterReset, 12, 19, 0, 0, "",
                    {{P::side, "index_ok_en.php"}, {P::left, "bouton_gauche_amorti.php"},
                     {P::right, "bouton_before.htm"}, {P::command, "commands3_en.php"}}, 1},
        RefreshCase{"rimsResult", uiComposite, 16, 18, 1, 0, "index_ok.php",
                    {{P::command, "commands1.php"}, {P::right, "bouton_droite_amorti.php"}}, 1},
        RefreshCase{"stickerFromCatalogueWithQuery", uiComposite, 14, 18, 0, 0, "simustick.php?page=2",
                    {{P::side, "posistick.php"}, {P::command, "commands1.php"}, {P::right, "bouton_before.htm"}}, 1},
        RefreshCase{"stickerReloadsPositioningWithoutQuery", uiComposite, 14, 19, 1, 0, "posistick.php?x=1",
                    {{P::side, "posistick.php"}, {P::command, "commands1_en.php"},
                     {P::right, "bouton_droite_amorti.php"}}, 1},
        RefreshCase{"flapEnglishCatalogue", uiComposite, 15, 19, 0, 0, "simutrappe_en.php",
                    {{P::side, "positrappe_en.php"}, {P::command, "commands1_en.php"},
                     {P::right, "bouton_before.htm"}}, 1},
        RefreshCase{"flapWhileOnStickerCatalogue", uiComposite, 15, 18, 0, 0, "simustick.php",
                    {{P::command, "commands1.php"}, {P::right, "bouton_before.htm"}}, 1},
        RefreshCase{"antennaNoLanguageStillMovesSide", uiComposite, 17, 0, 0, 0, "simuantenne.php",
                    {{P::side, "posiantenne.php"}, {P::right, "bouton_before.htm"}}, 1},
        RefreshCase{"loweringFirstTime", uiComposite, 8, 18, 0, 0, "",
                    {{P::left, "bouton_gauche_amorti.php"}, {P::command, "commands1.php"},
                     {P::right, "bouton_before.htm"}}, 1},
        RefreshCase{"loweringAgain", uiComposite, 8, 18, 1, 1, "",
                    {{P::command, "commands1.php"}, {P::right, "bouton_droite_amorti.php"}}, 1},
        RefreshCase{"sepiaWithRimsRunsRimsAndSepiaSteps", uiSepia, 16, 18, 1, 1, "",
                    {{P::command, "commands1.php"}, {P::right, "bouton_droite_amorti.php"},
                     {P::command, "commands1.php"}, {P::right, "bouton_droite_amorti.php"}}, 2},
        RefreshCase{"comparisonSkipsLayerSteps", uiComparing, 14, 18, 0, 0, "posistick_en.php",
                    {{P::side, "posistick_en.php"}, {P::left, "bouton_gauche_amorti.php"},
                     {P::right, "bouton_before.htm"}, {P::command, "commands1.php"}}, 1},
        RefreshCase{"comparisonWithQueryLeavesSide", uiComparing, 16, 18, 1, 0, "positrappe.php?a",
                    {{P::left, "bouton_gauche_amorti.php"}, {P::right, "bouton_droite_amorti.php"},
                     {P::command, "commands1.php"}}, 1},
        RefreshCase{"state2NothingAtAll", uiDetectionFailed, 0, 18, 0, 0, "", {}, 0},
        RefreshCase{"state5AfterResetNothing", uiComposite, 12, 18, 0, 0, "", {}, 0}),
    [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// A blank state without pixels, for tests that set just the fields they need. `screen` comes last
// because it is built from the two members above it.
struct Fixture {
    EditState state;
    RecordingDesktop desktop;
    Screen screen{state, desktop, root};
};

// The first pages appear before a language is chosen; the start pages then follow the language
// code. Both calls fill four panes, and neither draws or leaves state 0.
TEST(StartPages, FirstPagesAndLanguagePages)
{
    Fixture f;
    ShowFirstPages(f.screen);
    std::vector<Navigation> got = f.desktop.TakeNavigations();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].address, root + "MiniSiteZBQ2/start.php");
    EXPECT_EQ(got[0].flags, 14);
    EXPECT_EQ(got[1].address, root + "MiniSiteZBQ2/commands0.php");
    EXPECT_EQ(got[2].address, root + "MiniSiteZBQ2/bouton_before.htm");
    EXPECT_EQ(got[3].address, root + "MiniSiteZBQ2/bouton_before.htm");

    f.state.languageCode = languageEnglish;
    ShowStartPages(f.screen);
    // Taking the navigations also empties the record, so the count of four below covers
    // ShowStartPages alone.
    got = f.desktop.TakeNavigations();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].address, root + "MiniSiteZBQ2/bienvenue_en.php");
    EXPECT_EQ(got[1].address, root + "MiniSiteZBQ2/commands0_en.php");
    EXPECT_EQ(f.state.uiState, uiNoPhoto);
    EXPECT_TRUE(f.desktop.pictures.empty());
}

// The state before the comparison has to be remembered by the first toggle, as the second must
// bring back exactly that one. Four different states are tried so that a fixed return state would
// fail.
TEST(ToggleBeforeAfter, TwiceReturnsToTheEarlierState)
{
    for (int earlier : {5, 11, 12, 3}) {
        SCOPED_TRACE(earlier);
        Fixture f;
        f.state.uiState = earlier;
        ToggleBeforeAfter(f.screen);
        EXPECT_EQ(f.state.uiState, uiComparing);
        EXPECT_EQ(f.state.compareShown, 1);
        ToggleBeforeAfter(f.screen);
        EXPECT_EQ(f.state.uiState, earlier);
        EXPECT_EQ(f.state.compareShown, 0);
    }
}

// A reset is not a blank state. The confirmed circles come back and the five layer switches and
// the sticker's mirroring go off, but the flap's mirroring and loweringApplied keep their values.
TEST(ResetEdits, RestoresConfirmedCirclesAndSwitchesLayersOff)
{
    Fixture f;
    f.state.wheelCirclesExist = true;
    // Differs from the saved values, so the comparison below shows that they were really copied.
    f.state.wheelX = {1, 2};
    f.state.savedWheelX = {100, 700};
    f.state.savedWheelY = {80, 81};
    f.state.savedWheelRadius = {40, 41};
    f.state.rimsOn = f.state.stickerOn = f.state.flapOn = f.state.antennaOn = f.state.loweringOn = 1;
    f.state.stickerMirrored = f.state.flapMirrored = 1;
    f.state.loweringApplied = 1;
    ResetEdits(f.screen);
    // The extra parentheses keep the comma in the array type from splitting the macro's arguments.
    EXPECT_EQ(f.state.wheelX, (std::array<int, 2>{100, 700}));
    EXPECT_EQ(f.state.wheelY, (std::array<int, 2>{80, 81}));
    EXPECT_EQ(f.state.wheelRadius, (std::array<int, 2>{40, 41}));
    EXPECT_EQ(f.state.uiState, uiAfterReset);
    EXPECT_EQ(f.state.activeLayer, 12);
    // The switches were each set to 1, so the sum is zero only if the reset reached every one; one
    // left on would make it 1.
    EXPECT_EQ(f.state.rimsOn + f.state.stickerOn + f.state.flapOn + f.state.antennaOn + f.state.loweringOn, 0);
    EXPECT_EQ(f.state.stickerMirrored, 0);
    EXPECT_EQ(f.state.flapMirrored, 1);
    EXPECT_EQ(f.state.loweringApplied, 1);
}

// wheelCirclesExist is left unset while a saved circle is present: the flag, not the saved values,
// decides whether anything is copied back. The state still changes to uiAfterReset.
TEST(ResetEdits, WithoutCirclesLeavesTheWheelArraysAlone)
{
    Fixture f;
    f.state.savedWheelX = {100, 700};
    ResetEdits(f.screen);
    EXPECT_EQ(f.state.wheelX, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(f.state.uiState, uiAfterReset);
}

}  // namespace
}  // namespace korvane
