// A catalogue download run off the window's thread: a small dialog says
// "Downloading…" with a Cancel button while the window keeps repainting.
#pragma once

#include "core/desktop.h"

#include <functional>
#include <string>

class wxDialog;
class wxWindow;

// Whether `file` now holds the answer, the download failed or the person
// cancelled it. `whenShown` runs once the dialog is up; a quick download
// shows none.
korvane::DownloadOutcome DownloadWhileWaiting(wxWindow* parent, const std::string& address, const std::string& file, int languageCode,
                          const std::function<void(wxDialog&)>& whenShown);
