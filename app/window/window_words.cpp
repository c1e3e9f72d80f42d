/*
 * Looks up a window text by scanning a constant table for the word's row, then picking that row's
 * column by language code.
 */
#include "app/window/window_words.h"

#include "core/edit_state.h"

namespace {

struct WordRow {
    WindowWord word;
    const char* french;
    const char* english;
};

const WordRow wordTable[] = {
    {WindowWord::openTitle, "Ouvrir une photo", "Open a photo"},
    {WindowWord::saveTitle, "Enregistrer l'image", "Save the picture"},
    {WindowWord::yes, "Oui", "Yes"},
    {WindowWord::no, "Non", "No"},
    {WindowWord::saveChangesCaption, "korvane", "korvane"},
    {WindowWord::saveChangesText, "Enregistrer les modifications\u00a0?", "Save changes?"},
    {WindowWord::save, "Enregistrer", "Save"},
    {WindowWord::discard, "Ne pas enregistrer", "Discard"},
    {WindowWord::cancel, "Annuler", "Cancel"},
    {WindowWord::downloading, "Téléchargement…", "Downloading…"},
    {WindowWord::before, "Avant", "Before"},
    {WindowWord::allFiles, "Tous les fichiers", "All files"},
    {WindowWord::paneFailed, "Une partie de la fenêtre n'a pas pu être créée : korvane ne peut pas démarrer.",
     "Part of the window could not be made: korvane cannot start."},
};

}  // namespace

std::string WordOf(WindowWord word, int languageCode)
{
    for (const WordRow& row : wordTable) {
        if (row.word == word)
            return languageCode == korvane::languageEnglish ? row.english : row.french;
    }
    // Reached only when no row matches.
    return {};
}
