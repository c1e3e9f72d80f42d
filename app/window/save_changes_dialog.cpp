/*
 * Asks what to do with unsaved work and hands back one of three answers. Each button goes through
 * Choose, which stores the answer before it ends the modal run; RunSaveChangesDialog then reads
 * the stored answer and ignores what ShowModal returns. The answer starts as cancel, so an end
 * without a choice keeps the work.
 */
#include "app/window/save_changes_dialog.h"

#include "core/notices.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

SaveChangesDialog::SaveChangesDialog(wxWindow* parent, int languageCode)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::saveChangesCaption, languageCode)),
               wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    const int margin = FromDIP(16);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::saveChangesText, languageCode))),
                wxSizerFlags().Border(wxALL, margin).Center());
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The buttons stand in this order from left to right. Each id here needs its own handler
    // below, or its button gives no answer.
    const std::pair<wxWindowID, korvane::WindowWord> choices[] = {
        {wxID_SAVE, korvane::WindowWord::save}, {wxID_NO, korvane::WindowWord::discard}, {wxID_CANCEL, korvane::WindowWord::cancel}};
    for (const auto& [id, word] : choices) {
        auto* button = new wxButton(this, id, wxString::FromUTF8(korvane::WordOf(word, languageCode)));
        buttons->Add(button, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(6)));
        // Enter saves, the choice that loses nothing.
        if (id == wxID_SAVE) {
            button->SetDefault();
            button->SetFocus();
        }
    }
    column->Add(buttons, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, margin).Center());
    SetSizerAndFit(column);
    CentreOnParent();
    // Esc and the close box act as a press of this button, so they reach Choose too.
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(SaveChangesAnswer::save); }, wxID_SAVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(SaveChangesAnswer::discard); }, wxID_NO);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(SaveChangesAnswer::cancel); }, wxID_CANCEL);
}

void SaveChangesDialog::Choose(SaveChangesAnswer answer)
{
    answer_ = answer;
    // The same code ends all three choices, cancel included, so it says nothing about which one
    // was made.
    EndModal(wxID_OK);
}

SaveChangesAnswer RunSaveChangesDialog(wxWindow* parent, int languageCode,
                                       const std::function<void(SaveChangesDialog&)>& whileShown)
{
    SaveChangesDialog dialog(parent, languageCode);
    if (whileShown)
        dialog.CallAfter([&dialog, &whileShown] { whileShown(dialog); });
    dialog.ShowModal();
    return dialog.Answer();
}
