// The person's own answers: the toolkit's file choosers and the window's
// dialogs, shown modally over the main dialog.
#pragma once

#include "app/window/questions.h"

#include <wx/string.h>

class DesktopQuestions : public Questions {
public:
    std::optional<std::string> AskOpenPath(wxWindow& parent, int languageCode) override;
    std::optional<std::string> AskSavePath(wxWindow& parent, int languageCode,
                                           const std::string& suggestedPath) override;
    korvane::RimSizeAnswer AskRimSize(wxWindow& parent, korvane::RimSizeVariant variant,
                                      std::optional<int> currentIndex) override;
    bool AskYesNo(wxWindow& parent, const korvane::Notice& question, int languageCode) override;
    SaveChangesAnswer AskSaveChanges(wxWindow& parent, int languageCode) override;
    bool ShowNotice(wxWindow& parent, const korvane::Notice& notice) override;
};

// The yes/no question's text as its dialog shows it: a file name longer than
// the dialog's line is cut into lines, and at most half the screen of lines
// is kept, the middle ones giving way to "…".
wxString QuestionText(wxWindow& parent, const korvane::Notice& question);
