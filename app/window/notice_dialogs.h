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
    // The id a notice ends with when its offer was taken.
    static constexpr int offerId = wxID_HIGHEST + 1;

    NoticeDialog(wxWindow* parent, const wxString& caption, const wxString& text, const wxString& offer);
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
// True only when the notice's offer was taken.
bool RunNotice(wxWindow* parent, const korvane::Notice& notice, const std::function<void(wxDialog&)>& whileShown);
