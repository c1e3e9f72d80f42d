#include "app/window/korvane_app.h"

#include "app/window/desktop_questions.h"
#include "app/window/main_window_run.h"

bool CkorvaneApp::OnInit()
{
    // The command line is read by OnRun; the toolkit's own parser would
    // refuse our options.
    PrepareWindowProcess(*this);
    return true;
}

int CkorvaneApp::OnRun()
{
    std::vector<std::string> arguments;
    for (int k = 1; k < argc; ++k)
        arguments.emplace_back(argv[k].utf8_str());
    DesktopQuestions questions;
    WindowObserver nobody;
    return RunMainWindow(arguments, state_, questions, nobody);
}
