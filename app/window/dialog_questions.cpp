// The main dialog's questions to the person, handed to its Questions: file
// choosers, the rim size, yes or no, and the notices.
#include "app/window/korvane_dlg.h"

std::optional<std::string> CkorvaneDlg::AskOpenPath()
{
    QuestionAsked();
    return questions_.AskOpenPath(*this, LanguageCode());
}

std::optional<std::string> CkorvaneDlg::AskSavePath()
{
    QuestionAsked();
    std::optional<std::string> path = questions_.AskSavePath(*this, LanguageCode());
    if (path)
        unsavedWork_.SaveStarted();
    return path;
}

korvane::RimSizeAnswer CkorvaneDlg::AskRimSize(korvane::RimSizeVariant variant, std::optional<int> currentIndex)
{
    QuestionAsked();
    return questions_.AskRimSize(*this, variant, currentIndex);
}

bool CkorvaneDlg::AskYesNo(const korvane::Notice& question)
{
    QuestionAsked();
    const bool yes = questions_.AskYesNo(*this, question, LanguageCode());
    if (question.kind == korvane::NoticeKind::fileExists && !yes)
        unsavedWork_.SaveRefused();
    return yes;
}

bool CkorvaneDlg::ShowNotice(const korvane::Notice& notice)
{
    QuestionAsked();
    if (korvane::IsSaveRefusal(notice.kind))
        unsavedWork_.SaveRefused();
    return questions_.ShowNotice(*this, notice);
}

void CkorvaneDlg::ShowConfirmation(const korvane::Notice& notice)
{
    QuestionAsked();
    questions_.ShowNotice(*this, notice);
}
