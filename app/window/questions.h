// What the main dialog asks the person, behind one interface: the product
// shows the real choosers and dialogs, a test executable answers from its
// script. The dialog never knows which one it has.
#pragma once

#include "core/desktop.h"
#include "core/notices.h"

#include <optional>
#include <string>

class wxWindow;

// The answer to "save changes?" when the person quits with unsaved work.
enum class SaveChangesAnswer { save, discard, cancel };

class Questions {
public:
    virtual ~Questions() = default;

    // A full path, or nothing when the person cancelled. The choosers speak
    // the language of `languageCode`.
    virtual std::optional<std::string> AskOpenPath(wxWindow& parent, int languageCode) = 0;
    virtual std::optional<std::string> AskSavePath(wxWindow& parent, int languageCode,
                                                   const std::string& suggestedPath) = 0;

    // `currentIndex` is the entry the list opens on, when there is one.
    virtual korvane::RimSizeAnswer AskRimSize(wxWindow& parent, korvane::RimSizeVariant variant,
                                              std::optional<int> currentIndex) = 0;
    virtual bool AskYesNo(wxWindow& parent, const korvane::Notice& question, int languageCode) = 0;
    virtual SaveChangesAnswer AskSaveChanges(wxWindow& parent, int languageCode) = 0;
    // True only when the person took the notice's offer.
    virtual bool ShowNotice(wxWindow& parent, const korvane::Notice& notice) = 0;
};
