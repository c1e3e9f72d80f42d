// Where the panes' pages come from: an address given with --site-root or
// KORVANE_SITE_ROOT, or else the bundled site served on loopback.
#pragma once

#include "server/site_server.h"

#include <memory>
#include <string>
#include <vector>

struct SiteSetup {
    std::string root;  // ends with "/"; empty when there is no site
    std::unique_ptr<korvane::SiteServer> server;
};

SiteSetup SetUpSite(const std::vector<std::string>& arguments, const std::string& executablePath);
