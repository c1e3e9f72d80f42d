// The command families and the catalogue rule, through the Editor with a
// recording desktop. No photo is loaded here: these are the field changes.
#include "app/command_table.h"
#include "app/editor.h"
#include "app/private_folder.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/catalogue_files.h"
#include "tests/support/recording_desktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Sends command names through the Editor's HandleAppCommand and checks what is left behind in the
// edit state and in the desktop that records pages, notices, downloads and dialogs. A test sets up
// fields, runs one or more commands and compares. Names outside the command table go the catalogue
// way: a prefix picks the layer, the last character is dropped, and the rest becomes an address to
// fetch. The tests lean on two sets of wheel values, the circles being adjusted (wheelX and its
// companions) and the confirmed ones (savedWheelX and its companions), which commands must not mix
// up.
const std::string root = "http://site.test/";

// The order of the members matters: the editor is built from the folder, the state and the
// desktop, so it comes after them and is destroyed before them. Tests change state and desktop
// directly between commands, and the editor sees those changes.
struct Dispatch {
    PrivateFolder folder;
    EditState state;
    RecordingDesktop desktop;
    Editor editor{state, desktop, root, test::CatalogueFilesIn(folder)};

    // Every download succeeds with a small picture.
    Dispatch()
    {
        // The file is really written, so a catalogue command goes on to work with a BMP of 4 by 4
        // pixels. Tests about failure replace this function before they run a command.
        desktop.fetch = [](const std::string&, const std::string& file) {
            return test::WriteFileBytes(file, test::EncodeTrueColourBmp(test::RgbPicture(4, 4)));
        };
    }
    void Run(const std::string& command) { editor.HandleAppCommand(command); }
};

// The site's 78 names, the way on when detection fails, undo and redo.
TEST(Vocabulary, EightyOneDistinctNamesComparedExactly)
{
    // The set drops duplicates, so its size matches CommandCount() only when no name occurs twice
    // in the table.
    std::set<std::string> names;
    for (int i = 0; i < CommandCount(); ++i)
        names.insert(std::string(CommandName(i)));
    EXPECT_EQ(names.size(), 81u);
    EXPECT_EQ(static_cast<int>(names.size()), CommandCount());
    for (const char* name : {"open", "car_up", "trappe_moins", "antenne_reverse", "d380", "color_magenta",
                             "inversion_disque", "wheel_up3", "pzbqs", "connexion", "dialog_taille_en",
                             "wheels_by_hand", "undo", "redo"})
        EXPECT_TRUE(names.count(name)) << name;

    Dispatch d;
    d.Run("OPEN");  // no command: a rim item
    ASSERT_EQ(d.desktop.downloads.size(), 1u);
    // With no known prefix the item is looked for directly under images/, and the last character
    // goes: "OPEN" asks for "OPE".
    EXPECT_EQ(d.desktop.downloads[0].first, root + "MiniSiteZBQ/images/OPE");
    EXPECT_EQ(fs::path(d.desktop.downloads[0].second).filename(), fs::path(d.editor.Files().rim).filename());
}

TEST(Workflow, CarUpChangesNothing)
{
    Dispatch d;
    // A state other than the one a fresh session has, so that a command that reset it would be
    // noticed.
    d.state.uiState = uiComposite;
    d.Run("car_up");
    EXPECT_TRUE(d.desktop.navigations.empty());
    EXPECT_TRUE(d.desktop.downloads.empty());
    EXPECT_EQ(d.state.uiState, uiComposite);
}

TEST(Workflow, ConnexionAndRestart)
{
    Dispatch d;
    d.state.languageCode = languageFrench;
    // An active layer is set so that the 0 expected below has to come from the command.
    d.state.activeLayer = layerSticker;
    d.Run("connexion");
    EXPECT_EQ(d.state.uiState, uiNoPhoto);
    EXPECT_EQ(d.state.activeLayer, 0);
    // The same command again from a later stage: with a composite on show it goes back to the
    // confirmed wheels, not to the state without a photo.
    d.state.uiState = uiComposite;
    d.Run("connexion");
    EXPECT_EQ(d.state.uiState, uiWheelsConfirmed);

    // Takes away the pages that connexion showed, so that the two counted below come from pzbqs
    // alone.
    d.desktop.TakeNavigations();
    d.Run("pzbqs");
    const std::vector<Navigation> shown = d.desktop.TakeNavigations();
    ASSERT_EQ(shown.size(), 2u);  // the state-0 pages
    EXPECT_EQ(shown[0].address, root + "MiniSiteZBQ2/commands.php");
    EXPECT_EQ(shown[1].address, root + "MiniSiteZBQ2/open_tut.php");
    EXPECT_EQ(d.state.uiState, uiAfterReset);
}

TEST(Workflow, LanguageChoiceShowsTheStartPages)
{
    Dispatch d;
    d.Run("english");
    EXPECT_EQ(d.state.languageCode, 19);
    ASSERT_FALSE(d.desktop.navigations.empty());
    EXPECT_EQ(d.desktop.navigations[0].address, root + "MiniSiteZBQ2/bienvenue_en.php");
    EXPECT_EQ(d.desktop.navigations[0].flags, 14);
}

// Both commands are silent here: no notice, no wait cursor and no circles, so a page may send them
// before a photo is open.
TEST(Workflow, DetectAndSepiaWithoutAPhotoDoNothing)
{
    Dispatch d;
    d.Run("detect");
    d.Run("sepia");
    EXPECT_EQ(d.state.uiState, uiNoPhoto);
    EXPECT_TRUE(d.desktop.notices.empty());
    EXPECT_FALSE(d.state.wheelCirclesExist);
    EXPECT_EQ(d.desktop.waitCursorShown, 0);
}

TEST(Wheels, NudgesMoveOneValueByOnePixelOnceCirclesExist)
{
    struct Case {
        const char* command;
        int wheel;
        int dx, dy, dr;
    };
    // Up adds to y and down takes from it. For "right_left", wheel 1 goes from x 600 to 599 while
    // y stays 52, the radius stays 41, and wheel 0 keeps its x of 100.
    const Case cases[] = {
        {"left_up", 0, 0, 1, 0},     {"left_down", 0, 0, -1, 0},  {"left_plus", 0, 0, 0, 1},
        {"left_moins", 0, 0, 0, -1}, {"left_left", 0, -1, 0, 0},  {"left_right", 0, 1, 0, 0},
        {"right_up", 1, 0, 1, 0},    {"right_down", 1, 0, -1, 0}, {"right_plus", 1, 0, 0, 1},
        {"right_moins", 1, 0, 0, -1}, {"right_left", 1, -1, 0, 0}, {"right_right", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Dispatch d;
        // First run without circles, when the command must leave the zeros alone; the same command
        // is repeated below once the circles exist.
        d.Run(c.command);
        EXPECT_EQ(d.state.wheelX, (std::array<int, 2>{0, 0}));  // no circles yet: nothing
        d.state.wheelCirclesExist = true;
        d.state.wheelX = {100, 600};
        d.state.wheelY = {50, 52};
        d.state.wheelRadius = {40, 41};
        // A marker value: a nudge moves the circle being adjusted, and the confirmed position must
        // not follow until the size dialog confirms it.
        d.state.savedWheelX = {7, 7};
        d.Run(c.command);
        // Turns 0 into 1 and 1 into 0, to check that the wheel not named by the command stayed
        // where it was.
        const int other = 1 - c.wheel;
        EXPECT_EQ(d.state.wheelX[c.wheel], (c.wheel ? 600 : 100) + c.dx);
        EXPECT_EQ(d.state.wheelY[c.wheel], (c.wheel ? 52 : 50) + c.dy);
        EXPECT_EQ(d.state.wheelRadius[c.wheel], (c.wheel ? 41 : 40) + c.dr);
        EXPECT_EQ(d.state.wheelX[other], other ? 600 : 100);
        EXPECT_EQ(d.state.savedWheelX, (std::array<uint32_t, 2>{7, 7}));
    }
}

TEST(BrakeDiscs, AcceptedOnlyForLargeEnoughRims)
{
    struct Case {
        const char* command;
        int rimSizeInches;
        bool accepted;
        double diameter;
    };
    // Most rows stand in pairs around a limit: d310 is refused at 13 inches and accepted at 14,
    // d360 is refused at 15, d380 is accepted at 16. The smallest disc, d280, still needs 13
    // inches. The diameter of a refused row is a filler that is not compared.
    const Case cases[] = {
        {"d300", 13, true, 300}, {"d310", 13, false, 0},  {"d310", 14, true, 310}, {"d350", 14, false, 0},
        {"d340", 15, true, 340}, {"d360", 15, false, 0},  {"d380", 16, true, 380}, {"d280", 0, false, 0},
        {"d280", 12, false, 0},  {"d280", 13, true, 280}, {"d330", 14, true, 330}, {"d370", 27, true, 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " at " << c.rimSizeInches);
        Dispatch d;
        d.state.rimSizeInches = c.rimSizeInches;
        d.Run(c.command);
        if (c.accepted) {
            EXPECT_EQ(d.state.brakeDiscDiameter, c.diameter);  // exact: a literal
            EXPECT_EQ(d.state.activeLayer, layerRims);
            EXPECT_TRUE(d.desktop.notices.empty());
        } else {
            // A refusal keeps the diameter a fresh state starts with, and the active layer too;
            // the only trace is one notice.
            EXPECT_EQ(d.state.brakeDiscDiameter, 294.0);
            EXPECT_EQ(d.state.activeLayer, 0);
            ASSERT_EQ(d.desktop.notices.size(), 1u);
            EXPECT_EQ(d.desktop.notices[0].caption, "Attention");
            EXPECT_EQ(d.desktop.notices[0].text, "Le diamètre des disques est trop grand pour la taille de vos jantes");
        }
        // True of both outcomes: choosing a disc makes the rims the active layer at most, and does
        // not put rims on the car.
        EXPECT_EQ(d.state.rimsOn, 0);
    }
}

TEST(BrakeDiscs, CaliperPairsSwapAndRimDownloadResetsToBlack)
{
    Dispatch d;
    d.Run("disque_jaune");
    EXPECT_EQ(d.state.brakeBitmapA, 138);
    EXPECT_EQ(d.state.brakeBitmapB, 140);
    d.Run("disque_bleu");
    EXPECT_EQ(d.state.brakeBitmapA, 141);
    EXPECT_EQ(d.state.brakeBitmapB, 142);
    // Each call flips the flag, so three calls go 0, 1, 0, 1. An odd number is needed to tell a
    // toggle from a command that does nothing.
    d.Run("inversion_disque");
    d.Run("inversion_disque");
    d.Run("inversion_disque");
    EXPECT_EQ(d.state.caliperSwapped, 1);
    // Leaves a colour other than black in place, so that the change to 143 and 144 below can only
    // come from the rim download.
    d.Run("disque_rouge");
    EXPECT_EQ(d.state.brakeBitmapA, 133);
    d.Run("jante3.bmpx");
    EXPECT_EQ(d.state.brakeBitmapA, 143);
    EXPECT_EQ(d.state.brakeBitmapB, 144);
    EXPECT_EQ(d.state.rimsOn, 1);
    EXPECT_EQ(d.state.activeLayer, layerRims);
}

TEST(Stickers, ColoursAndSecondDownload)
{
    Dispatch d;
    // Only the confirmed circles are filled in; the adjustable ones stay at zero, so the sticker's
    // place has to come from these. The expected point (300, 170) lies two radii of 50 to the
    // right of the first wheel's centre and one radius up.
    d.state.savedWheelX = {200, 800};
    d.state.savedWheelY = {120, 124};
    d.state.savedWheelRadius = {50, 52};
    d.Run("stick_flamme.bmpx");
    EXPECT_EQ(d.state.stickerOn, 1);
    EXPECT_EQ(d.state.stickerPos.x, 300);
    EXPECT_EQ(d.state.stickerPos.y, 170);
    EXPECT_EQ(d.state.stickerColour, colourBlack);
    // The prefix "stick_" selects the stickers folder and is itself cut off, as is the last
    // character: "stick_flamme.bmpx" becomes "stickers/flamme.bmp".
    EXPECT_EQ(d.desktop.downloads.back().first, root + "MiniSiteZBQ/images/stickers/flamme.bmp");
    EXPECT_EQ(fs::path(d.desktop.downloads.back().second).filename(), fs::path(d.editor.Files().sticker).filename());

    const char* colours[] = {"color_black", "color_white", "color_blue", "color_red",
                             "color_green", "color_yellow", "color_cyan", "color_magenta"};
    // The array follows the order of the colour codes, 20 for color_black up to 27 for
    // color_magenta, so a change of order in one needs the same change in the other.
    for (int i = 0; i < 8; ++i) {
        // Cleared every time round, so that each colour command has to make the sticker the active
        // layer by itself.
        d.state.activeLayer = 0;
        d.Run(colours[i]);
        EXPECT_EQ(d.state.stickerColour, 20 + i);
        EXPECT_EQ(d.state.activeLayer, layerSticker);
    }
    d.Run("stick_up");
    d.Run("stick_reverse");
    // Read after the move, so that the second download is compared with the place chosen by hand
    // and not with the first placement.
    const Point placed = d.state.stickerPos;
    EXPECT_EQ(d.state.stickerAdjusted, 1);
    // A second sticker takes over the position and the mirroring of the first, but not its colour,
    // which goes from magenta back to black, nor the adjusted mark.
    d.Run("stick_other.bmpx");
    EXPECT_EQ(d.state.stickerPos.x, placed.x);
    EXPECT_EQ(d.state.stickerPos.y, placed.y);
    EXPECT_EQ(d.state.stickerMirrored, 1);
    EXPECT_EQ(d.state.stickerAdjusted, 0);
    EXPECT_EQ(d.state.stickerColour, colourBlack);
}

TEST(Overlays, AdjustmentsMarkTheLayerAdjustedAndActive)
{
    struct Case {
        const char* command;
        int layer;
        int dx, dy, dw;
    };
    // Moves are 2 pixels for all three layers, but the width steps differ: 10 for the sticker, 5
    // for the antenna, and for the flap 5 up but only 2 down.
    const Case cases[] = {
        {"stick_plus", 14, 0, 0, 10},  {"stick_moins", 14, 0, 0, -10}, {"stick_up", 14, 0, 2, 0},
        {"stick_down", 14, 0, -2, 0},  {"stick_left", 14, -2, 0, 0},   {"stick_right", 14, 2, 0, 0},
        {"trappe_plus", 15, 0, 0, 5},  {"trappe_moins", 15, 0, 0, -2}, {"trappe_up", 15, 0, 2, 0},
        {"trappe_down", 15, 0, -2, 0}, {"trappe_left", 15, -2, 0, 0},  {"trappe_right", 15, 2, 0, 0},
        {"antenne_plus", 17, 0, 0, 5}, {"antenne_moins", 17, 0, 0, -5}, {"antenne_up", 17, 0, 2, 0},
        {"antenne_down", 17, 0, -2, 0}, {"antenne_left", 17, -2, 0, 0}, {"antenne_right", 17, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Dispatch d;
        // The overlay's members refer to the fields inside d.state, so the values set here reach
        // the editor, and what Run changes is read back through the same object.
        OverlayFields overlay = c.layer == 14 ? StickerFields(d.state)
                                : c.layer == 15 ? FlapFields(d.state)
                                                : AntennaFields(d.state);
        overlay.pos = {100, 100};
        overlay.size = {100, 25};
        overlay.bitmap.width = 200;
        overlay.bitmap.height = 50;
        d.Run(c.command);
        EXPECT_EQ(overlay.adjusted, 1);
        EXPECT_EQ(d.state.activeLayer, c.layer);
        EXPECT_EQ(overlay.pos.x, 100 + c.dx);
        EXPECT_EQ(overlay.pos.y, 100 + c.dy);
        EXPECT_EQ(static_cast<int>(overlay.size.width), 100 + c.dw);
        // The height is worked out again from the new width and the bitmap's 200 by 50 shape, not
        // stepped by itself. After a mere move the width is still 100 and the height must still be
        // 25.
        EXPECT_EQ(overlay.size.height, overlay.size.width * 50u / 200u);
    }
}

TEST(Catalogue, FailedCancelledOrUnsafeDownloadChangesNothing)
{
    Dispatch d;
    // Replaces the fetch that succeeds, so the command gets as far as asking for the file and no
    // further.
    d.desktop.fetch = [](const std::string&, const std::string&) { return false; };
    d.Run("trape_alu.bmpx");
    EXPECT_EQ(d.state.flapOn, 0);
    EXPECT_EQ(d.state.activeLayer, 0);
    ASSERT_EQ(d.desktop.notices.size(), 1u);
    EXPECT_EQ(d.desktop.notices[0].caption, "Téléchargement impossible");
    // Named as the file on the site, without the link's last character.
    EXPECT_NE(d.desktop.notices[0].text.find("« alu.bmp »"), std::string::npos) << d.desktop.notices[0].text;

    // A cancel is no failure to report.
    Dispatch cancelled;
    // The fetch would still succeed, so it is the cancel alone that keeps the sticker off. The
    // download was started, which is why one is recorded.
    cancelled.desktop.cancelDownloads = true;
    cancelled.Run("stick_flammes.bmp_");
    EXPECT_EQ(cancelled.desktop.downloads.size(), 1u);
    EXPECT_EQ(cancelled.state.stickerOn, 0);
    EXPECT_EQ(cancelled.state.activeLayer, 0);
    EXPECT_TRUE(cancelled.desktop.notices.empty());

    Dispatch unsafe;
    unsafe.Run("anten_../../../../etc/passwdx");
    // The name climbs out of its folder with "..", and it is refused before a download is asked
    // for, not after one fails. The person gets the same caption as for a failed download.
    EXPECT_TRUE(unsafe.desktop.downloads.empty());
    EXPECT_EQ(unsafe.state.antennaOn, 0);
    ASSERT_EQ(unsafe.desktop.notices.size(), 1u);
    EXPECT_EQ(unsafe.desktop.notices[0].caption, "Téléchargement impossible");
}

TEST(Catalogue, FirstDownloadPlacesFlapAndAntennaFromTheConfirmedWheels)
{
    Dispatch d;
    // The adjustable circles stay at zero here, so the places below can only come from the
    // confirmed ones.
    d.state.savedWheelX = {200, 800};
    d.state.savedWheelY = {120, 124};
    d.state.savedWheelRadius = {51, 52};
    d.Run("trape_alu.bmpx");
    EXPECT_EQ(d.state.flapPos.x, 149);
    EXPECT_EQ(d.state.flapPos.y, 196);
    EXPECT_EQ(d.state.activeLayer, layerFlap);
    d.Run("anten_courte.bmpx");
    // Midway between the confirmed wheels at 200 and 800.
    EXPECT_EQ(d.state.antennaPos.x, 500);
    EXPECT_EQ(d.state.antennaPos.y, 324);
    EXPECT_EQ(d.state.activeLayer, layerAntenna);
    // Stands for a place chosen by hand. With the antenna already on, the next download must not
    // compute the place again, which would bring back 500.
    d.state.antennaPos = {1, 1};
    d.Run("anten_longue.bmpx");
    EXPECT_EQ(d.state.antennaPos.x, 1);  // already on: kept
}

TEST(RimSize, TheAnswerSetsIndexInchesAndConfirmsTheCircles)
{
    struct Case {
        const char* name;
        RimSizeAnswer answer;
        RimSizeVariant variant;
        int index;
    };
    // An answer holds whether it was cancelled, the list index and the text. Text that is a listed
    // size wins over the selection: "20" over index 2 gives 20 - 13 = 7. Text that is no size
    // gives -1, and a cancelled answer is ignored whatever else it holds.
    const Case cases[] = {
        {"pick17", {false, 4, "17"}, RimSizeVariant::french, 4},
        {"pick24English", {false, 11, "24"}, RimSizeVariant::english, 11},
        {"noSelection", {false, -1, ""}, RimSizeVariant::french, -1},
        {"typed17", {false, -1, "17"}, RimSizeVariant::english, 4},
        {"typedOverSelection", {false, 2, "20"}, RimSizeVariant::french, 7},
        {"typedNonsense", {false, -1, "17 inches"}, RimSizeVariant::french, -1},
        {"cancelKeepsEarlier", {true, 9, "22"}, RimSizeVariant::french, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dispatch d;
        // An earlier choice of 16 inches, which only the cancelled case may keep.
        d.state.rimSizeIndex = 3;
        d.state.wheelCirclesExist = true;
        d.state.wheelX = {210, 790};
        d.state.wheelY = {100, 102};
        d.state.wheelRadius = {45, 46};
        d.desktop.rimSizeAnswers.push_back(c.answer);
        d.Run(c.variant == RimSizeVariant::french ? "dialog_taille" : "dialog_taille_en");
        ASSERT_EQ(d.desktop.rimSizeDialogs.size(), 1u);
        EXPECT_EQ(d.desktop.rimSizeDialogs[0], c.variant);
        EXPECT_EQ(d.state.rimSizeIndex, c.index);
        // Index 0 stands for 13 inches. No selection, -1, therefore gives 12, a size at which even
        // the 280 disc is refused.
        EXPECT_EQ(d.state.rimSizeInches, c.index + 13);
        // Holds for every row, the cancelled one included: closing the dialog confirms the circles
        // however the size was answered.
        EXPECT_EQ(d.state.uiState, uiWheelsConfirmed);
        EXPECT_EQ(d.state.savedWheelX, (std::array<uint32_t, 2>{210, 790}));
        EXPECT_EQ(d.state.savedWheelY, (std::array<int, 2>{100, 102}));
        EXPECT_EQ(d.state.savedWheelRadius, (std::array<uint32_t, 2>{45, 46}));
    }
}

TEST(RimSize, BeforeDetectionConfirmsNoCircles)
{
    Dispatch d;
    d.desktop.rimSizeAnswers.push_back({false, 4, "17"});
    d.Run("dialog_taille");
    EXPECT_EQ(d.state.rimSizeInches, 17);
    // There are no circles to copy, so the confirmed radii stay zero, yet the size is taken and
    // the state still moves on.
    EXPECT_EQ(d.state.savedWheelRadius, (std::array<uint32_t, 2>{0, 0}));
    EXPECT_EQ(d.state.uiState, uiWheelsConfirmed);
}

TEST(RimSize, AQuestionAgainOpensOnTheConfirmedSize)
{
    Dispatch d;
    d.desktop.rimSizeAnswers.push_back({false, 4, "17"});
    // The answers are used in the order they were added, so this cancel belongs to the second
    // dialog, between two real choices.
    d.desktop.rimSizeAnswers.push_back({true, -1, ""});
    d.desktop.rimSizeAnswers.push_back({false, 9, "22"});
    d.Run("dialog_taille");
    d.Run("dialog_taille_en");
    d.Run("dialog_taille");
    ASSERT_EQ(d.desktop.rimSizeOpenedOn.size(), 3u);
    EXPECT_EQ(d.desktop.rimSizeOpenedOn[0], std::nullopt) << "no size was confirmed yet";
    EXPECT_EQ(d.desktop.rimSizeOpenedOn[1], 4);
    EXPECT_EQ(d.desktop.rimSizeOpenedOn[2], 4) << "a cancellation keeps the size";
    EXPECT_EQ(d.state.rimSizeInches, 22);
}

TEST(LargerRims, FromTheConfirmedRadiusNotCumulative)
{
    Dispatch d;
    d.state.wheelCirclesExist = true;
    d.state.rimSizeIndex = 4;  // 17 inches
    // Multiples of 17, so the enlarged radii come out whole: 51 * 19 / 17 = 57 and 68 * 19 / 17 =
    // 76.
    d.state.savedWheelRadius = {51, 68};
    d.Run("wheel_up1");
    // Counts from the confirmed 17 inches, not from the 18 that wheel_up1 left: 17 + 2 = 19, where
    // adding up would give 20.
    d.Run("wheel_up2");
    EXPECT_EQ(d.state.rimSizeInches, 19);
    EXPECT_EQ(d.state.wheelRadius[0], 51 * 19 / 17);
    EXPECT_EQ(d.state.wheelRadius[1], 68 * 19 / 17);
    EXPECT_EQ(d.state.activeLayer, layerRims);

    Dispatch early;
    early.Run("wheel_up3");
    // 13 + 3: the size changes even before detection, while the radii stay zero because no circles
    // exist.
    EXPECT_EQ(early.state.rimSizeInches, 16);
    EXPECT_EQ(early.state.wheelRadius, (std::array<int, 2>{0, 0}));
}

TEST(Lowering, LevelsOneToFour)
{
    // The numbers in the names are not the levels: the four commands map to 1, 2, 3 and 4 in this
    // order, hence the index level - 1.
    const char* commands[] = {"car_down30", "car_down40", "car_down50", "car_down60"};
    for (int level = 1; level <= 4; ++level) {
        Dispatch d;
        d.Run(commands[level - 1]);
        EXPECT_EQ(d.state.loweringOn, 1);
        EXPECT_EQ(d.state.loweringLevel, level);
        EXPECT_EQ(d.state.activeLayer, layerLowering);
    }
}

}  // namespace
}  // namespace korvane
