/*
 * Picks the site root and, when it is a file address, starts a server on that folder and hands out
 * the server's address instead.
 */
#include "app/window/site_setup.h"

#include "app/site_root.h"
#include "core/ascii_case.h"

#include <wx/filename.h>

namespace {

bool IsFileAddress(const std::string& address)
{
    return korvane::StartsWithAnyCase(address, "file:");
}

}  // namespace

SiteSetup SetUpSite(const std::optional<std::string>& siteRootOption)
{
    SiteSetup site;
    const std::optional<std::string> root =
        korvane::ChooseSiteRoot(siteRootOption, korvane::RunningExecutablePath(""));
    if (!root)
        return site;
    if (!IsFileAddress(*root)) {
        site.root = *root;
        return site;
    }
    const wxFileName folder = wxFileName::URLToFileName(wxString::FromUTF8(*root));
    site.server = korvane::SiteServer::Start(std::string(folder.GetFullPath().fn_str()));
    // Without a running server the root stays empty, which means no site.
    if (site.server) {
        site.root = site.server->RootUrl();
        // Added only when missing, so the root never ends in "//" because of this step.
        if (site.root.back() != '/')
            site.root += '/';
    }
    return site;
}
