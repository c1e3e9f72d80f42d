// The notices in both languages: English users read English, French stays
// as it was written, and every kind has words in both.
#include "core/notices.h"

#include "core/edit_state.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Notices, CaptionsInBothLanguages)
{
    struct Case {
        NoticeKind kind;
        const char* french;
        const char* english;
    };
    // A caption names the action that failed and not the cause: both open failures share one, and
    // so do both save failures. The kinds are therefore not told apart by their captions.
    const Case cases[] = {
        {NoticeKind::openUnreadable, "Ouverture impossible", "Cannot open"},
        {NoticeKind::openTooSmall, "Ouverture impossible", "Cannot open"},
        {NoticeKind::nothingToSave, "Sauvegarde impossible", "Cannot save"},
        {NoticeKind::saveDiskFull, "Sauvegarde impossible", "Cannot save"},
        {NoticeKind::fileExists, "Fichier existant", "File exists"},
        {NoticeKind::downloadFailed, "Téléchargement impossible", "Download failed"},
        {NoticeKind::brakeDiscTooLarge, "Attention", "Warning"},
        {NoticeKind::detectionFailed, "Détection impossible", "Detection failed"},
        {NoticeKind::rimSizeQuestion, "Taille des jantes", "Wheels/Rims Size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(MakeNotice(c.kind, languageFrench).caption, c.french);
        EXPECT_EQ(MakeNotice(c.kind, languageEnglish).caption, c.english);
        // No language chosen yet is French, as the pages start.
        EXPECT_EQ(MakeNotice(c.kind, languageNone).caption, c.french);
    }
}

TEST(Notices, EveryKindHasWordsInBothLanguagesThatDiffer)
{
    // Walks the enumeration by value and relies on rimSizeQuestion having the highest one. A kind
    // added after it is not visited until this bound is moved.
    for (int kind = 0; kind <= static_cast<int>(NoticeKind::rimSizeQuestion); ++kind) {
        SCOPED_TRACE(kind);
        const Notice french = MakeNotice(static_cast<NoticeKind>(kind), languageFrench, "x.bmp");
        const Notice english = MakeNotice(static_cast<NoticeKind>(kind), languageEnglish, "x.bmp");
        EXPECT_FALSE(french.caption.empty());
        EXPECT_FALSE(english.text.empty());
        // Only the texts must differ between the languages; this test does not compare the
        // captions with each other.
        EXPECT_NE(french.text, english.text);
    }
}

TEST(Notices, TextsWithTheirDetailAndTheMendedTypography)
{
    struct Case {
        NoticeKind kind;
        int languageCode;
        const char* text;
    };
    const Case cases[] = {
        {NoticeKind::detectionFailed, languageFrench, "Impossible de détecter les jantes : essayez avec une autre photo."},
        {NoticeKind::rimSizeQuestion, languageFrench, "Quelle est la dimension des jantes en pouces\u00a0?"},
        {NoticeKind::rimSizeQuestion, languageEnglish, "What is the wheels/rims size (in inches)?"},
        {NoticeKind::fileExists, languageFrench, "Le fichier « x.bmp » existe déjà. Voulez-vous le remplacer\u00a0?"},
        {NoticeKind::fileExists, languageEnglish, "The file \"x.bmp\" already exists. Do you want to replace it?"},
        {NoticeKind::brakeDiscTooLarge, languageFrench,
         "Le diamètre des disques est trop grand pour la taille de vos jantes"},
        {NoticeKind::downloadFailed, languageEnglish,
         "The picture \"x.bmp\" could not be downloaded from the site. Nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every kind is handed the same detail, though only the fileExists and downloadFailed rows
        // expect it in their words. The other rows thus also check that a detail with no place in
        // the text leaves no trace there.
        EXPECT_EQ(MakeNotice(c.kind, c.languageCode, "x.bmp").text, c.text);
    }
}

}  // namespace
}  // namespace korvane
