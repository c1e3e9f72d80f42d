/*
 * Finds the shared photos, decodes them and reads the true wheel positions that go with them.
 * SharedPhotoDir decides the folder for SharedPhoto and SharedPhotoFiles, and a missing folder or
 * photo comes back as an empty result, not as an error. LoadPhotoPixels decodes with FreeImage
 * directly, while LoadWorkingPicture goes through the program's loader. ReadPhotoManifest scales
 * its wheels with FitPhotoSize, so they belong to the fitted picture and not to the one
 * LoadPhotoPixels returns.
 */
#include "tests/support/photo_fixture.h"

#include "picture_io/photo_loader.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace korvane::fixtures {

std::string SharedPhotoDir()
{
    // The overloads taking an error code do not throw, so a folder that cannot be examined counts
    // as absent.
    std::error_code error;
    // Once the variable is set it decides alone: if it names no folder the result is empty and the
    // search below is not tried.
    if (const char* fromEnvironment = std::getenv("KORVANE_PHOTOS_DIR"))
        return std::filesystem::is_directory(fromEnvironment, error) ? fromEnvironment : std::string();
    // Each round looks beside `folder`, in its parent. From /a/b the candidates are
    // /a/shared/photos and then /shared/photos; the root has no relative path and ends the loop.
    for (std::filesystem::path folder = KORVANE_SOURCE_DIR; folder.has_relative_path(); folder = folder.parent_path()) {
        const std::filesystem::path photos = folder.parent_path() / "shared" / "photos";
        if (std::filesystem::is_directory(photos, error))
            return photos.string();
    }
    return {};
}

std::string SharedPhoto(const std::string& name)
{
    const std::string shared = SharedPhotoDir();
    std::error_code error;
    if (shared.empty() || !std::filesystem::exists(std::filesystem::path(shared) / name, error))
        return {};
    return (std::filesystem::path(shared) / name).string();
}

std::vector<std::string> SharedPhotoFiles()
{
    const std::string shared = SharedPhotoDir();
    std::vector<std::string> files;
    if (shared.empty())
        return files;
    for (const std::filesystem::path& folder : {std::filesystem::path(shared), std::filesystem::path(shared) / "dev"}) {
        std::error_code error;
        // If a folder cannot be opened the iterator equals the end, so a missing dev folder simply
        // adds nothing.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".jpg")
                files.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified; sorting gives the same sequence on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<PhotoPixels> LoadPhotoPixels(const std::string& path)
{
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN)
        return std::nullopt;
    FIBITMAP* decoded = FreeImage_Load(format, path.c_str(), 0);
    if (decoded == nullptr)
        return std::nullopt;
    FIBITMAP* colour = FreeImage_ConvertTo24Bits(decoded);
    // The conversion returns a separate bitmap, so the decoded one is released here, before the
    // null check, and neither outcome leaks it.
    FreeImage_Unload(decoded);
    if (colour == nullptr)
        return std::nullopt;
    PhotoPixels photo;
    photo.width = static_cast<int>(FreeImage_GetWidth(colour));
    photo.height = static_cast<int>(FreeImage_GetHeight(colour));
    // Only the colour bytes are copied: at width 5 that is 15 of the 16 bytes in a FreeImage row.
    const size_t rowBytes = static_cast<size_t>(photo.width) * 3;
    photo.pixels.resize(rowBytes * photo.height);
    // FreeImage keeps rows bottom first, blue-green-red, padded to 4 bytes.
    for (int y = 0; y < photo.height; ++y)
        std::memcpy(photo.pixels.data() + rowBytes * y, FreeImage_GetScanLine(colour, y), rowBytes);
    FreeImage_Unload(colour);
    return photo;
}

PhotoPixels LoadWorkingPicture(const std::string& path)
{
    LoadedPhoto loaded = LoadPhotoFile(path);
    // A refused photo gives width 0, height 0 and no pixels.
    if (loaded.refusal != PhotoRefusal::none)
        return {};
    return {loaded.width, loaded.height, std::move(loaded.pixels)};
}

namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    // An empty field between two tabs is kept, but nothing is added after a final tab. A row whose
    // last column is empty therefore comes out one field short.
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    return fields;
}

}  // namespace

std::vector<ManifestPhoto> ReadPhotoManifest(const std::string& folder)
{
    std::vector<ManifestPhoto> photos;
    std::ifstream manifest(folder + "/MANIFEST.tsv");
    std::string line;
    if (!std::getline(manifest, line))
        return photos;  // no file, or no header
    while (std::getline(manifest, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        // The second wheel reads up to f[12], so 13 fields are the least a row needs; shorter rows
        // are skipped. The notes in f[13] may be absent.
        if (f.size() < 13)
            continue;
        ManifestPhoto photo;
        photo.file = f[0];
        photo.width = std::stoi(f[1]);
        photo.height = std::stoi(f[2]);
        photo.notes = f.size() > 13 ? f[13] : std::string();
        const auto [fitWidth, fitHeight] = FitPhotoSize(photo.width, photo.height);
        const double scaleX = static_cast<double>(fitWidth) / photo.width;
        const double scaleY = static_cast<double>(fitHeight) / photo.height;
        // Each wheel takes four fields from its start column: x, y, tyre radius, rim radius. The
        // first uses 5 to 8, the second 9 to 12.
        for (int column : {5, 9}) {
            TrueWheel wheel;
            wheel.x = std::stod(f[column]) * scaleX;
            // The manifest counts y from the top, so it is scaled first and then flipped. With a
            // fitted height of 750 and scaleY 0.5, a y of 1000 becomes 750 - 500 = 250.
            wheel.y = fitHeight - std::stod(f[column + 1]) * scaleY;
            wheel.tyreRadius = std::stod(f[column + 2]) * scaleY;
            // Some manifests give no rim radius: 0 then.
            wheel.rimRadius = f[column + 3].empty() ? 0.0 : std::stod(f[column + 3]) * scaleY;
            photo.wheels.push_back(wheel);
        }
        photos.push_back(photo);
    }
    return photos;
}

}  // namespace korvane::fixtures
