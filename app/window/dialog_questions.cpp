// The main dialog's questions to the person, handed to its Questions: file
// choosers, the rim size, yes or no, and the notices.
#include "app/window/korvane_dlg.h"

std::optional<std::string> CkorvaneDlg::AskOpenPath()
{
    QuestionAsked();
    return questions_.AskOpenPath(*this, LanguageCode());
}

std::optional<std::string> CkorvaneDlg::AskSavePath(const std::string& suggestedPath)
{
    QuestionAsked();
    return questions_.AskSavePath(*this, LanguageCode(), suggestedPath);
}

korvane::RimSizeAnswer CkorvaneDlg::AskRimSize(korvane::RimSizeVariant variant, std::optional<int> currentIndex)
{
    QuestionAsked();
    return questions_.AskRimSize(*this, variant, currentIndex);
}

bool CkorvaneDlg::AskYesNo(const korvane::Notice& question)
{
    QuestionAsked();
    return questions_.AskYesNo(*this, question, LanguageCode());
}

bool CkorvaneDlg::ShowNotice(const korvane::Notice& notice)
{
    QuestionAsked();
    return questions_.ShowNotice(*this, notice);
}

void CkorvaneDlg::ShowConfirmation(const korvane::Notice& notice)
{
    QuestionAsked();
    questions_.ShowNotice(*this, notice);
}
