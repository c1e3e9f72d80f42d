// The catalogue rule: any text that is no command names an item of the
// maker's site, whose picture is downloaded into the layer's file.
#pragma once

#include <string>

namespace korvane {

// Where the catalogue downloads of this run are kept.
struct CatalogueFiles {
    std::string rim;      // fichier.bmp
    std::string sticker;  // sticker.bmp
    std::string flap;     // trappe.bmp
    std::string antenna;  // antenne.bmp
};

enum class CatalogueKind { sticker, flap, antenna, rims };

struct CatalogueItem {
    CatalogueKind kind = CatalogueKind::rims;
    std::string name;     // the command without its prefix
    std::string address;  // siteRoot + folder + name, its last character dropped
};

// Kind by the first six characters, item name and download address.
CatalogueItem CatalogueItemFor(const std::string& command, const std::string& siteRoot);

// The file the item names on the site, as a person should read it: the name
// without the link's last character, which is never part of the address.
std::string FileNameOf(const CatalogueItem& item);

// The part of the address after the kind's folder must name a file inside
// that folder: letters, digits and "._+-", no "..". Anything else could make
// a page fetch something outside the catalogue.
bool IsSafeCatalogueAddress(const CatalogueItem& item, const std::string& siteRoot);

// Where a picture for `layerFile` is downloaded first: a folder beside it,
// under the same name, so that renaming it over the layer's file is one step.
std::string DownloadFileFor(const std::string& layerFile);

// The layer code the kind switches on.
int LayerOf(CatalogueKind kind);

}  // namespace korvane
