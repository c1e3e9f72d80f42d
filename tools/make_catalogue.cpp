// Draws the bundled catalogue into a site folder:
//   korvane-catalogue SITE_FOLDER
// The pictures are committed; run this again after changing a drawing.
#include "tools/catalogue/catalogue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SITE_FOLDER\n", argv[0]);
        return 2;
    }
    using namespace korvane::catalogue;
    const std::filesystem::path site = argv[1];
    for (const Item& item : Items()) {
        const auto folder = site / FolderOf(item.kind);
        std::filesystem::create_directories(folder);
        const auto bytes = RenderItem(item);
        std::ofstream out(folder / item.fileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "could not write %s\n", (folder / item.fileName).c_str());
            return 1;
        }
    }
    return 0;
}
