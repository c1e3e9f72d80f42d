// A catalogue download run off the window's thread: a small dialog says
// "Downloading…" with a Cancel button while the window keeps repainting.
#pragma once

#include <functional>
#include <string>

class wxDialog;
class wxWindow;

// True when `file` now holds the answer; false when the download failed or
// the person cancelled it. `whenShown` runs once the dialog is up; a quick
// download shows none.
bool DownloadWhileWaiting(wxWindow* parent, const std::string& address, const std::string& file, int languageCode,
                          const std::function<void(wxDialog&)>& whenShown);
