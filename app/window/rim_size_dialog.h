// The rim-size question, in French (DialogTaille) and English
// (Dialog_Taille_En): the twelve sizes in a list, and OK.
#pragma once

#include "core/desktop.h"
#include "core/notices.h"
#include "app/window/my_combo_box.h"

#include <wx/button.h>
#include <wx/dialog.h>

#include <functional>
#include <optional>

class RimSizeDialogBase : public wxDialog {
public:
    // The answer once the modal run has ended.
    korvane::RimSizeAnswer Answer() const { return answer_; }

    CMy_ComboBox& List() { return list_; }
    // OK is enabled only while the list names one of its entries.
    bool OkEnabled() const;
    // The entry the list opens on; none leaves it empty.
    void OpenOn(std::optional<int> index) { openOn_ = index; }

protected:
    RimSizeDialogBase(wxWindow* parent, const korvane::Notice& words);

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnListChanged(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    bool NamesAnEntry() const;

    wxString question_;
    CMy_ComboBox list_;
    wxButton* ok_ = nullptr;
    std::optional<int> openOn_;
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

// Runs the variant's dialog with the twelve sizes, opened on `currentIndex`
// when it is one of them. `whileShown` runs once inside the modal loop (a
// test answers through it).
korvane::RimSizeAnswer RunRimSizeDialog(wxWindow* parent, korvane::RimSizeVariant variant,
                                        std::optional<int> currentIndex,
                                        const std::function<void(RimSizeDialogBase&)>& whileShown);
