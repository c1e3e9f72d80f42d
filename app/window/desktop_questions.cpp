/*
 * Asks each question in a modal dialog and turns the result into a plain value, so a call returns
 * only once the person has answered. Cancelling a file chooser gives an empty optional. The
 * choosers share one remembered folder, which a successful open updates and the save chooser falls
 * back on. Saving may also put a yes/no question before it returns its path.
 */
#include "app/window/desktop_questions.h"

#include "app/window/chooser_folders.h"
#include "app/window/long_words.h"
#include "app/window/notice_dialogs.h"
#include "app/window/rim_size_dialog.h"
#include "app/window/save_changes_dialog.h"
#include "app/window/save_types.h"
#include "app/window/screen_fitted_label.h"
#include "app/window/tall_text.h"
#include "core/notices.h"

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Pairs of a description and its patterns, split by bars; the first pair is the one a chooser
// starts with. Each extension is listed in both cases because matching can be case-sensitive.
std::string PhotoWildcard(int languageCode)
{
    return "Photos (AVIF, BMP, HEIC, JPEG, PNG, PPM, WebP)|*.avif;*.AVIF;*.bmp;*.BMP;*.heic;*.HEIC;*.heif;*.HEIF;"
           "*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG;*.ppm;*.PPM;*.webp;*.WEBP"
           "|AVIF (*.avif)|*.avif;*.AVIF"
           "|BMP (*.bmp)|*.bmp;*.BMP"
           "|HEIC (*.heic, *.heif)|*.heic;*.HEIC;*.heif;*.HEIF"
           "|JPEG (*.jpg, *.jpeg)|*.jpg;*.JPG;*.jpeg;*.JPEG"
           "|PNG (*.png)|*.png;*.PNG"
           "|PPM (*.ppm)|*.ppm;*.PPM"
           "|WebP (*.webp)|*.webp;*.WEBP|" +
           korvane::WordOf(korvane::WindowWord::allFiles, languageCode) + "|*";
}

// One object for the whole run, shared by every DesktopQuestions. It is built at the first call,
// when the folder is looked up, and starts in the home folder if there is no pictures folder.
ChooserFolders& Folders()
{
    static ChooserFolders folders = [] {
        const wxString pictures = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures);
        return ChooserFolders(wxDirExists(pictures) ? pictures : wxGetHomeDir());
    }();
    return folders;
}

// The folder of the file chosen: a path typed in the chooser's name box
// may name another folder than the one it shows.
wxString FolderOfChoice(const wxFileDialog& chooser)
{
    return wxFileName(chooser.GetPath()).GetPath();
}

std::optional<std::string> AskPath(wxFileDialog& chooser)
{
    if (chooser.ShowModal() != wxID_OK)
        return std::nullopt;
    // The path is in the file system's encoding, not necessarily UTF-8; AskSavePath decodes its
    // suggestion with the matching converter.
    return std::string(chooser.GetPath().fn_str());
}

}  // namespace

std::optional<std::string> DesktopQuestions::AskOpenPath(wxWindow& parent, int languageCode)
{
    wxFileDialog chooser(&parent, wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::openTitle, languageCode)),
                         Folders().OpenFolder(), wxEmptyString, wxString::FromUTF8(PhotoWildcard(languageCode)),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // The folder is recorded only after a choice, so a cancelled chooser leaves the next one where
    // it was.
    std::optional<std::string> path = AskPath(chooser);
    if (path)
        Folders().Opened(FolderOfChoice(chooser));
    return path;
}

std::optional<std::string> DesktopQuestions::AskSavePath(wxWindow& parent, int languageCode,
                                                       const std::string& suggestedPath)
{
    // A name alone, with no photo open: the chooser starts where it would.
    const wxFileName suggested(wxString(suggestedPath.c_str(), *wxConvFileName));
    wxString suggestedFolder = suggested.GetPath();
    // An emptied folder makes SaveFolder answer with the folder last opened, while the suggested
    // file name is kept. A photo opened from a read-only disc is thus offered under its suggested
    // name in that last folder, and the person can still browse elsewhere.
    if (!suggestedFolder.empty() && !wxFileName::IsDirWritable(suggestedFolder))
        suggestedFolder.clear();
    wxFileDialog chooser(&parent, wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::saveTitle, languageCode)),
                         Folders().SaveFolder(suggestedFolder), suggested.GetFullName(),
                         wxString::FromUTF8(SaveTypeFilters(korvane::WordOf(korvane::WindowWord::allFiles, languageCode))),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const std::optional<std::string> path = AskPath(chooser);
    if (!path)
        return std::nullopt;
    // The chooser's own overwrite prompt concerns the path it was given. The callback lets
    // SavePathOfChoice ask about a file it names itself, with the same parent and language.
    return SavePathOfChoice(*path, chooser.GetFilterIndex(), [&](const std::string& file) {
        return AskYesNo(parent, korvane::MakeNotice(korvane::NoticeKind::fileExists, languageCode, file), languageCode);
    });
}

korvane::RimSizeAnswer DesktopQuestions::AskRimSize(wxWindow& parent, korvane::RimSizeVariant variant,
                                                    std::optional<int> currentIndex)
{
    return RunRimSizeDialog(&parent, variant, currentIndex, nullptr);
}

// The order matters: cutting long words adds lines, so the limit on lines is applied to the text
// after that.
wxString QuestionText(wxWindow& parent, const korvane::Notice& question)
{
    // The question names a file, whose name may be longer than a line.
    const int lineWidth = parent.ConvertDialogToPixels(wxSize(dialogTextWidthUnits, 0)).GetWidth();
    // Measured with the parent's font, so the cuts fit the dialog only as far as the two fonts
    // agree.
    const wxString text = WithLongWordsCut(wxString::FromUTF8(question.text), lineWidth, [&parent](const wxString& part) {
        return parent.GetTextExtent(part).GetWidth();
    });
    // At most half the screen of text, so that the buttons stay on it.
    const int screenHeight = wxDisplay(&parent).GetClientArea().GetHeight();
    // A client area 1080 high with characters 18 high allows 1080 / 2 / 18 = 30 lines. The inner
    // minimum avoids dividing by zero, and the outer one keeps at least one line.
    return WithMiddleLinesCut(text, static_cast<size_t>(std::max(1, screenHeight / 2 / std::max(1, parent.GetCharHeight()))));
}

bool DesktopQuestions::AskYesNo(wxWindow& parent, const korvane::Notice& question, int languageCode)
{
    // No is the default button, so pressing Enter without reading does not agree to anything.
    wxMessageDialog dialog(&parent, QuestionText(parent, question), wxString::FromUTF8(question.caption),
                           wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialog.SetYesNoLabels(wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::yes, languageCode)),
                          wxString::FromUTF8(korvane::WordOf(korvane::WindowWord::no, languageCode)));
    // Any result other than Yes counts as no.
    return dialog.ShowModal() == wxID_YES;
}

SaveChangesAnswer DesktopQuestions::AskSaveChanges(wxWindow& parent, int languageCode)
{
    return RunSaveChangesDialog(&parent, languageCode, nullptr);
}

bool DesktopQuestions::ShowNotice(wxWindow& parent, const korvane::Notice& notice)
{
    return RunNotice(&parent, notice, nullptr);
}
