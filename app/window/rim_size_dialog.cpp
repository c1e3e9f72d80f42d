#include "app/window/rim_size_dialog.h"

#include "core/edit_state.h"
#include "core/notices.h"
#include "core/rim_sizes.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

namespace {

// Control numbers of the rim-size templates.
constexpr int listControl = 1007;

// Width of the template in dialog units; the laid-out dialog is never
// narrower. Its height is what the controls need: the template's tall list
// box counts the drop-down list, which here opens over the dialog.
constexpr int templateWidth = 171;

korvane::Notice Question(int languageCode)
{
    return korvane::MakeNotice(korvane::NoticeKind::rimSizeQuestion, languageCode);
}

}  // namespace

RimSizeDialogBase::RimSizeDialogBase(wxWindow* parent, const korvane::Notice& words)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(words.caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      question_(wxString::FromUTF8(words.text))
{
    // Esc and the close box cancel; OK is not the default button. There is
    // no Cancel button for the toolkit's own Esc handling to press, so Esc
    // is caught here.
    SetAffirmativeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &RimSizeDialogBase::OnCharHook, this);
    Bind(wxEVT_INIT_DIALOG, &RimSizeDialogBase::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &RimSizeDialogBase::OnOK, this, wxID_OK);
    Bind(wxEVT_COMBOBOX, &RimSizeDialogBase::OnListChanged, this, listControl);
    Bind(wxEVT_TEXT, &RimSizeDialogBase::OnListChanged, this, listControl);
}

void RimSizeDialogBase::OnInitDialog(wxInitDialogEvent& event)
{
    // The list gets its window now, as a template's controls do when the
    // dialog runs; the items added before come in here.
    list_.CreateWindow(this, listControl);
    const int margin = FromDIP(16);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_STATIC, question_),
                wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, margin).Center());
    column->Add(&list_, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, margin).Expand());
    ok_ = new wxButton(this, wxID_OK, "OK");
    column->Add(ok_, wxSizerFlags().Border(wxALL, margin).Center());
    SetSizer(column);
    if (openOn_ && *openOn_ >= 0 && *openOn_ < static_cast<int>(list_.GetCount()))
        list_.SetSelection(*openOn_);
    ok_->Enable(NamesAnEntry());
    SetMinClientSize(wxSize(ConvertDialogToPixels(wxSize(templateWidth, 0)).GetWidth(), -1));
    Fit();
    CentreOnParent();
    list_.SetFocus();
    event.Skip();
}

void RimSizeDialogBase::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        EndModal(wxID_CANCEL);
        return;
    }
    const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    if (enter) {
        // Enter answers only what OK would accept; otherwise it does nothing.
        if (OkEnabled()) {
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(ok_);
            ProcessWindowEvent(ok);
        }
        return;
    }
    event.Skip();
}

bool RimSizeDialogBase::NamesAnEntry() const
{
    if (list_.GetSelection() != wxNOT_FOUND)
        return true;
    const wxString typed = list_.GetValue().Strip(wxString::both);
    return list_.FindString(typed, true) != wxNOT_FOUND;
}

bool RimSizeDialogBase::OkEnabled() const
{
    return ok_ && ok_->IsEnabled();
}

void RimSizeDialogBase::OnListChanged(wxCommandEvent& event)
{
    if (ok_)
        ok_->Enable(NamesAnEntry());
    event.Skip();
}

void RimSizeDialogBase::OnOK(wxCommandEvent&)
{
    if (!NamesAnEntry())
        return;
    answer_.cancelled = false;
    answer_.selectedIndex = list_.GetSelection() == wxNOT_FOUND ? -1 : list_.GetSelection();
    answer_.editText = std::string(list_.GetValue().Strip(wxString::both).utf8_str());
    EndModal(wxID_OK);
}

DialogTaille::DialogTaille(wxWindow* parent) : RimSizeDialogBase(parent, Question(korvane::languageFrench)) {}

Dialog_Taille_En::Dialog_Taille_En(wxWindow* parent) : RimSizeDialogBase(parent, Question(korvane::languageEnglish)) {}

korvane::RimSizeAnswer RunRimSizeDialog(wxWindow* parent, korvane::RimSizeVariant variant,
                                        std::optional<int> currentIndex,
                                        const std::function<void(RimSizeDialogBase&)>& whileShown)
{
    std::unique_ptr<RimSizeDialogBase> dialog;
    if (variant == korvane::RimSizeVariant::english)
        dialog = std::make_unique<Dialog_Taille_En>(parent);
    else
        dialog = std::make_unique<DialogTaille>(parent);
    for (int inches = korvane::firstRimSize; inches <= korvane::lastRimSize; ++inches)
        dialog->List().AddString(wxString::Format("%d", inches));
    dialog->OpenOn(currentIndex);
    if (whileShown)
        dialog->CallAfter([&dialog, &whileShown] { whileShown(*dialog); });
    dialog->ShowModal();
    return dialog->Answer();
}
