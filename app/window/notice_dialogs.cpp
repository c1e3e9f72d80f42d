/*
 * Builds a small modal box from a notice and runs it. RunNotice picks the class by the notice's
 * kind, and all of them end in the same constructor, which lays out the label, an optional offer
 * button and OK. The answer comes back solely through the code the modal run ends with.
 */
#include "app/window/notice_dialogs.h"

#include "app/window/screen_fitted_label.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

NoticeDialog::NoticeDialog(wxWindow* parent, const wxString& caption, const wxString& text, const wxString& offer)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* label = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    const int textWidth = ConvertDialogToPixels(wxSize(dialogTextWidthUnits, 0)).GetWidth();
    // Dialog units follow the dialog's font, so the text width grows with it. Without a parent,
    // the dialog itself is the window handed over.
    SetScreenFittedLabel(*label, text, textWidth, parent ? *parent : *static_cast<wxWindow*>(this));
    column->Add(label, wxSizerFlags().Border(wxALL, FromDIP(16)).Center());
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (!offer.empty()) {
        // The offer ends the notice with its own id; Esc and OK decline it.
        buttons->Add(new wxButton(this, offerId, offer), wxSizerFlags().Border(wxRIGHT, FromDIP(8)));
        // The toolkit ends a dialog by itself for its OK and cancel ids, not for this one: without
        // the handler the button would do nothing.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(offerId); }, offerId);
    }
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok);
    column->Add(buttons, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12)).Center());
    SetSizerAndFit(column);
    CentreOnParent();
    ok->SetFocus();
}

NoticeDialog::NoticeDialog(wxWindow* parent, const korvane::Notice& notice)
    : NoticeDialog(parent, wxString::FromUTF8(notice.caption), wxString::FromUTF8(notice.text),
                   wxString::FromUTF8(notice.offer))
{
}

DialogueFrein::DialogueFrein(wxWindow* parent, const korvane::Notice& notice) : NoticeDialog(parent, notice) {}

Dialog_Detect::Dialog_Detect(wxWindow* parent, const korvane::Notice& notice) : NoticeDialog(parent, notice) {}

bool RunNotice(wxWindow* parent, const korvane::Notice& notice, const std::function<void(wxDialog&)>& whileShown)
{
    std::unique_ptr<NoticeDialog> dialog;
    if (notice.kind == korvane::NoticeKind::brakeDiscTooLarge)
        dialog = std::make_unique<DialogueFrein>(parent, notice);
    else if (notice.kind == korvane::NoticeKind::detectionFailed)
        dialog = std::make_unique<Dialog_Detect>(parent, notice);
    else
        dialog = std::make_unique<NoticeDialog>(parent, notice);
    // Queued here, the call runs once the modal loop handles events. It captures references, which
    // stay valid because ShowModal blocks until the dialog has ended.
    if (whileShown)
        dialog->CallAfter([&dialog, &whileShown] { whileShown(*dialog); });
    return dialog->ShowModal() == NoticeDialog::offerId;
}
