// The main dialog's questions to the person: file choosers, the rim size,
// yes or no, and the notices.
#include "app/window/korvane_dlg.h"
#include "app/window/notice_dialogs.h"
#include "app/window/rim_size_dialog.h"
#include "app/window/test_driver.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {

const char* const photoWildcard =
    "Photos (BMP, JPEG, PPM)|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.ppm;*.PPM"
    "|BMP (*.bmp)|*.bmp;*.BMP"
    "|JPEG (*.jpg, *.jpeg)|*.jpg;*.JPG;*.jpeg;*.JPEG"
    "|PPM (*.ppm)|*.ppm;*.PPM"
    "|Tous les fichiers|*";

const char* const pictureWildcard = "Image BMP (*.bmp)|*.bmp;*.BMP|Tous les fichiers|*";

// The folder the choosers open in: the person's pictures at first, then
// wherever the last photo was opened or the last picture saved. Kept for
// this run only.
wxString& ChooserFolder()
{
    static wxString folder = [] {
        const wxString pictures = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures);
        return wxDirExists(pictures) ? pictures : wxGetHomeDir();
    }();
    return folder;
}

std::optional<std::string> AskPath(wxWindow* parent, const char* caption, const char* wildcard, long style,
                                   const wxString& suggestedName)
{
    wxFileDialog chooser(parent, wxString::FromUTF8(caption), ChooserFolder(), suggestedName,
                         wxString::FromUTF8(wildcard), style);
    if (chooser.ShowModal() != wxID_OK)
        return std::nullopt;
    ChooserFolder() = chooser.GetDirectory();
    return std::string(chooser.GetPath().fn_str());
}

}  // namespace

std::optional<std::string> CkorvaneDlg::AskOpenPath()
{
    QuestionAsked();
    if (testDriver_)
        return testDriver_->TakeAnswer(TestAnswer::openPath);
    return AskPath(this, "Ouvrir une photo", photoWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxEmptyString);
}

std::optional<std::string> CkorvaneDlg::AskSavePath()
{
    QuestionAsked();
    if (testDriver_)
        return testDriver_->TakeAnswer(TestAnswer::savePath);
    return AskPath(this, "Enregistrer l'image", pictureWildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "korvane.bmp");
}

korvane::RimSizeAnswer CkorvaneDlg::AskRimSize(korvane::RimSizeVariant variant)
{
    QuestionAsked();
    std::function<void(RimSizeDialogBase&)> whileShown;
    if (testDriver_)
        whileShown = [this](RimSizeDialogBase& dialog) { testDriver_->AnswerRimSize(dialog); };
    return RunRimSizeDialog(this, variant, whileShown);
}

bool CkorvaneDlg::AskYesNo(const korvane::Notice& question)
{
    QuestionAsked();
    if (testDriver_)
        return testDriver_->TakeAnswer(TestAnswer::yesNo).value_or("no") == "yes";
    wxMessageDialog dialog(this, wxString::FromUTF8(question.text), wxString::FromUTF8(question.caption),
                           wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialog.SetYesNoLabels("Oui", "Non");
    return dialog.ShowModal() == wxID_YES;
}

void CkorvaneDlg::ShowNotice(const korvane::Notice& notice)
{
    QuestionAsked();
    std::function<void(wxDialog&)> whileShown;
    if (testDriver_)
        whileShown = [this, caption = notice.caption](wxDialog& dialog) { testDriver_->DismissNotice(dialog, caption); };
    RunNotice(this, notice, whileShown);
}
