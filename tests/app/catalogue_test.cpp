// The catalogue rule: kind by prefix, item name, address with its last
// character dropped, and which addresses are safe to fetch.
#include "app/catalogue.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const std::string root = "http://site.test/";

TEST(CatalogueItem, KindNameAndAddress)
{
    struct Case {
        std::string command;
        CatalogueKind kind;
        std::string name;
        std::string address;
        bool safe;
    };
    const Case cases[] = {
        {"stick_flamme.bmpx", CatalogueKind::sticker, "flamme.bmpx", root + "MiniSiteZBQ/images/stickers/flamme.bmp",
         true},
        {"trape_alu.bmp1", CatalogueKind::flap, "alu.bmp1", root + "MiniSiteZBQ/images/trappe/alu.bmp", true},
        {"anten_courte.bmp_", CatalogueKind::antenna, "courte.bmp_", root + "MiniSiteZBQ/images/antenne/courte.bmp",
         true},
        {"jante5.bmpz", CatalogueKind::rims, "jante5.bmpz", root + "MiniSiteZBQ/images/jante5.bmp", true},
        // A command in the wrong case is a rim item named by its first letters.
        {"Open", CatalogueKind::rims, "Open", root + "MiniSiteZBQ/images/Ope", true},
        // "app:" alone, and a prefix alone, name the folder itself.
        {"", CatalogueKind::rims, "", root + "MiniSiteZBQ/images", true},
        {"stick_", CatalogueKind::sticker, "", root + "MiniSiteZBQ/images/stickers", true},
        {"stick", CatalogueKind::rims, "stick", root + "MiniSiteZBQ/images/stic", true},
        {"trappe_x", CatalogueKind::rims, "trappe_x", root + "MiniSiteZBQ/images/trappe_", true},
        // Nothing may reach outside the catalogue folder.
        {"../../etc/passwdx", CatalogueKind::rims, "../../etc/passwdx", root + "MiniSiteZBQ/images/../../etc/passwd",
         false},
        {"stick_..%2f..%2fsecretx", CatalogueKind::sticker, "..%2f..%2fsecretx",
         root + "MiniSiteZBQ/images/stickers/..%2f..%2fsecret", false},
        {"a/b.bmpx", CatalogueKind::rims, "a/b.bmpx", root + "MiniSiteZBQ/images/a/b.bmp", false},
        {"x.bmp?q=1x", CatalogueKind::rims, "x.bmp?q=1x", root + "MiniSiteZBQ/images/x.bmp?q=1", false},
        {"x y.bmpx", CatalogueKind::rims, "x y.bmpx", root + "MiniSiteZBQ/images/x y.bmp", false},
        {"x\\y.bmpx", CatalogueKind::rims, "x\\y.bmpx", root + "MiniSiteZBQ/images/x\\y.bmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const CatalogueItem item = CatalogueItemFor(c.command, root);
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.name, c.name);
        EXPECT_EQ(item.address, c.address);
        EXPECT_EQ(IsSafeCatalogueAddress(item, root), c.safe);
    }
}

TEST(CatalogueItem, LongNamesAreKeptWhole)
{
    const std::string name(300, 'r');
    const CatalogueItem item = CatalogueItemFor(name + "x", root);
    EXPECT_EQ(item.address, root + "MiniSiteZBQ/images/" + name);
    EXPECT_TRUE(IsSafeCatalogueAddress(item, root));
}

}  // namespace
}  // namespace korvane
