// What the panes' browser keeps of the pages it shows: nothing on disk, no
// new copy in memory of a picture every time a page shows it again, and no
// old copy of a file the site has changed since.
#include "server/site_server.h"
#include "tests/window/window_run.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace korvane::testing;

constexpr int picturesOnThePage = 8;

void SaveSwatch(const fs::path& file, unsigned char red, unsigned char green, unsigned char blue)
{
    wxImage swatch(50, 50);
    swatch.SetRGB(wxRect(0, 0, 50, 50), red, green, blue);
    ASSERT_TRUE(swatch.SaveFile(file.string(), wxBITMAP_TYPE_BMP));
}

class PaneBrowser : public testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = WhyNoWindow(); !why.empty())
            GTEST_SKIP() << why;
        wxInitAllImageHandlers();
        folder_ = fs::temp_directory_path() / ("korvane-pane-browser-test-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        const fs::path site = folder_ / "site";
        fs::copy(KORVANE_SOURCE_DIR "/tests/window/site", site, fs::copy_options::recursive);
        // A catalogue-like page of pictures, and a page of words to go back
        // and forth with.
        std::string pictures = "<!doctype html><body><a href=\"words.htm\">words</a><br>";
        for (int k = 0; k < picturesOnThePage; ++k) {
            wxImage picture(320, 240);
            picture.SetRGB(wxRect(0, 0, 320, 240), 30 * k, 255 - 30 * k, 120);
            const std::string name = "picture" + std::to_string(k) + ".bmp";
            ASSERT_TRUE(picture.SaveFile((site / "MiniSiteZBQ2" / name).string(), wxBITMAP_TYPE_BMP));
            pictures += "<img src=\"" + name + "\" width=\"32\" height=\"24\">";
        }
        std::ofstream(site / "MiniSiteZBQ2" / "pictures.htm") << pictures << "</body>";
        std::ofstream(site / "MiniSiteZBQ2" / "words.htm")
            << "<!doctype html><body><a href=\"pictures.htm\">pictures</a> <a href=\"swatch.htm\">swatch</a></body>";
        // One picture in the page's corner, to be seen on the screen.
        ASSERT_NO_FATAL_FAILURE(SaveSwatch(site / "MiniSiteZBQ2" / "swatch.bmp", 220, 30, 30));
        std::ofstream(site / "MiniSiteZBQ2" / "swatch.htm")
            << "<!doctype html><body style=\"margin:0\"><img src=\"swatch.bmp\" width=\"100\" height=\"100\"><br>"
               "<a href=\"words.htm\">words</a></body>";
        server_ = korvane::SiteServer::Start(site.string());
        ASSERT_TRUE(server_) << "the test site cannot be served";
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The script after the pictures were shown once: `cycles` times back and
    // forth with the words, logging the page processes' memory after each
    // cycle of `memoryAfter`; the user's cache and data folders are the
    // test's own.
    std::vector<std::string> Run(int cycles, const std::vector<int>& memoryAfter = {})
    {
        std::string steps = "wait side start.php\n"
                            "load side " + server_->RootUrl() + "MiniSiteZBQ2/pictures.htm\n"
                            "wait side pictures.htm\n";
        for (int k = 1; k <= cycles; ++k) {
            steps += "click side words.htm\n"
                     "wait side words.htm\n"
                     "click side pictures.htm\n"
                     "wait side pictures.htm\n"
                     "sleep 150\n";
            if (std::find(memoryAfter.begin(), memoryAfter.end(), k) != memoryAfter.end())
                steps += "sleep 1000\nlog-page-memory\nlog-state\n";
        }
        return RunWindowScript({"--site-root", server_->RootUrl()}, steps, folder_,
                               {{"XDG_CACHE_HOME", (folder_ / "cache").string()},
                                {"XDG_DATA_HOME", (folder_ / "data").string()}});
    }

    wxInitializer wx_;
    fs::path folder_;
    std::unique_ptr<korvane::SiteServer> server_;
};

// The browser's disk cache and storage went to the user's folders under
// the program's name, and stayed there after the run.
TEST_F(PaneBrowser, ItsPagesLeaveNothingInTheUsersFolders)
{
    Run(2);
    const std::string program = fs::path(KORVANE_TEST_WINDOW_PROGRAM).filename().string();
    EXPECT_FALSE(fs::exists(folder_ / "cache" / program)) << "the browser kept a cache on disk";
    EXPECT_FALSE(fs::exists(folder_ / "data" / program)) << "the browser kept data on disk";
}

// A picture may be kept now, but it is asked for again each time: the
// site's file changed while the window runs is shown as it is now.
TEST_F(PaneBrowser, APictureChangedOnTheSiteIsShownChangedAtOnce)
{
    const fs::path pages = folder_ / "site" / "MiniSiteZBQ2";
    // Of the same size, so only the time of change tells them apart.
    ASSERT_NO_FATAL_FAILURE(SaveSwatch(folder_ / "blue.bmp", 30, 30, 220));
    const fs::path before = folder_ / "before.png";
    const fs::path after = folder_ / "after.png";
    const std::vector<std::string> log = RunWindowScript(
        {"--site-root", server_->RootUrl()},
        "wait side start.php\n"
        "log-panes\n"
        "load side " + server_->RootUrl() + "MiniSiteZBQ2/swatch.htm\n"
        "wait side swatch.htm\n"
        "sleep 300\n"
        "shot " + before.string() + "\n"
        "click side words.htm\n"
        "wait side words.htm\n"
        "copy-file " + (folder_ / "blue.bmp").string() + " " + (pages / "swatch.bmp").string() + "\n"
        "click side swatch.htm\n"
        "wait side swatch.htm\n"
        "sleep 300\n"
        "shot " + after.string() + "\n",
        folder_);
    wxPoint pane(-1, -1);
    for (const std::string& line : log)
        std::sscanf(line.c_str(), "pane side %d %d", &pane.x, &pane.y);
    ASSERT_GE(pane.x, 0) << "the side pane was not logged";
    const wxPoint inSwatch = pane + wxPoint(50, 50);
    for (const auto& [shot, blue] : {std::pair{before, false}, std::pair{after, true}}) {
        SCOPED_TRACE(shot.filename().string());
        wxImage screen;
        ASSERT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
        EXPECT_EQ(screen.GetBlue(inSwatch.x, inSwatch.y) > screen.GetRed(inSwatch.x, inSwatch.y), blue);
    }
}

// Each page of pictures shown again downloaded its pictures again, and the
// page process kept every copy.
TEST_F(PaneBrowser, ShowingAPageOfPicturesAgainAndAgainKeepsNoNewCopies)
{
    constexpr int warmUp = 3;
    constexpr int showings = 40;
    const std::vector<std::string> log = Run(warmUp + showings, {warmUp, warmUp + showings});
    // Each log-page-memory is followed by a state line, which ends its block.
    std::vector<std::map<int, long>> blocks(1);
    for (const std::string& line : log) {
        int process = 0;
        long kilobytes = 0;
        if (std::sscanf(line.c_str(), "page process %d kB %ld", &process, &kilobytes) == 2)
            blocks.back()[process] = kilobytes;
        else if (line.rfind("state ", 0) == 0)
            blocks.emplace_back();
    }
    ASSERT_GE(blocks.size(), 3u) << "the memory was not logged twice";
    long mostGrown = 0;
    int processesInBoth = 0;
    for (const auto& [process, before] : blocks[0]) {
        const auto after = blocks[1].find(process);
        if (after == blocks[1].end() || before < 0 || after->second < 0)
            continue;
        ++processesInBoth;
        mostGrown = std::max(mostGrown, after->second - before);
    }
    ASSERT_GT(processesInBoth, 0) << "no page process was measured twice";
    // 1 MB for each showing: about a fifth of what one showing added before
    // (4.6 MB), ten times what it adds now (0.1 MB).
    constexpr long boundKilobytes = showings * 1024;
    EXPECT_LT(mostGrown, boundKilobytes) << "a page process grew by " << mostGrown << " kB over " << showings
                                         << " showings of the page";
}

}  // namespace
