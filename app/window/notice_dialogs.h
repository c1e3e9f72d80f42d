// The small French notices with one OK button: the brake-disc warning
// (DialogueFrein), the detection failure (Dialog_Detect), and any other
// notice the logic gives.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

class NoticeDialog : public wxDialog {
public:
    NoticeDialog(wxWindow* parent, const wxString& caption, const wxString& text);
};

class DialogueFrein : public NoticeDialog {
public:
    explicit DialogueFrein(wxWindow* parent);
};

class Dialog_Detect : public NoticeDialog {
public:
    explicit Dialog_Detect(wxWindow* parent);
};

// Runs the notice for this caption modally (the two with templates of their
// own keep their template texts); `whileShown` runs once inside
// the modal loop (the test driver dismisses it through it).
void RunNotice(wxWindow* parent, const std::string& caption, const std::string& text,
               const std::function<void(wxDialog&)>& whileShown);
