// The application: sets up the site and the download folder, runs the main
// dialog modally and ends when it closes.
#pragma once

#include "core/edit_state.h"

#include <wx/app.h>

class CkorvaneApp : public wxApp {
public:
    bool OnInit() override;
    int OnRun() override;

private:
    korvane::EditState state_;
};

wxDECLARE_APP(CkorvaneApp);
