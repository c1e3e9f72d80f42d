// The rim-size question, in French (DialogTaille) and English
// (Dialog_Taille_En): the twelve sizes in a list, and OK.
#pragma once

#include "core/desktop.h"
#include "app/window/my_combo_box.h"

#include <wx/dialog.h>

#include <functional>

class RimSizeDialogBase : public wxDialog {
public:
    // The answer once the modal run has ended.
    korvane::RimSizeAnswer Answer() const { return answer_; }

    CMy_ComboBox& List() { return list_; }

protected:
    RimSizeDialogBase(wxWindow* parent, const wxString& caption, const wxString& question);

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnOK(wxCommandEvent& event);

    wxString question_;
    CMy_ComboBox list_;
    korvane::RimSizeAnswer answer_{true, -1, {}};
};

class DialogTaille : public RimSizeDialogBase {
public:
    explicit DialogTaille(wxWindow* parent);
};

class Dialog_Taille_En : public RimSizeDialogBase {
public:
    explicit Dialog_Taille_En(wxWindow* parent);
};

// Runs the variant's dialog with the twelve sizes. `whileShown` runs once
// inside the modal loop (the test driver answers through it).
korvane::RimSizeAnswer RunRimSizeDialog(wxWindow* parent, korvane::RimSizeVariant variant,
                                        const std::function<void(RimSizeDialogBase&)>& whileShown);
