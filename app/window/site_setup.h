// Where the panes' pages come from. A site in a folder (the bundled one, or
// a file address given with --site-root or KORVANE_SITE_ROOT) is served on
// loopback: the browser shows its ".php" pages only when a server says they
// are HTML.
#pragma once

#include "server/site_server.h"

#include <memory>
#include <optional>
#include <string>

struct SiteSetup {
    std::string root;  // ends with "/"; empty when there is no site
    std::unique_ptr<korvane::SiteServer> server;
};

// `siteRootOption` is the --site-root value, when one was given.
SiteSetup SetUpSite(const std::optional<std::string>& siteRootOption);
