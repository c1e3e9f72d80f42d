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

}  // namespace korvane
