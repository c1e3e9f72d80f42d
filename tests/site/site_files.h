// Reading the bundled site for the tests: where it is, its pages, and the
// links and sources written in them.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace korvane::test {

inline std::filesystem::path SiteFolder() { return std::filesystem::path(KORVANE_SOURCE_DIR) / "site"; }
inline std::filesystem::path PagesFolder() { return SiteFolder() / "MiniSiteZBQ2"; }

inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every page of the site (".php" and ".htm" files), by file name, sorted.
inline std::vector<std::string> AllPageNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PagesFolder())) {
        const auto extension = entry.path().extension();
        if (extension == ".php" || extension == ".htm")
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The values of every attribute called `attribute` ("href", "src", ...).
inline std::vector<std::string> AttributeValues(const std::string& html, const std::string& attribute)
{
    std::vector<std::string> values;
    const std::regex pattern("\\s" + attribute + "\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1].str());
    return values;
}

inline bool IsEnglishPageName(const std::string& name) { return name.find("_en.") != std::string::npos; }

}  // namespace korvane::test
