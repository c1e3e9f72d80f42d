/*
 * Works purely on the text of paths and does not touch the disk. FilePartStart marks where the
 * folder ends, and the rules look for dots only beyond it, so dots in folder names have no effect.
 * SaveNameFor turns a confirmed path into a target and its format, falling back on BmpNameFor,
 * while the SuggestedSavePath functions build the name to offer.
 */
#include "picture_io/save_name.h"

#include "core/ascii_case.h"

namespace korvane {
namespace {

size_t FilePartStart(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::optional<SaveName> SaveNameFor(const std::string& confirmedPath)
{
    const std::string filePart = confirmedPath.substr(FilePartStart(confirmedPath));
    if (filePart.empty() || filePart == "." || filePart == "..")
        return std::nullopt;
    if (EndsWithAnyCase(filePart, ".png"))
        return SaveName{confirmedPath, PictureFormat::png};
    if (EndsWithAnyCase(filePart, ".jpg") || EndsWithAnyCase(filePart, ".jpeg"))
        return SaveName{confirmedPath, PictureFormat::jpeg};
    return SaveName{BmpNameFor(confirmedPath), PictureFormat::bmp};
}

std::string BmpNameFor(const std::string& path)
{
    const size_t dot = path.find('.', FilePartStart(path));
    if (dot == std::string::npos)
        return path + ".bmp";
    // The match is exact and runs to the end of the name: "car.png.bmp" and "car.BMP" both become
    // "car.bmp".
    if (path.compare(dot, std::string::npos, ".bmp") == 0)
        return path;
    return path.substr(0, dot) + ".bmp";
}

std::string SuggestedSavePath(const std::string& photoPath)
{
    const size_t fileStart = FilePartStart(photoPath);
    // With no dot, find gives npos and the count exceeds what is left, so substr takes the rest of
    // the name.
    const std::string stem = photoPath.substr(fileStart, photoPath.find('.', fileStart) - fileStart);
    return photoPath.substr(0, fileStart) + (stem.empty() ? "korvane.bmp" : stem + "-korvane.bmp");
}

std::string SuggestedSavePath(const std::string& photoPath, const std::string& folder)
{
    const std::string besideThePhoto = SuggestedSavePath(photoPath);
    if (folder.empty())
        return besideThePhoto;
    const std::string fileName = besideThePhoto.substr(FilePartStart(besideThePhoto));
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

}  // namespace korvane
