// The window's own words in both languages: chooser titles, button labels,
// the download wait and the before/after mark. French unless the language
// code is English, as for the notices.
#pragma once

#include <string>

enum class WindowWord {
    openTitle,
    saveTitle,
    yes,
    no,
    saveChangesCaption,
    saveChangesText,
    save,
    discard,
    cancel,
    downloading,
    before,
    allFiles,
    paneFailed,
};

std::string WordOf(WindowWord word, int languageCode);
