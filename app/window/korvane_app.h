// The application: sets up the site and the download folder, runs the main
// dialog modally and ends when it closes.
#pragma once

#include "app/window/window_options.h"
#include "core/edit_state.h"

#include <wx/app.h>

class CkorvaneApp : public wxApp {
public:
    // The options main() read, before the toolkit could take any of the
    // command line for its own.
    static void UseOptions(WindowOptions options);

    bool OnInit() override;
    int OnRun() override;

private:
    korvane::EditState state_;
};

wxDECLARE_APP(CkorvaneApp);
