// The desktop's text size (large text, a font DPI of 120 or 144): the side
// column follows it and scrolls, while the command strip and the two button
// boxes, which have no room to grow, show their pages at the size they were
// made for, so none of their buttons is cut off.
#include "app/window/text_size.h"
#include "picture_io/bmp_writer.h"
#include "screen/layout.h"
#include "server/site_server.h"
#include "tests/support/synthetic_car.h"
#include "tests/window/window_run.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace korvane::testing;

// The expected zoom is 96 divided by the font resolution: 120 dpi gives 0.8, and 72 dpi enlarges
// to 1.333. Values that cannot be a real resolution must give 1.0, so that a page is never shown
// at an absurd or undefined size. NaN needs its own case because every ordered comparison with it
// is false, so a plain range check can let it through.
TEST(TextSize, TheZoomUndoesTheDesktopsFontResolution)
{
    const std::pair<double, double> cases[] = {
        {96.0, 1.0}, {120.0, 0.8}, {144.0, 96.0 / 144.0}, {192.0, 0.5}, {72.0, 96.0 / 72.0},
        // GDK's "unknown", and settings no screen has.
        {-1.0, 1.0}, {0.0, 1.0}, {10.0, 1.0}, {1e9, 1.0},
        {std::numeric_limits<double>::quiet_NaN(), 1.0}, {std::numeric_limits<double>::infinity(), 1.0}};
    for (const auto& [dotsPerInch, zoom] : cases)
        EXPECT_DOUBLE_EQ(ZoomForDesignSize(dotsPerInch), zoom) << dotsPerInch << " dpi";
}

// The copy starts at its own 0,0, which is why the comparisons below pass the rectangle's left and
// top separately. The rectangle must lie inside the screenshot.
wxImage Part(const wxImage& screen, const korvane::Rect& rect)
{
    return screen.GetSubImage(wxRect(rect.left, rect.top, rect.width, rect.height));
}

// Takes the same screen at normal and at large text and compares it pane by pane: the strip and
// boxes must match almost pixel for pixel, while the side column must differ.
TEST(TextSize, TheStripAndTheWheelBoxesKeepTheirSizeUnderLargeText)
{
    if (const std::string why = WhyNoWindow(); !why.empty())
        GTEST_SKIP() << why;
    // wxWidgets has to be initialised before the image handlers are added, and the PNG handler is
    // needed to read the screenshots back.
    wxInitializer wx;
    wxInitAllImageHandlers();
    const fs::path folder = fs::temp_directory_path() / ("korvane-text-size-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const korvane::fixtures::SyntheticPicture car = korvane::fixtures::MakeSyntheticCar({});
    const fs::path photo = folder / "car.bmp";
    ASSERT_TRUE(korvane::WriteBmpFile(car.pixels.data(), photo.string(), car.width, car.height));

    // The wheel-adjustment screen, where the boxes hold the most buttons.
    const auto screenAt = [&](const std::string& dpiScale) {
        const fs::path shot = folder / ("scale-" + dpiScale + ".png");
        // GDK multiplies its font resolution by GDK_DPI_SCALE: from 96 dpi, 1.5 gives 144, for
        // which the zoom is two thirds.
        std::vector<std::pair<std::string, std::string>> environment = {
            {"KORVANE_SITE_DIR", KORVANE_SOURCE_DIR "/site"}, {"GDK_DPI_SCALE", dpiScale}};
        // The left and right boxes load pages of their own, so both are waited for besides the
        // side column. The pause before the shot leaves time for the pages to be painted.
        RunWindowScript({},
                        "wait side start.php\n"
                        "click side app:french\n"
                        "wait side bienvenue.php\n"
                        "answer-open " + photo.string() + "\n"
                        "click side app:open\n"
                        "wait side detect_tut.php\n"
                        "click side app:detect\n"
                        "wait side detect_tut1.php\n"
                        "wait left bouton_gauche.htm\n"
                        "wait right bouton_droite.htm\n"
                        "sleep 700\n"
                        "shot " + shot.string() + "\n",
                        folder, environment);
        // EXPECT is used here because ASSERT can only return from a function without a result. A
        // shot that failed to load comes back as an invalid image and is stopped by the IsOk check
        // below, before any part is cut from it.
        wxImage screen;
        EXPECT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
        return screen;
    };
    const wxImage standard = screenAt("1");
    const wxImage large = screenAt("1.5");
    ASSERT_TRUE(standard.IsOk() && large.IsOk());

    // One set of rectangles serves both shots, since the panes' places depend on the screen's size
    // and not on the text size.
    const korvane::PaneLayout panes = korvane::LayoutPanes({testScreenWidth, testScreenHeight});
    for (const auto& [name, rect] : {std::pair<const char*, korvane::Rect>{"command strip", panes.command},
                                     {"left box", panes.left},
                                     {"right box", panes.right}})
        EXPECT_LT(MeanDifference(large, rect.left, rect.top, Part(standard, rect)), 0.5) << name;
    // The counter-check: if the scale had no effect at all, the two shots would be alike and the
    // comparisons above would pass without proving anything.
    EXPECT_GT(MeanDifference(large, panes.side.left, panes.side.top, Part(standard, panes.side)), 2.0)
        << "the side column did not follow the desktop's text size";

    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Loads each page of the side column at two text sizes and compares the width it was laid out to
// with the width shown. Scrolling down is expected there, but a wider page would hide its right
// edge.
TEST(TextSize, TheSideColumnsPagesFitItsWidthUnderLargeText)
{
    if (const std::string why = WhyNoWindow(); !why.empty())
        GTEST_SKIP() << why;
    wxInitializer wx;
    const fs::path folder = fs::temp_directory_path() / ("korvane-side-width-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::unique_ptr<korvane::SiteServer> server = korvane::SiteServer::Start(KORVANE_SOURCE_DIR "/site");
    ASSERT_TRUE(server) << "the site cannot be served";

    // Every page of the side column, in both languages.
    std::vector<std::string> pages = {"start.php"};
    // Twelve names in two languages, with start.php, make 25 pages: "open_tut" gives open_tut.php
    // and open_tut_en.php.
    for (const char* page : {"bienvenue", "open_tut", "detect_tut", "detect_tut1", "index_ok", "simujante",
                             "simustick", "simutrappe", "simuantenne", "posistick", "positrappe", "posiantenne"})
        for (const char* language : {"", "_en"})
            pages.push_back(std::string(page) + language + ".php");
    std::string steps = "wait side start.php\n";
    // Each page is waited for before it is measured, so the width logged is not that of the page
    // before it. The measurements follow the order of pages, which is how they are matched below.
    for (const std::string& page : pages)
        steps += "load side " + server->RootUrl() + "MiniSiteZBQ2/" + page + "\nwait side " + page +
                 "\nlog-page-width side\n";

    for (const char* dpiScale : {"1.25", "1.5"}) {
        SCOPED_TRACE(std::string("GDK_DPI_SCALE ") + dpiScale);
        const std::vector<std::string> log =
            RunWindowScript({"--site-root", server->RootUrl()}, steps, folder, {{"GDK_DPI_SCALE", dpiScale}});
        // Index of the page the next measurement belongs to; it moves on only for lines that hold
        // both widths, so other log lines do not shift the match.
        size_t next = 0;
        for (const std::string& line : log) {
            int laidOut = 0;
            int shown = 0;
            if (std::sscanf(line.c_str(), "page width side %d %d", &laidOut, &shown) != 2)
                continue;
            // Guards pages[next] against a log with more measurements than pages.
            ASSERT_LT(next, pages.size());
            EXPECT_LE(laidOut, shown) << pages[next] << ": part of the page is out of sight";
            ++next;
        }
        // Without this count, a run that stopped early or logged no widths would pass, as the loop
        // would have had nothing to compare.
        EXPECT_EQ(next, pages.size()) << "not every page was measured";
    }

    // With an error code, a failed removal does not throw and so cannot fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
