/*
 * Builds the filter list of a save chooser and turns the typed path and the picked filter into the
 * path to write. Both use one table, so a filter's index is also the index of its ending.
 */
#include "app/window/save_types.h"

#include "core/ascii_case.h"

#include <filesystem>

namespace {

struct SaveType {
    const char* filter;
    const char* ending;
};

const SaveType saveTypes[] = {
    {"BMP (*.bmp)|*.bmp;*.BMP", ".bmp"},
    {"PNG (*.png)|*.png;*.PNG", ".png"},
    {"JPEG (*.jpg, *.jpeg)|*.jpg;*.JPG;*.jpeg;*.JPEG", ".jpg"},
};

bool EndsWithType(const std::string& path)
{
    for (const std::string_view ending : {".bmp", ".png", ".jpg", ".jpeg"}) {
        // A path that is only an ending, such as ".bmp", does not count as having a type.
        if (path.size() > ending.size() && korvane::EndsWithAnyCase(path, ending))
            return true;
    }
    return false;
}

}  // namespace

std::string SaveTypeFilters(const std::string& allFiles)
{
    std::string filters;
    for (const SaveType& type : saveTypes)
        filters += std::string(type.filter) + "|";
    return filters + allFiles + "|*";
}

std::string WithChosenType(const std::string& path, int filterIndex)
{
    constexpr int typeCount = static_cast<int>(sizeof saveTypes / sizeof saveTypes[0]);
    // With filter 1, "photo" becomes "photo.png", while "photo.jpeg" stays as typed. Index 3, the
    // all-files entry, adds nothing.
    if (filterIndex < 0 || filterIndex >= typeCount || EndsWithType(path))
        return path;
    return path + saveTypes[filterIndex].ending;
}

std::optional<std::string> SavePathOfChoice(const std::string& typed, int filterIndex,
                                            const std::function<bool(const std::string&)>& mayReplace)
{
    const std::string chosen = WithChosenType(typed, filterIndex);
    std::error_code error;
    // Only a path changed here is asked about. An existence check that fails counts as no file, so
    // the path is returned without a question.
    if (chosen != typed && std::filesystem::exists(chosen, error) && !mayReplace(chosen))
        return std::nullopt;
    return chosen;
}
