/*
 * Chooses the page for each of the four panes from the edit state and loads it through the
 * desktop. ToggleBeforeAfter, ResetEdits, Restart and DetectionEnd first change the state and then
 * call RefreshScreen, which reads it back to pick pages and draw the picture. RefreshScreen is a
 * row of separate tests, not one switch, so several blocks can act in one pass. The side pane's
 * own location also serves as input: it tells which overlay page is open.
 */
#include "screen/screen.h"

#include "screen/canvas.h"

#include <initializer_list>

namespace korvane {
namespace {

constexpr PagePair openTutorial{"open_tut.php", "open_tut_en.php"};
constexpr PagePair commandsNoPhoto{"commands.php", "commands_en.php"};
constexpr PagePair commandsStart{"commands0.php", "commands0_en.php"};
constexpr PagePair commandsDetect{"commands2.php", "commands2_en.php"};
constexpr PagePair commandsResult{"commands1.php", "commands1_en.php"};
constexpr PagePair commandsReset{"commands3.php", "commands3_en.php"};
constexpr PagePair welcome{"bienvenue.php", "bienvenue_en.php"};
constexpr PagePair detectTutorial{"detect_tut.php", "detect_tut_en.php"};
constexpr PagePair adjustTutorial{"detect_tut1.php", "detect_tut1_en.php"};
constexpr PagePair modificationsMenu{"index_ok.php", "index_ok_en.php"};

// Button pages have a single version for both languages, so they can load before a language is
// chosen.
constexpr const char* buttonsBefore = "bouton_before.htm";
constexpr const char* leftWheelButtons = "bouton_gauche.htm";
constexpr const char* rightWheelButtons = "bouton_droite.htm";
constexpr const char* leftResultButtons = "bouton_gauche_amorti.php";
constexpr const char* rightRimButtons = "bouton_droite_amorti.php";

// The positioning page (P) and catalogue page (S) of each overlay layer.
struct OverlayPages {
    int layer;
    PagePair positioning;
    PagePair catalogue;
};
constexpr OverlayPages overlayPages[] = {
    {layerSticker, {"posistick.php", "posistick_en.php"}, {"simustick.php", "simustick_en.php"}},
    {layerFlap, {"positrappe.php", "positrappe_en.php"}, {"simutrappe.php", "simutrappe_en.php"}},
    {layerAntenna, {"posiantenne.php", "posiantenne_en.php"}, {"simuantenne.php", "simuantenne_en.php"}},
};

int FlagsFor(Pane pane)
{
    return pane == Pane::side ? sidePaneFlags : 0;
}

void Show(Screen& screen, Pane pane, const std::string& page)
{
    screen.desktop.Navigate(pane, PageAddress(screen, page), FlagsFor(pane));
}

// A page with two language variants is loaded only once a language is chosen.
void Show(Screen& screen, Pane pane, const PagePair& pages)
{
    // With any other language code nothing is navigated and the pane keeps its present page.
    if (screen.state.languageCode == languageFrench)
        Show(screen, pane, pages.french);
    else if (screen.state.languageCode == languageEnglish)
        Show(screen, pane, pages.english);
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix, even an empty one, simply compares unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

const char* RightButtonsForRims(const EditState& state)
{
    return state.rimsOn ? rightRimButtons : buttonsBefore;
}

bool IsOverlayLayer(int layer)
{
    return layer == layerSticker || layer == layerFlap || layer == layerAntenna;
}

// After a change of an overlay, a side pane on that layer's catalogue or
// positioning page moves to (or reloads) the positioning page.
void FollowOverlayPages(Screen& screen)
{
    for (const OverlayPages& pages : overlayPages) {
        if (pages.layer != screen.state.activeLayer)
            continue;
        const std::string sideAddress = screen.desktop.LocationUrl(Pane::side);
        // Matching by prefix also accepts an address with a query after the page name. The
        // language comes from the page already open, not from languageCode; the ".php" in the
        // French name keeps it from matching the "_en.php" one.
        if (StartsWith(sideAddress, PageAddress(screen, pages.positioning.french)) ||
            StartsWith(sideAddress, PageAddress(screen, pages.catalogue.french)))
            Show(screen, Pane::side, pages.positioning.french);
        else if (StartsWith(sideAddress, PageAddress(screen, pages.positioning.english)) ||
                 StartsWith(sideAddress, PageAddress(screen, pages.catalogue.english)))
            Show(screen, Pane::side, pages.positioning.english);
    }
}

// During the comparison only a side pane exactly on a positioning page is
// reloaded.
void ReloadExactPositioningPage(Screen& screen)
{
    const std::string sideAddress = screen.desktop.LocationUrl(Pane::side);
    // The pages of all the overlay layers are tried here, not just the active layer's, and an
    // address with anything after the page name is left alone.
    for (const OverlayPages& pages : overlayPages) {
        for (const char* page : {pages.positioning.french, pages.positioning.english}) {
            if (sideAddress == PageAddress(screen, page)) {
                Show(screen, Pane::side, page);
                return;
            }
        }
    }
}

}  // namespace

std::string PageAddress(const Screen& screen, const std::string& page)
{
    // No separator is added, so siteRoot has to end with "/".
    return screen.siteRoot + "MiniSiteZBQ2/" + page;
}

void ShowFirstPages(Screen& screen)
{
    const int language = screen.state.languageCode;
    // Without a language the side pane still gets a page, and the command pane below gets the
    // French one; ShowStartPages would leave both untouched.
    const char* sidePage = language == languageFrench    ? welcome.french
                           : language == languageEnglish ? welcome.english
                                                         : "start.php";
    Show(screen, Pane::side, sidePage);
    Show(screen, Pane::command, commandsStart.french);
    Show(screen, Pane::left, buttonsBefore);
    Show(screen, Pane::right, buttonsBefore);
}

// The order of the blocks matters, because a later Show on the same pane replaces an earlier one.
// With uiWheelsConfirmed and the rims layer active, the command pane is first sent to
// commandsDetect and then to commandsResult, the right pane ends on rightRimButtons, and the side
// pane keeps modificationsMenu from the first block.
void RefreshScreen(Screen& screen)
{
    EditState& state = screen.state;

    if (state.uiState == uiNoPhoto) {
        Show(screen, Pane::command, commandsNoPhoto);
        Show(screen, Pane::side, openTutorial);
    }
    if (state.uiState == uiPhotoShown) {
        // The button pages would load without a language while the other two panes stayed as they
        // were; this test holds back all four together.
        if (state.languageCode == languageFrench || state.languageCode == languageEnglish) {
            Show(screen, Pane::left, buttonsBefore);
            Show(screen, Pane::right, buttonsBefore);
            Show(screen, Pane::command, commandsDetect);
            Show(screen, Pane::side, detectTutorial);
        }
        // Outside the language test, so the photo is drawn even before a language is chosen.
        DrawPicture(screen);
    }
    if (state.uiState == uiAdjustingWheels) {
        Show(screen, Pane::left, leftWheelButtons);
        Show(screen, Pane::right, rightWheelButtons);
        Show(screen, Pane::command, commandsDetect);
        Show(screen, Pane::side, adjustTutorial);
        DrawPicture(screen);
    }
    if (state.uiState == uiWheelsConfirmed) {
        Show(screen, Pane::left, leftResultButtons);
        Show(screen, Pane::right, buttonsBefore);
        Show(screen, Pane::side, modificationsMenu);
        Show(screen, Pane::command, commandsDetect);
        DrawPicture(screen);
        PaintCanvasBackground(screen);
    }
    if (state.uiState == uiAfterReset) {
        Show(screen, Pane::side, modificationsMenu);
        Show(screen, Pane::left, leftResultButtons);
        Show(screen, Pane::right, buttonsBefore);
        Show(screen, Pane::command, commandsReset);
        DrawPicture(screen);
    }
    // The comparison is excluded because its own block at the end chooses these panes.
    if (state.activeLayer == layerRims && state.uiState != uiComparing) {
        Show(screen, Pane::command, commandsResult);
        Show(screen, Pane::right, rightRimButtons);
        DrawPicture(screen);
    }
    if (IsOverlayLayer(state.activeLayer) && state.uiState != uiComparing) {
        // This comes before the other panes and moves the side pane only if it is on one of the
        // active layer's pages; otherwise that pane is left where the user has it.
        FollowOverlayPages(screen);
        Show(screen, Pane::command, commandsResult);
        Show(screen, Pane::right, RightButtonsForRims(state));
        DrawPicture(screen);
    }
    // Unlike the two layer blocks above, this one also runs during a comparison when the lowering
    // layer is active; the comparison block then follows and has the last word on the panes.
    if (state.activeLayer == layerLowering || state.uiState == uiSepia) {
        // Once the lowering is applied, the left pane is not reloaded here and keeps its page.
        if (!state.loweringApplied)
            Show(screen, Pane::left, leftResultButtons);
        Show(screen, Pane::command, commandsResult);
        Show(screen, Pane::right, RightButtonsForRims(state));
        DrawPicture(screen);
    }
    if (state.uiState == uiComparing) {
        ReloadExactPositioningPage(screen);
        Show(screen, Pane::left, leftResultButtons);
        Show(screen, Pane::right, RightButtonsForRims(state));
        Show(screen, Pane::command, commandsResult);
        DrawPicture(screen);
    }
}

void ShowStartPages(Screen& screen)
{
    Show(screen, Pane::side, welcome);
    Show(screen, Pane::command, commandsStart);
    Show(screen, Pane::left, buttonsBefore);
    Show(screen, Pane::right, buttonsBefore);
}

void ToggleBeforeAfter(Screen& screen)
{
    EditState& state = screen.state;
    if (!state.compareShown) {
        // Saved before uiState is overwritten, so the second click can restore it: uiSepia becomes
        // uiComparing, then uiSepia again.
        state.stateBeforeCompare = state.uiState;
        state.compareShown = 1;
        state.uiState = uiComparing;
    } else {
        state.compareShown = 0;
        state.uiState = state.stateBeforeCompare;
    }
    RefreshScreen(screen);
}

void EndComparison(EditState& state)
{
    if (!state.compareShown)
        return;
    state.compareShown = 0;
    // If uiState has already moved on from uiComparing, that newer state is kept and only the flag
    // is cleared. No refresh happens here; that is left to the caller.
    if (state.uiState == uiComparing)
        state.uiState = state.stateBeforeCompare;
}

void ResetEdits(Screen& screen)
{
    EditState& state = screen.state;
    // The saved circles are put back only when circles exist; otherwise the wheel fields stay
    // untouched.
    if (state.wheelCirclesExist) {
        for (int k = 0; k < 2; ++k) {
            state.wheelX[k] = static_cast<int>(state.savedWheelX[k]);
            state.wheelY[k] = state.savedWheelY[k];
            state.wheelRadius[k] = static_cast<int>(state.savedWheelRadius[k]);
        }
    }
    // All of the state must be set before the refresh, since RefreshScreen picks the pages from
    // uiState and activeLayer.
    state.uiState = uiAfterReset;
    state.activeLayer = layerAfterReset;
    SwitchLayersOff(state);
    RefreshScreen(screen);
}

void Restart(Screen& screen)
{
    // Only uiState changes here; the photo and the layers are not cleared.
    screen.state.uiState = uiNoPhoto;
    RefreshScreen(screen);
}

void DetectionEnd(Screen& screen)
{
    // This state's block is the one in RefreshScreen that also repaints the canvas background.
    screen.state.uiState = uiWheelsConfirmed;
    RefreshScreen(screen);
}

}  // namespace korvane
