// The bundled site, served on loopback so korvane works with no network.
#pragma once

#include <memory>
#include <string>

namespace korvane {

class SiteServer {
public:
    // Serves `folder` on 127.0.0.1 and a free port; nothing when it cannot.
    static std::unique_ptr<SiteServer> Start(const std::string& folder);
    virtual ~SiteServer() = default;

    // "http://127.0.0.1:PORT/"
    virtual std::string RootUrl() const = 0;
};

}  // namespace korvane
