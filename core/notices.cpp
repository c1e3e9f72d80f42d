/*
 * Turns a notice kind or a window word, with a language code, into the text to show. MakeNotice
 * and WordOf each search a constant table from the top and take the first row with the wanted key;
 * MakeNotice also joins the caller's detail into the sentence and asks OfferOf, which goes through
 * WordOf, for the notice's offer. Only languageEnglish gives English; other codes, languageNone
 * included, give French. A key without a row yields empty text, so a new enumerator needs its row
 * here. IsSaveRefusal keeps its own list, apart from the tables.
 */
#include "core/notices.h"

#include "core/edit_state.h"

namespace korvane {
namespace {

// One notice in one language, split where the detail goes. The pointers must not be null:
// MakeNotice builds a string from textBefore and reads the first character of textAfter, so a
// notice without a detail has "" there and not a missing value.
struct NoticeWords {
    const char* caption;
    // With an empty textAfter this is the whole message; otherwise it stops right where the detail
    // starts, and brings its own space or opening quote.
    const char* textBefore;
    const char* textAfter;  // after the detail, when there is one
};

// Both languages of one notice side by side. Each decides by its own textAfter whether the detail
// is shown, so the two must agree or the detail vanishes in one of them.
struct NoticeRow {
    // The search key. The order of the rows is free, but of two rows with the same kind the second
    // would never be reached.
    NoticeKind kind;
    NoticeWords french;
    NoticeWords english;
};

// French puts a non-breaking space before "?".
const NoticeRow noticeTable[] = {
    {NoticeKind::downloadFailed,
     {"Téléchargement impossible", "L'image « ", " » n'a pas pu être téléchargée depuis le site. Rien n'a été changé."},
     {"Download failed", "The picture \"", "\" could not be downloaded from the site. Nothing was changed."}},
    {NoticeKind::detectionFailed,
     {"Détection impossible", "Impossible de détecter les jantes : essayez avec une autre photo.", ""},
     {"Detection failed", "The wheels could not be found: try another photo.", ""}},
    {NoticeKind::checkTheWheels,
     {"Vérifiez les roues",
      "Les cercles ne sont peut-être pas sur les roues : faites-les glisser sur les roues avant de continuer.", ""},
     {"Check the wheels", "The circles may not be on the wheels: drag them onto the wheels before going on.", ""}},
    {NoticeKind::brakeDiscTooLarge,
     {"Attention", "Le diamètre des disques est trop grand pour la taille de vos jantes", ""},
     {"Warning", "The disc diameter is too large for the size of your rims.", ""}},
    {NoticeKind::openUnsupportedFormat,
     {"Ouverture impossible",
      "Ce format de fichier n'est pas pris en charge. Choisissez une photo AVIF, BMP, HEIC, JPEG, PNG, PPM ou WebP.", ""},
     {"Cannot open", "This file format is not supported. Choose an AVIF, BMP, HEIC, JPEG, PNG, PPM or WebP photo.", ""}},
    {NoticeKind::openNamedAsAnotherFormat,
     {"Ouverture impossible", "Ce fichier contient une photo au format ",
      ", mais son nom ne l'indique pas : renommez-le avec l'extension de ce format (.avif, .bmp, .heic, .jpg, .png, .ppm ou .webp), "
      "puis ouvrez-le."},
     {"Cannot open", "This file holds a photo in the ",
      " format, but its name does not say so: rename it with the ending of that format (.avif, .bmp, .heic, .jpg, .png, .ppm or .webp), "
      "then open it."}},
    {NoticeKind::openUnsupportedFormatInside,
     {"Ouverture impossible", "Ce fichier contient une image au format ",
      ", quel que soit son nom : ce format n'est pas pris en charge. Choisissez une photo AVIF, BMP, HEIC, JPEG, PNG, PPM ou WebP."},
     {"Cannot open", "This file holds a picture in the ",
      " format, whatever its name says: that format is not supported. Choose an AVIF, BMP, HEIC, JPEG, PNG, PPM or WebP photo."}},
    {NoticeKind::openUnreadable,
     {"Ouverture impossible", "Le fichier ne peut pas être lu : il est introuvable, incomplet ou endommagé.", ""},
     {"Cannot open", "The file cannot be read: it is missing, incomplete or damaged.", ""}},
    {NoticeKind::openNotAllowed,
     {"Ouverture impossible", "Le fichier ne peut pas être lu : vous n'avez pas le droit de le lire.", ""},
     {"Cannot open", "The file cannot be read: you may not read it.", ""}},
    {NoticeKind::openNotTwentyFourBits,
     {"Ouverture impossible",
      "Les couleurs de cette photo ne sont pas en 24 bits (noir et blanc, palette, 16, 32 ou 48 bits, CMJN). "
      "Enregistrez-la en couleurs 24 bits.",
      ""},
     {"Cannot open",
      "The colours of this photo are not 24-bit (black and white, palette, 16, 32 or 48 bits, CMYK). "
      "Save it in 24-bit colour.",
      ""}},
    {NoticeKind::openTooSmall,
     {"Ouverture impossible", "La photo est trop petite : il faut au moins 500 × 200 pixels.", ""},
     {"Cannot open", "The photo is too small: it must be at least 500 × 200 pixels.", ""}},
    {NoticeKind::openFitsTooSmall,
     {"Ouverture impossible",
      "La photo est trop allongée : ramenée à 1000 pixels sur son grand côté, elle ferait moins de 500 × 200 pixels. "
      "Recadrez-la.",
      ""},
     {"Cannot open",
      "The photo is too elongated: brought down to 1000 pixels on its longer side, it would be under 500 × 200 pixels. "
      "Crop it.",
      ""}},
    {NoticeKind::openTooLarge,
     {"Ouverture impossible", "La photo est trop grande : au plus ", " millions de pixels."},
     {"Cannot open", "The photo is too large: at most ", " million pixels."}},
    {NoticeKind::openFileTooLarge,
     {"Ouverture impossible", "Le fichier fait ", " Mo : une photo peut faire au plus 256 Mo."},
     {"Cannot open", "The file takes ", " MB: a photo may take at most 256 MB."}},
    {NoticeKind::nothingToSave,
     {"Sauvegarde impossible", "Il n'y a pas encore d'image à enregistrer : ouvrez d'abord une photo.", ""},
     {"Cannot save", "There is no picture to save yet: open a photo first.", ""}},
    {NoticeKind::saveFailed,
     {"Sauvegarde impossible", "L'image n'a pas pu être enregistrée dans « ", " »."},
     {"Cannot save", "The picture could not be saved as \"", "\"."}},
    {NoticeKind::saveNoFileName,
     {"Sauvegarde impossible", "« ", " » ne nomme aucun fichier : donnez un nom à l'image."},
     {"Cannot save", "\"", "\" names no file: give the picture a name."}},
    {NoticeKind::saveDiskFull,
     {"Sauvegarde impossible", "L'image n'a pas pu être enregistrée dans « ",
      " » : le disque est plein. Un fichier existant de ce nom n'a pas été modifié."},
     {"Cannot save", "The picture could not be saved as \"",
      "\": the disk is full. An existing file of that name was left as it was."}},
    {NoticeKind::saveNoFolder,
     {"Sauvegarde impossible", "L'image n'a pas pu être enregistrée dans « ", " » : ce dossier n'existe pas."},
     {"Cannot save", "The picture could not be saved as \"", "\": that folder does not exist."}},
    {NoticeKind::saveNotAllowed,
     {"Sauvegarde impossible", "L'image n'a pas pu être enregistrée dans « ",
      " » : vous n'avez pas le droit d'écrire dans ce dossier."},
     {"Cannot save", "The picture could not be saved as \"", "\": you may not write in that folder."}},
    {NoticeKind::saveIsFolder,
     {"Sauvegarde impossible", "L'image n'a pas pu être enregistrée dans « ", " » : c'est le nom d'un dossier."},
     {"Cannot save", "The picture could not be saved as \"", "\": that is the name of a folder."}},
    {NoticeKind::saveReadOnlyFile,
     {"Sauvegarde impossible", "L'image n'a pas pu être enregistrée dans « ", " » : ce fichier est en lecture seule."},
     {"Cannot save", "The picture could not be saved as \"", "\": that file is read-only."}},
    {NoticeKind::saveNameTooLong,
     {"Sauvegarde impossible", "L'image n'a pas pu être enregistrée dans « ",
      " » : ce nom est trop long pour le système. Choisissez un nom ou un dossier plus court."},
     {"Cannot save", "The picture could not be saved as \"",
      "\": that name is too long for the system. Choose a shorter name or folder."}},
    {NoticeKind::pictureSaved,
     {"Image enregistrée", "L'image a été enregistrée dans « ", " »."},
     {"Picture saved", "The picture was saved as \"", "\"."}},
    {NoticeKind::fileExists,
     {"Fichier existant", "Le fichier « ", " » existe déjà. Voulez-vous le remplacer\u00a0?"},
     {"File exists", "The file \"", "\" already exists. Do you want to replace it?"}},
    {NoticeKind::rimSizeQuestion,
     {"Taille des jantes", "Quelle est la dimension des jantes en pouces\u00a0?", ""},
     {"Wheels/Rims Size", "What is the wheels/rims size (in inches)?", ""}},
};

// A fixed word or short sentence in both languages, with no place for a detail. The initialisers
// go by position and both texts are plain strings, so a row with its languages swapped would still
// build.
struct WordRow {
    WindowWord word;
    const char* french;
    const char* english;
};

// A text that reads the same in both languages, such as saveChangesCaption, still fills both
// columns: one left out would be a null pointer, from which WordOf cannot build a string.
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
    {WindowWord::placeWheelsByHand, "Placer les roues à la main", "Place the wheels by hand"},
};

// The way on a notice offers besides its OK, if any.
std::string OfferOf(NoticeKind kind, int languageCode)
{
    // An empty string means no offer. detectionFailed is the one kind that has an offer, in
    // English "Place the wheels by hand".
    return kind == NoticeKind::detectionFailed ? WordOf(WindowWord::placeWheelsByHand, languageCode) : std::string();
}

}  // namespace

// True for the kinds that say a picture was not saved. pictureSaved reports success and fileExists
// asks a question, so both fall to the default.
bool IsSaveRefusal(NoticeKind kind)
{
    switch (kind) {
    // Counts as a refusal although no file was involved: there was no picture to write.
    case NoticeKind::nothingToSave:
    case NoticeKind::saveNoFileName:
    case NoticeKind::saveFailed:
    case NoticeKind::saveDiskFull:
    case NoticeKind::saveNoFolder:
    case NoticeKind::saveNotAllowed:
    case NoticeKind::saveIsFolder:
    case NoticeKind::saveReadOnlyFile:
    case NoticeKind::saveNameTooLong:
        return true;
    // A new kind of save failure must be added to the list above by hand; otherwise it silently
    // counts as no refusal here.
    default:
        return false;
    }
}

// The detail goes in as given; quotes and units belong to the table's words. openTooLarge in
// English with the detail "50" becomes "The photo is too large: at most 50 million pixels."
Notice MakeNotice(NoticeKind kind, int languageCode, const std::string& detail)
{
    for (const NoticeRow& row : noticeTable) {
        if (row.kind != kind)
            continue;
        const NoticeWords& words = languageCode == languageEnglish ? row.english : row.french;
        std::string text = words.textBefore;
        // Kinds without a second part drop whatever detail was passed. Kinds with one are joined
        // even when the detail is empty, which leaves a gap in the sentence, so the caller has to
        // supply it.
        if (*words.textAfter != '\0')
            text += detail + words.textAfter;
        return {kind, words.caption, text, OfferOf(kind, languageCode)};
    }
    // No row has this kind: the kind is kept, and caption, text and offer stay empty.
    return {kind, {}, {}, {}};
}

// WindowWord::yes gives "Yes" with languageEnglish, and "Oui" with languageFrench or languageNone.
std::string WordOf(WindowWord word, int languageCode)
{
    for (const WordRow& row : wordTable) {
        if (row.word == word)
            return languageCode == languageEnglish ? row.english : row.french;
    }
    // Reached only by a word that has no row in the table.
    return {};
}

}  // namespace korvane
