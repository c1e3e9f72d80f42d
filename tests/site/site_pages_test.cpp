// The pages of the bundled site: every address the program navigates to is
// there in both languages, every "app:" link is something the program
// understands, every command can be reached, and nothing leaves the site.
#include "app/app_protocol.h"
#include "tests/site/site_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using test::AllPageNames;
using test::AttributeValues;
using test::IsEnglishPageName;
using test::PagesFolder;
using test::ReadText;
using test::SiteFolder;

// The whole command vocabulary the dispatcher knows.
const std::set<std::string> commands = {
    // workflow and pages
    "open", "save", "detect", "detect_end", "dialog_taille", "dialog_taille_en", "avant_apres", "reset", "sepia",
    "french", "english", "connexion", "pzbqs", "car_up",
    // wheel adjustment
    "left_up", "left_down", "left_plus", "left_moins", "left_left", "left_right", "right_up", "right_down",
    "right_plus", "right_moins", "right_left", "right_right",
    // lowering and larger rims
    "car_down30", "car_down40", "car_down50", "car_down60", "wheel_up1", "wheel_up2", "wheel_up3",
    // brake discs and calipers
    "d280", "d290", "d300", "d310", "d320", "d330", "d340", "d350", "d360", "d370", "d380", "disque_rouge",
    "disque_jaune", "disque_bleu", "disque_noir", "inversion_disque",
    // sticker colours
    "color_black", "color_white", "color_blue", "color_red", "color_green", "color_yellow", "color_cyan",
    "color_magenta",
    // overlay adjustment
    "stick_plus", "stick_moins", "stick_up", "stick_down", "stick_left", "stick_right", "stick_reverse",
    "trappe_plus", "trappe_moins", "trappe_up", "trappe_down", "trappe_left", "trappe_right", "trappe_reverse",
    "antenne_plus", "antenne_moins", "antenne_up", "antenne_down", "antenne_left", "antenne_right",
    "antenne_reverse",
    // placing the wheels by hand
    "wheels_by_hand",
    // stepping back and forth through the changes
    "undo", "redo",
};

// A set drops duplicates, so a name entered twice would leave the count short. Adding or removing
// a command means changing this number too.
TEST(CommandTable, HoldsTheWholeVocabulary) { EXPECT_EQ(commands.size(), 81u); }

// The kind of pane a page is written for. BodyClass turns it into the class expected on the page's
// body tag, and the language test checks links only where they lead to side pages.
enum class PaneKind { side, strip, box };

struct PageEntry {
    const char* name;  // the French name, or the only one
    // True means a second file exists under EnglishName(name). The tests that compare the two
    // languages skip entries where this is false.
    bool bilingual;
    PaneKind pane;
};

// Every page the program navigates a pane to, and the pane it is shown in.
const PageEntry navigatedPages[] = {
    {"start.php", false, PaneKind::side},
    {"bienvenue.php", true, PaneKind::side},
    {"commands0.php", true, PaneKind::strip},
    {"open_tut.php", true, PaneKind::side},
    {"commands.php", true, PaneKind::strip},
    {"detect_tut.php", true, PaneKind::side},
    {"detect_tut1.php", true, PaneKind::side},
    {"commands2.php", true, PaneKind::strip},
    {"index_ok.php", true, PaneKind::side},
    {"commands3.php", true, PaneKind::strip},
    {"commands1.php", true, PaneKind::strip},
    {"posistick.php", true, PaneKind::side},
    {"positrappe.php", true, PaneKind::side},
    {"posiantenne.php", true, PaneKind::side},
    {"simustick.php", true, PaneKind::side},
    {"simutrappe.php", true, PaneKind::side},
    {"simuantenne.php", true, PaneKind::side},
    {"bouton_before.htm", false, PaneKind::box},
    {"bouton_gauche.htm", false, PaneKind::box},
    {"bouton_droite.htm", false, PaneKind::box},
    {"bouton_gauche_amorti.php", false, PaneKind::box},
    {"bouton_droite_amorti.php", false, PaneKind::box},
    // our own: the rims catalogue the menu leads to
    {"simujante.php", true, PaneKind::side},
};

// Puts "_en" before the last dot: "commands0.php" becomes "commands0_en.php". The name must
// contain a dot, since substr throws when rfind finds none.
std::string EnglishName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return name.substr(0, dot) + "_en" + name.substr(dot);
}

const char* BodyClass(PaneKind pane)
{
    switch (pane) {
    case PaneKind::side:
        return "side";
    case PaneKind::strip:
        return "strip";
    case PaneKind::box:
        return "box";
    }
    // Reached only for a value that is none of the enumerators; each of those returns inside the
    // switch.
    return "";
}

// Matches the tag exactly as spelled here. A body tag with a further attribute or a second class
// gives "", which equals none of the three class names.
std::string BodyClassOf(const std::string& html)
{
    std::smatch match;
    if (std::regex_search(html, match, std::regex("<body class=\"([a-z]+)\">")))
        return match[1].str();
    return "";
}

// Each page name with the pane it is shown in, both languages.
std::map<std::string, PaneKind> PanesByPage()
{
    std::map<std::string, PaneKind> panes;
    for (const auto& entry : navigatedPages) {
        panes[entry.name] = entry.pane;
        if (entry.bilingual)
            panes[EnglishName(entry.name)] = entry.pane;
    }
    return panes;
}

// Keeps page order and repeated links. The catalogue test counts on repeats to notice an item
// offered twice, and the language comparison counts them as well.
std::vector<std::string> AppCommandsOf(const std::string& html)
{
    std::vector<std::string> found;
    for (const auto& href : AttributeValues(html, "href")) {
        if (const auto command = AppCommandOf(href))
            found.push_back(*command);
    }
    return found;
}

struct CatalogueKind {
    // Six characters long in each entry, because CatalogueFileOf compares and cuts with a literal
    // 6.
    const char* prefix;
    const char* folder;
};

// What the program fetches for a link that is no command: the file the
// catalogue rule names (the item less its last character), below the site.
fs::path CatalogueFileOf(const std::string& command)
{
    static const CatalogueKind prefixed[] = {
        {"stick_", "MiniSiteZBQ/images/stickers/"},
        {"trape_", "MiniSiteZBQ/images/trappe/"},
        {"anten_", "MiniSiteZBQ/images/antenne/"},
    };
    // The defaults serve an item without a prefix, which lies directly in the images folder.
    std::string folder = "MiniSiteZBQ/images/";
    std::string item = command;
    for (const auto& kind : prefixed) {
        // A command shorter than six characters is compared as it is and simply does not match.
        // The prefixes differ, so at most one entry applies and the loop needs no break.
        if (command.compare(0, 6, kind.prefix) == 0) {
            folder = kind.folder;
            item = command.substr(6);
        }
    }
    const std::string address = folder + item;
    // "stick_flamme.bmpx" gives "MiniSiteZBQ/images/stickers/flamme.bmpx", and the cut leaves
    // "flamme.bmp". The folder is never empty, so size() - 1 cannot wrap around.
    return SiteFolder() / address.substr(0, address.size() - 1);
}

TEST(SitePages, EveryNavigatedPageExistsInEachOfItsLanguages)
{
    for (const auto& entry : navigatedPages) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(fs::is_regular_file(PagesFolder() / entry.name));
        if (entry.bilingual) {
            EXPECT_TRUE(fs::is_regular_file(PagesFolder() / EnglishName(entry.name)));
        }
    }
}

// The reverse of the test above: it starts from the files on disk, so a page added to the folder
// without an entry in navigatedPages fails here.
TEST(SitePages, EveryPageIsOneTheProgramShowsOrOneOfOurCatalogues)
{
    const auto panes = PanesByPage();
    for (const auto& name : AllPageNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(panes.count(name)) << "a page no pane ever shows";
    }
}

TEST(SitePages, EveryPageIsLaidOutForItsPane)
{
    for (const auto& [name, pane] : PanesByPage()) {
        SCOPED_TRACE(name);
        // A file that cannot be opened reads as an empty string, so a missing page fails both
        // checks below instead of stopping the loop.
        const std::string html = ReadText(PagesFolder() / name);
        EXPECT_EQ(BodyClassOf(html), BodyClass(pane));
        EXPECT_NE(html.find("<link rel=\"stylesheet\" href=\"korvane.css\">"), std::string::npos);
    }
    // The pane sizes the style sheet lays each kind of page out for.
    const std::string css = ReadText(PagesFolder() / "korvane.css");
    // Returns the text of one rule, from its selector up to the closing brace, or "" when there is
    // none, which makes the searches below fail. The leading newline and the " {" demand that the
    // selector stands alone on its line, so "body.side a {" is not taken for "body.side".
    const auto rule = [&css](const std::string& selector) {
        const size_t start = css.find("\n" + selector + " {");
        return start == std::string::npos ? std::string() : css.substr(start, css.find('}', start) - start);
    };
    EXPECT_NE(rule("body.side").find("max-width: 360px;"), std::string::npos);
    EXPECT_NE(rule("body.strip").find("height: 85px;"), std::string::npos);
    EXPECT_NE(rule("body.box").find("width: 150px;"), std::string::npos);
    EXPECT_NE(rule("body.box").find("height: 120px;"), std::string::npos);
}

TEST(SitePages, EveryAppLinkIsACommandOrAnItemOfTheCatalogue)
{
    const std::regex itemName("[a-z0-9_-]+\\.bmp");
    for (const auto& name : AllPageNames()) {
        for (const auto& command : AppCommandsOf(ReadText(PagesFolder() / name))) {
            SCOPED_TRACE(name + ": app:" + command);
            // Commands must be sorted out before the catalogue rule is tried, because some share
            // its prefixes: "stick_plus" would otherwise be looked for as the file "plu" among the
            // stickers.
            if (commands.count(command))
                continue;
            // An empty command would make CatalogueFileOf name the images folder itself. As an
            // ASSERT, this ends the whole test at the first such link.
            ASSERT_FALSE(command.empty());
            const fs::path file = CatalogueFileOf(command);
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
            EXPECT_TRUE(std::regex_match(file.filename().string(), itemName));
        }
    }
}

TEST(SitePages, EveryCommandCanBeReachedFromSomePage)
{
    // Gathered over all pages before anything is checked, since one link on one page is enough.
    // "dialog_taille_en", for one, belongs on English pages only.
    std::set<std::string> reached;
    for (const auto& name : AllPageNames()) {
        for (const auto& command : AppCommandsOf(ReadText(PagesFolder() / name)))
            reached.insert(command);
    }
    for (const auto& command : commands)
        EXPECT_TRUE(reached.count(command)) << command << " is on no page";
}

TEST(SitePages, EveryCatalogueItemIsOfferedOnItsCataloguePageInBothLanguages)
{
    // Folders and prefixes must agree with those in CatalogueFileOf. That function goes from a
    // link to its file; this test goes from each file to its link.
    const struct {
        const char* page;
        const char* folder;
        const char* prefix;
    } catalogues[] = {
        {"simujante.php", "MiniSiteZBQ/images", ""},
        {"simustick.php", "MiniSiteZBQ/images/stickers", "stick_"},
        {"simutrappe.php", "MiniSiteZBQ/images/trappe", "trape_"},
        {"simuantenne.php", "MiniSiteZBQ/images/antenne", "anten_"},
    };
    for (const auto& c : catalogues) {
        for (const std::string& page : {std::string(c.page), EnglishName(c.page)}) {
            const auto offered = AppCommandsOf(ReadText(PagesFolder() / page));
            for (const auto& entry : fs::directory_iterator(SiteFolder() / c.folder)) {
                // The images folder of the rims also holds the folders of the other three
                // catalogues, which are not items themselves.
                if (!entry.is_regular_file())
                    continue;
                const std::string file = entry.path().filename().string();
                SCOPED_TRACE(page + ": " + file);
                // True for prefix and file name followed by exactly one more character, whichever
                // it is. For "flamme.bmp" that is 6 + 10 + 1 = 17 characters, as in
                // "stick_flamme.bmpx". The length is tested first, so size() - 1 is never taken of
                // an empty command.
                const auto offers = [&](const std::string& command) {
                    return command.size() == std::string(c.prefix).size() + file.size() + 1 &&
                           command.compare(0, command.size() - 1, c.prefix + file) == 0;
                };
                // Exactly one: 0 means the item is missing from the page, 2 that it is listed
                // twice.
                EXPECT_EQ(std::count_if(offered.begin(), offered.end(), offers), 1);
            }
        }
    }
}

TEST(SitePages, NothingIsFetchedFromAnotherHostAndEveryLocalLinkResolves)
{
    // Matches a scheme with its colon, or a leading "//", which keeps the scheme but names another
    // host. Relative paths such as "../x.css" do not match.
    const std::regex foreign("^([a-zA-Z][a-zA-Z0-9+.-]*:|//)");
    for (const auto& name : AllPageNames()) {
        const std::string html = ReadText(PagesFolder() / name);
        // The loop below sees only href and src values, so these other ways of running or loading
        // something are ruled out by their text.
        EXPECT_EQ(html.find("<script"), std::string::npos) << name;
        EXPECT_EQ(html.find("@import"), std::string::npos) << name;
        EXPECT_EQ(html.find("url("), std::string::npos) << name;
        std::vector<std::string> targets = AttributeValues(html, "href");
        const auto sources = AttributeValues(html, "src");
        targets.insert(targets.end(), sources.begin(), sources.end());
        for (const auto& target : targets) {
            SCOPED_TRACE(name + ": " + target);
            // Has to come before the check for foreign addresses, since "app:" has the form of a
            // scheme too.
            if (AppCommandOf(target))
                continue;
            EXPECT_FALSE(std::regex_search(target, foreign));
            // Resolves ".." and symbolic links, and accepts a path that does not exist, so a dead
            // link is reported below rather than thrown as an exception. The target is taken whole
            // as a file name, so one with a query or a fragment would not be found.
            const fs::path resolved = fs::weakly_canonical(PagesFolder() / target);
            EXPECT_TRUE(fs::is_regular_file(resolved));
            // rfind from position 0 can match only at the start, so this asks whether the path
            // begins with the site folder. The added "/" keeps out a neighbouring folder whose
            // name merely starts the same way.
            EXPECT_EQ(resolved.string().rfind(fs::canonical(SiteFolder()).string() + "/", 0), 0u);
        }
    }
    const std::string css = ReadText(PagesFolder() / "korvane.css");
    EXPECT_EQ(css.find("url("), std::string::npos);
    EXPECT_EQ(css.find("@import"), std::string::npos);
    EXPECT_EQ(css.find("@font-face"), std::string::npos);
}

TEST(SitePages, EachLanguageVariantStaysInItsLanguage)
{
    const auto panes = PanesByPage();
    for (const auto& entry : navigatedPages) {
        if (!entry.bilingual)
            continue;
        for (const bool english : {false, true}) {
            const std::string name = english ? EnglishName(entry.name) : entry.name;
            SCOPED_TRACE(name);
            const std::string html = ReadText(PagesFolder() / name);
            EXPECT_NE(html.find(english ? "<html lang=\"en\">" : "<html lang=\"fr\">"), std::string::npos);
            for (const auto& href : AttributeValues(html, "href")) {
                // Links to the style sheet and app links are not in the map, so count must come
                // before at, which would throw. A side page without an English version counts as
                // French here, so an English page may not link to it.
                if (panes.count(href) && panes.at(href) == PaneKind::side) {
                    EXPECT_EQ(IsEnglishPageName(href), english) << "leads to " << href;
                }
            }
            for (const auto& command : AppCommandsOf(html)) {
                if (command == "dialog_taille" || command == "dialog_taille_en") {
                    EXPECT_EQ(command == "dialog_taille_en", english) << "the rim-size dialog of the other language";
                }
            }
        }
    }
}

TEST(SitePages, BothLanguagesOfferTheSameCommands)
{
    for (const auto& entry : navigatedPages) {
        if (!entry.bilingual)
            continue;
        SCOPED_TRACE(entry.name);
        const auto french = AppCommandsOf(ReadText(PagesFolder() / entry.name));
        auto english = AppCommandsOf(ReadText(PagesFolder() / EnglishName(entry.name)));
        // Only whole entries are replaced. An English page that links to "dialog_taille" looks the
        // same after this; the test above tells the two apart.
        std::replace(english.begin(), english.end(), std::string("dialog_taille_en"), std::string("dialog_taille"));
        // The strip offers the other language: "english" on French pages, "french" on English ones.
        std::replace(english.begin(), english.end(), std::string("french"), std::string("english"));
        // Multisets ignore the order of the links but not their number, so a command offered twice
        // in one language must be offered twice in the other.
        EXPECT_EQ(std::multiset<std::string>(french.begin(), french.end()),
                  std::multiset<std::string>(english.begin(), english.end()));
    }
}

TEST(SitePages, NoPageSpeaksOfBmpAlone)
{
    // Photos open and pictures save as PNG and JPEG too: a page that names
    // BMP names them beside it.
    constexpr size_t nearby = 40;
    for (const std::string& name : AllPageNames()) {
        SCOPED_TRACE(name);
        const std::string html = ReadText(PagesFolder() / name);
        // The search is case-sensitive, so the ".bmp" inside catalogue links does not count as
        // naming the format.
        for (size_t at = html.find("BMP"); at != std::string::npos; at = html.find("BMP", at + 1)) {
            // Stops the unsigned subtraction from wrapping near the start of the page. A match at
            // 100 looks at characters 60 to 139, one at 25 at characters 0 to 79.
            const size_t from = at < nearby ? 0 : at - nearby;
            const std::string around = html.substr(from, 2 * nearby);
            EXPECT_NE(around.find("PNG"), std::string::npos) << around;
            EXPECT_NE(around.find("JPEG"), std::string::npos) << around;
        }
    }
}

}  // namespace
}  // namespace korvane
