// The question asked when the person quits with unsaved work: Save,
// Discard or Cancel, in the person's language.
#pragma once

#include "app/window/questions.h"

#include <wx/dialog.h>

#include <functional>

class SaveChangesDialog : public wxDialog {
public:
    SaveChangesDialog(wxWindow* parent, int languageCode);

    SaveChangesAnswer Answer() const { return answer_; }

private:
    void Choose(SaveChangesAnswer answer);

    SaveChangesAnswer answer_ = SaveChangesAnswer::cancel;
};

// Runs the question modally; `whileShown` runs once inside the modal loop
// (a test answers through it). Esc and the close box cancel.
SaveChangesAnswer RunSaveChangesDialog(wxWindow* parent, int languageCode,
                                       const std::function<void(SaveChangesDialog&)>& whileShown);
