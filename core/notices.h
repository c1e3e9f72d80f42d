// Every text of korvane's own in one table, French and English: the
// notices and yes/no questions, whose kind the logic names and whoever shows
// them may tell apart without reading text, and the window's own words.
#pragma once

#include <string>

namespace korvane {

enum class NoticeKind {
    downloadFailed,       // detail: the catalogue item
    detectionFailed,
    checkTheWheels,       // circles placed, but they may not be on the wheels
    brakeDiscTooLarge,
    openUnsupportedFormat,
    openNamedAsAnotherFormat,     // detail: the format the file holds
    openUnsupportedFormatInside,  // detail: the format the file holds
    openUnreadable,
    openNotAllowed,
    openNotTwentyFourBits,
    openTooSmall,
    openFitsTooSmall,
    openTooLarge,         // detail: the pixel limit in millions
    openFileTooLarge,     // detail: the file's size in MB
    nothingToSave,
    saveNoFileName,       // detail: the name as confirmed
    saveFailed,           // detail: the file name (a reason the system did not say)
    saveDiskFull,         // detail: the file name
    saveNoFolder,         // detail: the file name
    saveNotAllowed,       // detail: the file name
    saveIsFolder,         // detail: the file name
    saveReadOnlyFile,     // detail: the file name
    saveNameTooLong,      // detail: the file name
    pictureSaved,         // detail: the file name
    fileExists,           // a question; detail: the file name
    rimSizeQuestion,      // the words of the rim-size question
};

// The window's own words: chooser titles, button labels, the download
// wait, the before/after mark and the offers notices make.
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
    placeWheelsByHand,
};

struct Notice {
    NoticeKind kind = NoticeKind::detectionFailed;
    std::string caption;
    std::string text;
    // The words of a second button, when the notice offers a way on.
    std::string offer;
};

// True for the notices of a save that wrote nothing.
bool IsSaveRefusal(NoticeKind kind);

// The notice of `kind` in the language of `languageCode` (French unless it
// is English), with `detail` put in its place in the text.
Notice MakeNotice(NoticeKind kind, int languageCode, const std::string& detail = {});

// `word` in the language of `languageCode` (French unless it is English).
std::string WordOf(WindowWord word, int languageCode);

}  // namespace korvane
