// The real photos shared beside the project (never copied into it), loaded
// for the tests in the working layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane::fixtures {

// 24-bit blue-green-red, bottom row first, rows of exactly width * 3 bytes.
struct PhotoPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The folder of shared photos: $KORVANE_PHOTOS_DIR when set, else
// shared/photos beside the source tree, or beside the nearest folder above
// it that has one (a folder of work trees). Empty when there is none.
std::string SharedPhotoDir();

// The path of the shared photo `name`; empty when it is not there.
std::string SharedPhoto(const std::string& name);

// Every JPEG of the shared folder and of its dev folder, sorted; empty when
// the folder is absent.
std::vector<std::string> SharedPhotoFiles();

// Decodes any file FreeImage reads, as it is (no fitting); nothing when it
// cannot be read.
std::optional<PhotoPixels> LoadPhotoPixels(const std::string& path);

// The picture the program works on, through the program's own loader (its
// checks and its fit to 1000 pixels); empty when the loader refuses it.
PhotoPixels LoadWorkingPicture(const std::string& path);

// A wheel of the manifest, already in working coordinates of the fitted
// picture: y counted from the bottom row.
struct TrueWheel {
    double x = 0;
    double y = 0;
    double tyreRadius = 0;
    double rimRadius = 0;  // 0 where the manifest does not give it
};

struct ManifestPhoto {
    std::string file;
    int width = 0;   // the photo's own size
    int height = 0;
    std::vector<TrueWheel> wheels;  // left, right; scaled to the fitted size
    std::string notes;
};

// Rows of MANIFEST.tsv in folder; empty when it is missing.
std::vector<ManifestPhoto> ReadPhotoManifest(const std::string& folder);

}  // namespace korvane::fixtures
