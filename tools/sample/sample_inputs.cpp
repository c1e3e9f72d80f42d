// Writes what the sample render needs into a folder: a synthetic car photo
// (car.bmp) and a site folder with one rim, sticker, fuel flap and antenna.
//
//   korvane-sample-inputs FOLDER
#include "tests/support/bmp_bytes.h"
#include "tests/support/sample_catalogue.h"
#include "tests/support/synthetic_car.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using korvane::test::RgbPicture;

namespace {

// The working layout (bottom row first) turned into a picture as a viewer
// shows it.
RgbPicture AsViewerPicture(const korvane::fixtures::SyntheticPicture& car)
{
    RgbPicture picture(car.width, car.height);
    for (int y = 0; y < car.height; ++y)
        for (int x = 0; x < car.width; ++x) {
            const uint8_t* p = car.pixels.data() + (static_cast<size_t>(y) * car.width + x) * 3;
            picture.at(x, car.height - 1 - y) = {p[2], p[1], p[0]};
        }
    return picture;
}

bool Write(const fs::path& path, const RgbPicture& picture)
{
    fs::create_directories(path.parent_path());
    return korvane::test::WriteFileBytes(path.string(), korvane::test::EncodeTrueColourBmp(picture));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path images = folder / "site" / "MiniSiteZBQ" / "images";
    korvane::fixtures::SyntheticCarOptions options;
    options.bodyColour = {150, 70, 30};  // blue
    const bool ok = Write(folder / "car.bmp", AsViewerPicture(korvane::fixtures::MakeSyntheticCar(options))) &&
                    Write(images / "jante.bmp", korvane::fixtures::SampleRim(256)) &&
                    Write(images / "stickers" / "bandes.bmp", korvane::fixtures::SampleSticker()) &&
                    Write(images / "trappe" / "bouchon.bmp", korvane::fixtures::SampleFlap()) &&
                    Write(images / "antenne" / "fouet.bmp", korvane::fixtures::SampleAntenna());
    if (!ok)
        std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
