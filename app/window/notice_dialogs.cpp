#include "app/window/notice_dialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

namespace {

const char* const brakeWarningCaption = "Attention";
const char* const brakeWarningText = "Le diamètre des disques est trop grand pour la taille de vos jantes";
const char* const detectFailedCaption = "Détection impossible";
const char* const detectFailedText = "Impossible de détecter les jantes essayez avec une autre photo";

// Width of a notice's text before it wraps, in dialog units.
constexpr int textWidthUnits = 220;

}  // namespace

NoticeDialog::NoticeDialog(wxWindow* parent, const wxString& caption, const wxString& text)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* label = new wxStaticText(this, wxID_STATIC, text);
    label->Wrap(ConvertDialogToPixels(wxSize(textWidthUnits, 0)).GetWidth());
    column->Add(label, wxSizerFlags().Border(wxALL, FromDIP(16)).Center());
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    column->Add(ok, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12)).Center());
    SetSizerAndFit(column);
    CentreOnParent();
    ok->SetFocus();
}

DialogueFrein::DialogueFrein(wxWindow* parent)
    : NoticeDialog(parent, wxString::FromUTF8(brakeWarningCaption), wxString::FromUTF8(brakeWarningText))
{
}

Dialog_Detect::Dialog_Detect(wxWindow* parent)
    : NoticeDialog(parent, wxString::FromUTF8(detectFailedCaption), wxString::FromUTF8(detectFailedText))
{
}

void RunNotice(wxWindow* parent, const std::string& caption, const std::string& text,
               const std::function<void(wxDialog&)>& whileShown)
{
    std::unique_ptr<NoticeDialog> dialog;
    if (caption == brakeWarningCaption)
        dialog = std::make_unique<DialogueFrein>(parent);
    else if (caption == detectFailedCaption)
        dialog = std::make_unique<Dialog_Detect>(parent);
    else
        dialog = std::make_unique<NoticeDialog>(parent, wxString::FromUTF8(caption), wxString::FromUTF8(text));
    if (whileShown)
        dialog->CallAfter([&dialog, &whileShown] { whileShown(*dialog); });
    dialog->ShowModal();
}
