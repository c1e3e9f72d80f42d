#include "app/window/rim_size_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

namespace {

// Control numbers of the rim-size templates.
constexpr int listControl = 1007;

// Template size in dialog units; the laid-out dialog never gets smaller.
constexpr int templateWidth = 171;
constexpr int templateHeight = 194;

}  // namespace

RimSizeDialogBase::RimSizeDialogBase(wxWindow* parent, const wxString& caption, const wxString& question)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      question_(question)
{
    // Esc and the close box cancel; OK is not the default button.
    SetEscapeId(wxID_CANCEL);
    SetAffirmativeId(wxID_NONE);
    Bind(wxEVT_INIT_DIALOG, &RimSizeDialogBase::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &RimSizeDialogBase::OnOK, this, wxID_OK);
}

void RimSizeDialogBase::OnInitDialog(wxInitDialogEvent& event)
{
    // The list gets its window now, as a template's controls do when the
    // dialog runs; the items added before come in here.
    list_.CreateWindow(this, listControl);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(24));
    column->Add(new wxStaticText(this, wxID_STATIC, question_), wxSizerFlags().Border(wxLEFT | wxRIGHT).Center());
    column->Add(&list_, wxSizerFlags().Border(wxALL).Expand());
    column->AddStretchSpacer();
    column->Add(new wxButton(this, wxID_OK, "OK"), wxSizerFlags().Border(wxALL).Center());
    SetSizer(column);
    SetMinClientSize(ConvertDialogToPixels(wxSize(templateWidth, templateHeight)));
    Fit();
    CentreOnParent();
    list_.SetFocus();
    event.Skip();
}

void RimSizeDialogBase::OnOK(wxCommandEvent&)
{
    answer_.cancelled = false;
    answer_.selectedIndex = list_.GetSelection() == wxNOT_FOUND ? -1 : list_.GetSelection();
    answer_.editText = std::string(list_.GetValue().utf8_str());
    EndModal(wxID_OK);
}

DialogTaille::DialogTaille(wxWindow* parent)
    : RimSizeDialogBase(parent, wxString::FromUTF8("Taille des jantes"),
                        wxString::FromUTF8("Quelle est la dimension des jantes en pouces?"))
{
}

Dialog_Taille_En::Dialog_Taille_En(wxWindow* parent)
    : RimSizeDialogBase(parent, "Wheels/Rims Size", "What is the wheels/rims size (in inchs)?")
{
}

korvane::RimSizeAnswer RunRimSizeDialog(wxWindow* parent, korvane::RimSizeVariant variant,
                                        const std::function<void(RimSizeDialogBase&)>& whileShown)
{
    std::unique_ptr<RimSizeDialogBase> dialog;
    if (variant == korvane::RimSizeVariant::english)
        dialog = std::make_unique<Dialog_Taille_En>(parent);
    else
        dialog = std::make_unique<DialogTaille>(parent);
    for (int inches = 13; inches <= 24; ++inches)
        dialog->List().AddString(wxString::Format("%d", inches));
    if (whileShown)
        dialog->CallAfter([&dialog, &whileShown] { whileShown(*dialog); });
    dialog->ShowModal();
    return dialog->Answer();
}
