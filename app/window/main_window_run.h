// What a program that shows korvane's window does: prepare the process,
// set up the site and the download folder, run the main dialog modally
// with the questions and the observer it is given.
#pragma once

#include "app/window/questions.h"
#include "app/window/window_options.h"
#include "app/window/window_observer.h"
#include "core/edit_state.h"

class wxApp;

// Before any window exists.
void PrepareWindowProcess(wxApp& app);

// 0 once the window has closed; 1 when it could not start (the person was
// told why).
int RunMainWindow(const WindowOptions& options, korvane::EditState& state, Questions& questions,
                  WindowObserver& observer);
