#include "app/window/site_setup.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string WithFinalSlash(std::string address)
{
    if (!address.empty() && address.back() != '/')
        address += '/';
    return address;
}

std::string GivenSiteRoot(const std::vector<std::string>& arguments)
{
    for (size_t k = 0; k + 1 < arguments.size(); ++k) {
        if (arguments[k] == "--site-root")
            return arguments[k + 1];
    }
    const char* fromEnvironment = std::getenv("KORVANE_SITE_ROOT");
    return fromEnvironment ? fromEnvironment : "";
}

// The installed site next to the program, or the one in the source tree
// for a program run from its build folder.
std::string BundledSiteFolder(const std::string& executablePath)
{
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::path(executablePath).parent_path();
    const fs::path candidates[] = {
        programFolder / ".." / "share" / "korvane" / "site",
        fs::path(KORVANE_SOURCE_DIR) / "site",
    };
    for (const fs::path& folder : candidates) {
        std::error_code error;
        if (fs::is_directory(folder / "MiniSiteZBQ2", error))
            return fs::weakly_canonical(folder, error).string();
    }
    return {};
}

}  // namespace

SiteSetup SetUpSite(const std::vector<std::string>& arguments, const std::string& executablePath)
{
    SiteSetup site;
    if (std::string given = GivenSiteRoot(arguments); !given.empty()) {
        site.root = WithFinalSlash(std::move(given));
        return site;
    }
    const std::string folder = BundledSiteFolder(executablePath);
    if (folder.empty())
        return site;
    site.server = korvane::SiteServer::Start(folder);
    if (site.server)
        site.root = WithFinalSlash(site.server->RootUrl());
    return site;
}
