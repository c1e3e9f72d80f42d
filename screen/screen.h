// The screen-refresh state machine: which page each pane shows after every
// operation, and the small operations that only change pages or uiState.
#pragma once

#include "core/desktop.h"
#include "core/edit_state.h"

#include <string>
#include <utility>

namespace korvane {

// Page names below "MiniSiteZBQ2/".
struct PagePair {
    const char* french;
    const char* english;
};

// A press on a wheel mark in the adjustment screen: which wheel, and whether
// the press took its centre (move) or its rim (resize).
enum class MarkGrip { none, move, resize };
struct MarkGrab {
    int wheel = -1;
    MarkGrip grip = MarkGrip::none;
};

// What the dialog keeps besides the edit state: the panes' owner, the site,
// and the last canvas drawing.
struct Screen {
    Screen(EditState& state, Desktop& desktop, std::string siteRoot)
        : state(state), desktop(desktop), siteRoot(std::move(siteRoot))
    {
    }

    EditState& state;
    Desktop& desktop;
    std::string siteRoot;  // scheme and host, ending with "/"
    int canvasWidth = 0;
    int canvasHeight = 0;
    Point dragStart;
    MarkGrab markGrab;
    Point markPressed;
};

// siteRoot + "MiniSiteZBQ2/" + page.
std::string PageAddress(const Screen& screen, const std::string& page);

// The first pages of the four panes at start-up.
void ShowFirstPages(Screen& screen);

void RefreshScreen(Screen& screen);
void ShowStartPages(Screen& screen);
void ToggleBeforeAfter(Screen& screen);
// Back from the photo before changes to the state compared with, before a
// change is made, so the next comparison click compares again.
void EndComparison(EditState& state);
void ResetEdits(Screen& screen);
void Restart(Screen& screen);
void DetectionEnd(Screen& screen);

}  // namespace korvane
