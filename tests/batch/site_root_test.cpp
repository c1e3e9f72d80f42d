/*
 * Checks how the address of the site is found: a folder turned into a file address, the search for
 * a bundled folder, and the choice between option, environment and that folder. The functions read
 * KORVANE_SITE_DIR and KORVANE_SITE_ROOT, which belong to the whole process. The tests that depend
 * on them set or remove them through a scoped object, so that neither the caller's settings nor an
 * earlier test decides the result.
 */
#include "app/site_root.h"
#include "tests/batch/batch_process.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace korvane {
namespace {

using test::TemporaryFolder;
namespace fs = std::filesystem;

// Sets (or, with nothing, removes) one variable for the life of the object.
class ScopedVariable {
public:
    // Keeps the name as a pointer, so the text must outlive the object; the string literals used
    // here do.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        // Copied before the change below, since setenv may invalidate what getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        // An empty string still sets the variable, to an empty value; only a missing one removes
        // it.
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Puts the old value back, or removes the variable if it did not exist. Objects nested on one
    // name unwind in reverse order, so the outermost restores the first value.
    ~ScopedVariable()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the wrong moment.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    // Missing if the variable was not set, which differs from set but empty.
    std::optional<std::string> old_;
};

TEST(FileUrlFor, AbsoluteNormalisedEncodedAndEndingWithASlash)
{
    // Dot parts are resolved, and one slash ends the result whether or not the folder had one. The
    // "ç" is escaped byte by byte, its UTF-8 form being C3 A7.
    const struct {
        std::string folder;
        std::string url;
    } cases[] = {
        {"/srv/site", "file:///srv/site/"},
        {"/srv/site/", "file:///srv/site/"},
        {"/srv/x/../site/.", "file:///srv/site/"},
        {"/srv/my site/ç", "file:///srv/my%20site/%C3%A7/"},
        // These would end the path part of the address or start an escape.
        {"/srv/a#b?c%d", "file:///srv/a%23b%3Fc%25d/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(FileUrlFor(c.folder), c.url);
    }
    // A relative folder is taken from the working folder. The expected address is joined from
    // plain text, which is right only if that folder's name needs no escapes, so this is checked
    // first.
    const std::string here = fs::current_path().lexically_normal().string();
    ASSERT_EQ(here.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/"),
              std::string::npos)
        << "the working folder needs no encoding for this case";
    // At the root folder the path already ends in a slash, and a second one would spoil the
    // comparison.
    EXPECT_EQ(FileUrlFor("site"), "file://" + here + (here == "/" ? "" : "/") + "site/");
}

// Lays out two folder trees: an installed one with bin beside share/korvane/site, and another
// holding just a site folder. No executable is created; the search is given only the path where
// one would be.
class BundledSiteTest : public testing::Test {
protected:
    BundledSiteTest()
    {
        fs::create_directories(installed_.Path() / "bin");
        fs::create_directories(installed_.Path() / "share" / "korvane" / "site");
        fs::create_directories(other_.Path() / "site");
    }
    std::string InstalledExecutable() const { return (installed_.Path() / "bin" / "korvane-batch").string(); }
    std::string InstalledSite() const { return (installed_.Path() / "share" / "korvane" / "site").string(); }
    std::string OtherSite() const { return (other_.Path() / "site").string(); }

    TemporaryFolder installed_;
    TemporaryFolder other_;
};

TEST_F(BundledSiteTest, TheEnvironmentFolderComesFirst)
{
    ScopedVariable dir("KORVANE_SITE_DIR", OtherSite());
    EXPECT_EQ(FindBundledSiteFolder(InstalledExecutable()), OtherSite());
}

TEST_F(BundledSiteTest, ThenTheInstalledShareFolder)
{
    // Three ways for the variable to name no usable folder: unset, empty, and pointing at
    // something that does not exist. Each must fall through to the share folder.
    for (const std::optional<std::string>& variable : {std::optional<std::string>{}, std::optional<std::string>{""},
                                                      std::optional<std::string>{OtherSite() + "/missing"}}) {
        SCOPED_TRACE(variable.value_or("(unset)"));
        ScopedVariable dir("KORVANE_SITE_DIR", variable);
        EXPECT_EQ(FindBundledSiteFolder(InstalledExecutable()), InstalledSite());
    }
}

TEST_F(BundledSiteTest, ThenTheSourceTreeSite)
{
    ScopedVariable dir("KORVANE_SITE_DIR", std::nullopt);
    const std::string sourceSite = KORVANE_SOURCE_DIR "/site";
    // This executable path has no share folder to match, and the site folder right beside it must
    // not be picked up. What remains is the source tree, or nothing if that has no site.
    const std::optional<std::string> found = FindBundledSiteFolder((other_.Path() / "korvane-batch").string());
    if (fs::is_directory(sourceSite))
        EXPECT_EQ(found, sourceSite);
    else
        EXPECT_EQ(found, std::nullopt);
}

TEST_F(BundledSiteTest, SiteRootPrefersTheOptionThenTheEnvironmentThenTheBundledFolder)
{
    // Stays set for the whole test, so the bundled folder is known when its turn comes. The inner
    // block ends the life of the root variable before the last check.
    ScopedVariable dir("KORVANE_SITE_DIR", OtherSite());
    {
        ScopedVariable root("KORVANE_SITE_ROOT", "http://env.example/base");
        EXPECT_EQ(ChooseSiteRoot(std::string("http://option.example"), ""), "http://option.example/");
        EXPECT_EQ(ChooseSiteRoot(std::string("http://option.example/"), ""), "http://option.example/");
        EXPECT_EQ(ChooseSiteRoot(std::nullopt, ""), "http://env.example/base/");
    }
    ScopedVariable root("KORVANE_SITE_ROOT", std::nullopt);
    EXPECT_EQ(ChooseSiteRoot(std::nullopt, ""), FileUrlFor(OtherSite()));
}

// The window follows the side pane by comparing page addresses with the
// address its browser shows, which spells the scheme and host in lower case
// and leaves a default port out; a root written otherwise never matched, so
// a sticker chosen from its catalogue never brought its own page.
TEST(ChooseSiteRoot, SpellsTheRootAsABrowserShowsIt)
{
    ScopedVariable root("KORVANE_SITE_ROOT", std::nullopt);
    // Only scheme and host change case; the path and the user name keep theirs. Port 80 is dropped
    // for http but kept for https, whose default is 443. The colons inside "[::1]" are not
    // mistaken for a port.
    const struct {
        std::string option;
        std::string root;
    } cases[] = {
        {"HTTP://Maker.EXAMPLE", "http://maker.example/"},
        {"http://LOCALHOST:8765/Site/", "http://localhost:8765/Site/"},
        {"http://maker.example:80/base/", "http://maker.example/base/"},
        {"https://Maker.example:443", "https://maker.example/"},
        {"https://maker.example:80/", "https://maker.example:80/"},
        {"http://Person@Maker.example:8080/", "http://Person@maker.example:8080/"},
        {"http://[::1]:80/", "http://[::1]/"},
        {"file:///Srv/Site/", "file:///Srv/Site/"},
        {"FILE:///Srv/Site", "file:///Srv/Site/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(ChooseSiteRoot(c.option, ""), c.root);
    }
    // A second object on the same name: the address from the environment gets the same respelling
    // as one from the option.
    ScopedVariable fromEnvironment("KORVANE_SITE_ROOT", "http://Maker.Example:80");
    EXPECT_EQ(ChooseSiteRoot(std::nullopt, ""), "http://maker.example/");
}

// Only these can give the panes their pages; anything else is no site at
// all, rather than a window of four error pages.
TEST(ChooseSiteRoot, TakesOnlyWebAndFileAddresses)
{
    ScopedVariable dir("KORVANE_SITE_DIR", std::nullopt);
    const struct {
        std::string root;
        bool taken;
    } cases[] = {
        {"http://maker.example/", true}, {"HTTPS://maker.example", true}, {"file:///srv/site/", true},
        {"http://127.0.0.1:8765/", true}, {"ftp://maker.example/", false}, {"maker.example", false},
        {"notaurl", false},  {"http://", false}, {"http:///path/", false}, {"file://", false},
        {"://maker.example/", false},
    };
    // Each address goes through three routes, the plain check, the option and the environment, and
    // they must agree. The inner block keeps the environment empty while the option is tried.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        EXPECT_EQ(IsSiteAddress(c.root), c.taken);
        {
            ScopedVariable root("KORVANE_SITE_ROOT", std::nullopt);
            EXPECT_EQ(ChooseSiteRoot(c.root, "").has_value(), c.taken);
        }
        ScopedVariable root("KORVANE_SITE_ROOT", c.root);
        EXPECT_EQ(ChooseSiteRoot(std::nullopt, "").has_value(), c.taken);
    }
}

}  // namespace
}  // namespace korvane
