#include "app/window/notice_dialogs.h"

#include "app/window/long_words.h"
#include "app/window/tall_text.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>

namespace {

// Width of a notice's text before it wraps, in dialog units.
constexpr int textWidthUnits = 220;

}  // namespace

NoticeDialog::NoticeDialog(wxWindow* parent, const wxString& caption, const wxString& text, const wxString& offer)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* label = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    const int textWidth = ConvertDialogToPixels(wxSize(textWidthUnits, 0)).GetWidth();
    // Escaped, as a label's "&" marks a keyboard shortcut: a name with one
    // is shown as it is.
    label->SetLabel(wxControl::EscapeMnemonics(WithLongWordsCut(text, textWidth, [label](const wxString& part) {
        return label->GetTextExtent(part).GetWidth();
    })));
    label->Wrap(textWidth);
    // At most half the screen of text, so that the button stays on it.
    const wxString wrapped = label->GetLabel();
    const size_t lines = static_cast<size_t>(wrapped.Freq('\n')) + 1;
    const int lineHeight = std::max(1, label->GetBestSize().GetHeight() / static_cast<int>(lines));
    const int screenHeight = wxDisplay(parent ? parent : static_cast<wxWindow*>(this)).GetClientArea().GetHeight();
    label->SetLabel(WithMiddleLinesCut(wrapped, static_cast<size_t>(std::max(1, screenHeight / 2 / lineHeight))));
    column->Add(label, wxSizerFlags().Border(wxALL, FromDIP(16)).Center());
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (!offer.empty()) {
        // The offer ends the notice with its own id; Esc and OK decline it.
        buttons->Add(new wxButton(this, offerId, offer), wxSizerFlags().Border(wxRIGHT, FromDIP(8)));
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
    if (whileShown)
        dialog->CallAfter([&dialog, &whileShown] { whileShown(*dialog); });
    return dialog->ShowModal() == NoticeDialog::offerId;
}
