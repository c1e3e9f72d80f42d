// Every page laid out by a real browser at the size of its pane on the
// smallest screen korvane is made for (1024 x 768): nothing may spill out
// of the pane or out of its own button. Needs Chromium; skipped without it.
#include "server/site_server.h"
#include "tests/site/site_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

struct PaneSize {
    int width;
    int height;
};

// Panes on a 1024 x 768 screen: the side column, the strip, the boxes.
PaneSize PaneOf(const std::string& page)
{
    if (page.rfind("commands", 0) == 0)
        return {1024 - 360, 85};
    if (page.rfind("bouton_", 0) == 0)
        return {150, 120};
    return {360, 768 - 30};
}

std::string FindChromium()
{
    if (const char* chosen = std::getenv("KORVANE_CHROMIUM"))
        return chosen;
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
            const fs::path candidate = fs::path(folder) / name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
        }
    }
    return "";
}

// A page of frames, one per page at its pane's size, and a script that
// reports, once everything has loaded, each page whose content is larger
// than its frame and each control whose text is larger than the control.
std::string MeasuringPage(const std::vector<std::string>& pages)
{
    std::string html = "<!DOCTYPE html><html><body>";
    for (const auto& page : pages) {
        const PaneSize pane = PaneOf(page);
        html += "<iframe src=\"" + page + "\" style=\"display:block;border:0;width:" + std::to_string(pane.width) +
                "px;height:" + std::to_string(pane.height) + "px\"></iframe>";
    }
    html += R"(<pre id="report"></pre><script>
window.addEventListener('load', () => {
  const lines = [];
  for (const frame of document.querySelectorAll('iframe')) {
    const doc = frame.contentDocument;
    const name = frame.getAttribute('src');
    const root = doc.documentElement;
    lines.push('PAGE ' + name);
    if (root.scrollWidth > frame.clientWidth || root.scrollHeight > frame.clientHeight)
      lines.push('SPILLS ' + name + ' ' + root.scrollWidth + 'x' + root.scrollHeight);
    for (const control of doc.querySelectorAll('a, .title, .caption')) {
      if (control.scrollWidth > control.clientWidth + 1 || control.scrollHeight > control.clientHeight + 1)
        lines.push('CUT ' + name + ' "' + control.textContent.trim() + '"');
    }
  }
  document.getElementById('report').textContent = lines.join('\n');
});
</script></body></html>)";
    return html;
}

std::string RunAndRead(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

TEST(PaneFit, EveryPageFitsItsPaneInABrowser)
{
    const std::string chromium = FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "no Chromium on PATH (or in KORVANE_CHROMIUM)";

    // A copy of the site with the measuring page beside the others, so the
    // script may look into the frames.
    std::string pattern = (fs::temp_directory_path() / "korvane-fit-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path copy = fs::path(pattern) / "site";
    fs::copy(test::SiteFolder(), copy, fs::copy_options::recursive);
    const auto pages = test::AllPageNames();
    std::ofstream(copy / "MiniSiteZBQ2" / "measure.htm") << MeasuringPage(pages);
    const auto server = SiteServer::Start(copy.string());
    ASSERT_NE(server, nullptr);

    // Root cannot run Chromium's sandbox; nobody else needs it turned off.
    const std::string sandbox = geteuid() == 0 ? " --no-sandbox" : "";
    const std::string dom = RunAndRead(
        "'" + chromium + "' --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
        " --disable-component-update --disable-sync --hide-scrollbars --virtual-time-budget=10000" +
        sandbox + " --user-data-dir='" + pattern + "/profile' --dump-dom '" + server->RootUrl() +
        "MiniSiteZBQ2/measure.htm' 2>/dev/null");
    fs::remove_all(pattern);

    const std::string open = "<pre id=\"report\">";
    const size_t start = dom.find(open);
    ASSERT_NE(start, std::string::npos) << "Chromium gave no page";
    std::istringstream lines(dom.substr(start + open.size(), dom.find("</pre>", start) - start - open.size()));
    std::string line;
    size_t measured = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("PAGE ", 0) == 0)
            ++measured;
        else if (!line.empty())
            ADD_FAILURE() << line;
    }
    EXPECT_EQ(measured, pages.size()) << "the measuring script did not run";
}

}  // namespace
}  // namespace korvane
