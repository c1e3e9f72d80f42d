#include "app/catalogue.h"

#include "core/edit_state.h"

#include <filesystem>

namespace korvane {
namespace {

struct KindRule {
    CatalogueKind kind;
    const char* prefix;
    const char* folder;
};

constexpr KindRule kindRules[] = {
    {CatalogueKind::sticker, "stick_", "MiniSiteZBQ/images/stickers/"},
    {CatalogueKind::flap, "trape_", "MiniSiteZBQ/images/trappe/"},
    {CatalogueKind::antenna, "anten_", "MiniSiteZBQ/images/antenne/"},
};
constexpr const char* rimsFolder = "MiniSiteZBQ/images/";
constexpr size_t prefixLength = 6;

const char* FolderOf(CatalogueKind kind)
{
    for (const KindRule& rule : kindRules) {
        if (rule.kind == kind)
            return rule.folder;
    }
    return rimsFolder;
}

bool IsSafeFileNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '+' || c == '-';
}

}  // namespace

CatalogueItem CatalogueItemFor(const std::string& command, const std::string& siteRoot)
{
    CatalogueItem item;
    item.name = command;
    for (const KindRule& rule : kindRules) {
        if (command.compare(0, prefixLength, rule.prefix) == 0 && command.size() >= prefixLength) {
            item.kind = rule.kind;
            item.name = command.substr(prefixLength);
            break;
        }
    }
    item.address = siteRoot + FolderOf(item.kind) + item.name;
    item.address.pop_back();  // the folder always ends with "/", so never empty
    return item;
}

std::string FileNameOf(const CatalogueItem& item)
{
    return item.name.empty() ? item.name : item.name.substr(0, item.name.size() - 1);
}

bool IsSafeCatalogueAddress(const CatalogueItem& item, const std::string& siteRoot)
{
    const std::string folder = siteRoot + FolderOf(item.kind);
    // An item of one character names the folder itself; the site answers it.
    if (item.address == folder.substr(0, folder.size() - 1))
        return true;
    if (item.address.size() < folder.size() || item.address.compare(0, folder.size(), folder) != 0)
        return false;
    const std::string fileName = item.address.substr(folder.size());
    if (fileName.empty() || fileName.find("..") != std::string::npos)
        return false;
    for (char c : fileName) {
        if (!IsSafeFileNameCharacter(c))
            return false;
    }
    return true;
}

int LayerOf(CatalogueKind kind)
{
    switch (kind) {
    case CatalogueKind::sticker: return layerSticker;
    case CatalogueKind::flap: return layerFlap;
    case CatalogueKind::antenna: return layerAntenna;
    case CatalogueKind::rims: break;
    }
    return layerRims;
}

std::string DownloadFileFor(const std::string& layerFile)
{
    const std::filesystem::path file(layerFile);
    return (file.parent_path() / "download" / file.filename()).string();
}

}  // namespace korvane
