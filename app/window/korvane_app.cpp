/*
 * Keeps the options given before the toolkit starts and hands them to the main window's run, whose
 * result becomes the exit code.
 */
#include "app/window/korvane_app.h"

#include "app/window/desktop_questions.h"
#include "app/window/main_window_run.h"

#include <utility>

namespace {

WindowOptions& Options()
{
    // Made on first use, so UseOptions can fill it before any application object exists.
    static WindowOptions options;
    return options;
}

}  // namespace

void CkorvaneApp::UseOptions(WindowOptions options)
{
    Options() = std::move(options);
}

bool CkorvaneApp::OnInit()
{
    // No toolkit parser: main() has read the command line already.
    PrepareWindowProcess(*this);
    // False here would end the program without reaching OnRun.
    return true;
}

int CkorvaneApp::OnRun()
{
    DesktopQuestions questions;
    WindowObserver nobody;
    return RunMainWindow(Options(), state_, questions, nobody);
}
