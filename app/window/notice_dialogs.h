// The small French notices with one OK button: the brake-disc warning
// (DialogueFrein), the detection failure (Dialog_Detect), and any other
// notice the logic gives.
#pragma once

#include "core/notices.h"

#include <wx/dialog.h>

#include <functional>
#include <string>

class NoticeDialog : public wxDialog {
public:
    NoticeDialog(wxWindow* parent, const wxString& caption, const wxString& text);
    NoticeDialog(wxWindow* parent, const korvane::Notice& notice);
};

class DialogueFrein : public NoticeDialog {
public:
    DialogueFrein(wxWindow* parent, const korvane::Notice& notice);
};

class Dialog_Detect : public NoticeDialog {
public:
    Dialog_Detect(wxWindow* parent, const korvane::Notice& notice);
};

// Runs the notice modally, in the dialog class of its kind; `whileShown`
// runs once inside the modal loop (the test driver dismisses it through it).
void RunNotice(wxWindow* parent, const korvane::Notice& notice, const std::function<void(wxDialog&)>& whileShown);
