// Every picture of the bundled catalogue: which folder it goes in, its file
// name and how it is drawn.
#pragma once

#include "tools/catalogue/raster.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::catalogue {

enum class Kind { rim, sticker, fuelFlap, antenna };

struct Item {
    Kind kind;
    std::string fileName;  // lower-case letters, digits, '-' and '_', then ".bmp"
    int width;
    int height;
    Design design;
};

const std::vector<Item>& Items();

// The folder below the site folder that holds a kind's pictures.
std::string FolderOf(Kind kind);

// The BMP file of an item, exactly as it is committed.
std::vector<uint8_t> RenderItem(const Item& item);

}  // namespace korvane::catalogue
