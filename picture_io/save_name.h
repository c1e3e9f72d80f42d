// From the name a person confirmed to the file a save writes, and in which
// format: ".png", ".jpg" and ".jpeg" (any case) are kept and written in
// their format; any other name becomes a BMP by the extension rule.
#pragma once

#include <optional>
#include <string>

namespace korvane {

enum class PictureFormat { bmp, png, jpeg };

struct SaveName {
    std::string path;
    PictureFormat format = PictureFormat::bmp;
};

// Nothing when the name names no file: its file part (after the last "/")
// is empty, "." or "..".
std::optional<SaveName> SaveNameFor(const std::string& confirmedPath);

// The BMP extension rule, applied to the file part only: cut at its first
// "." and end in ".bmp" ("car.jpg.old" -> "car.bmp", "shots.2007/car" ->
// "shots.2007/car.bmp"); a name ending in ".bmp" at that "." is kept.
std::string BmpNameFor(const std::string& path);

// What the save question offers for a picture made from `photoPath`: beside
// the photo, its name up to the first "." followed by "-korvane.bmp", so
// that the photo itself is never offered and the BMP rule keeps the whole
// name ("/shots/car.2007.jpg" -> "/shots/car-korvane.bmp"). "korvane.bmp"
// there when the photo's name begins with ".", and alone with no photo.
std::string SuggestedSavePath(const std::string& photoPath);
// The same name in `folder` instead, when it is not empty: where the last
// picture was written, so that the pictures of several photos land together.
std::string SuggestedSavePath(const std::string& photoPath, const std::string& folder);

}  // namespace korvane
