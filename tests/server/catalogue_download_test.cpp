// The whole road of a catalogue click against the bundled site: the link on
// the page, the catalogue rule, the real downloader, the local server, and
// the picture landing in this run's private folder.
#include "app/catalogue.h"
#include "app/downloader.h"
#include "app/private_folder.h"
#include "server/site_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace korvane {
namespace {

// Follows catalogue clicks through to files on disk and compares them byte for byte with the
// site's own. Each test starts a local server on the source tree's site folder and makes a private
// folder; a command becomes an address under the server's root, and the download goes to a named
// file in that folder. The helper reads a whole file in binary mode, so no byte is converted, and
// gives an empty string for a file it can't open. The tests therefore assert that a download
// succeeded before reading its target.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(CatalogueDownload, ItemsOfEveryKindArriveWhole)
{
    const auto server = SiteServer::Start(KORVANE_SOURCE_DIR "/site");
    ASSERT_NE(server, nullptr);
    const PrivateFolder folder;
    // The command's prefix picks the folder and its last underscore is dropped.
    // "stick_flammes.bmp_" becomes stickers/flammes.bmp, losing the prefix, whereas "jante_" stays
    // part of the file's name.
    const struct {
        const char* command;  // as a catalogue page sends it
        const char* committed;
        const char* target;
    } cases[] = {
        {"jante_cinq_branches.bmp_", "MiniSiteZBQ/images/jante_cinq_branches.bmp", "fichier.bmp"},
        {"stick_flammes.bmp_", "MiniSiteZBQ/images/stickers/flammes.bmp", "sticker.bmp"},
        {"trape_carbone.bmp_", "MiniSiteZBQ/images/trappe/carbone.bmp", "trappe.bmp"},
        {"anten_aileron_requin.bmp_", "MiniSiteZBQ/images/antenne/aileron_requin.bmp", "antenne.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const CatalogueItem item = CatalogueItemFor(c.command, server->RootUrl());
        // The root address must end in a slash, since the path is joined to it directly.
        EXPECT_EQ(item.address, server->RootUrl() + c.committed);
        EXPECT_TRUE(IsSafeCatalogueAddress(item, server->RootUrl()));
        const std::string target = folder.FileNamed(c.target);
        ASSERT_TRUE(DownloadToFile(item.address, target));
        EXPECT_EQ(ReadAll(target), ReadAll(std::string(KORVANE_SOURCE_DIR "/site/") + c.committed));
        EXPECT_EQ(std::filesystem::path(target).parent_path(), std::filesystem::path(folder.Path()));
    }
}

// A good download comes first so that there is a picture to lose. The two failing ones aim at the
// same file and must neither empty nor replace it.
TEST(CatalogueDownload, AMissingItemLeavesThePreviousPicture)
{
    const auto server = SiteServer::Start(KORVANE_SOURCE_DIR "/site");
    ASSERT_NE(server, nullptr);
    const PrivateFolder folder;
    const std::string target = folder.FileNamed("fichier.bmp");
    const CatalogueItem rim = CatalogueItemFor("jante_noire.bmp_", server->RootUrl());
    ASSERT_TRUE(DownloadToFile(rim.address, target));
    const std::string before = ReadAll(target);

    const CatalogueItem missing = CatalogueItemFor("jante_inconnue.bmp_", server->RootUrl());
    EXPECT_FALSE(DownloadToFile(missing.address, target));
    // A command that names no item must fail in the same way as an unknown one.
    const CatalogueItem folderItself = CatalogueItemFor("x", server->RootUrl());
    EXPECT_FALSE(DownloadToFile(folderItself.address, target));
    // Read once after both failures, so damage done by either would show.
    EXPECT_EQ(ReadAll(target), before);
}

}  // namespace
}  // namespace korvane
