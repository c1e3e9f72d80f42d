// The four catalogue files of a run, in a private folder, as the product
// names them.
#pragma once

#include "app/private_folder.h"
#include "app/catalogue.h"

namespace korvane::test {

inline CatalogueFiles CatalogueFilesIn(const PrivateFolder& folder)
{
    return {folder.FileNamed("fichier.bmp"), folder.FileNamed("sticker.bmp"), folder.FileNamed("trappe.bmp"),
            folder.FileNamed("antenne.bmp")};
}

}  // namespace korvane::test
