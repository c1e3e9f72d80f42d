// The whole work of a person in the real window on the bundled site, next
// to the headless runner doing the same: every step reaches the same pages,
// the saved pictures are the same file and the canvas shows that picture.
#include "screen/canvas.h"
#include "tests/window/window_run.h"

#include "picture_io/bmp_writer.h"
#include "tests/support/photo_fixture.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace korvane::testing;

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page each pane shows last, by its name below "MiniSiteZBQ2/": from
// the window's "loaded PANE ADDRESS" lines or the runner's navigate events.
std::string After(const std::string& text, const std::string& marker, char end)
{
    const size_t at = text.find(marker);
    if (at == std::string::npos)
        return {};
    const size_t from = at + marker.size();
    return text.substr(from, text.find(end, from) - from);
}

std::map<std::string, std::string> WindowPages(const std::vector<std::string>& log)
{
    std::map<std::string, std::string> pages;
    for (const std::string& line : log) {
        if (line.rfind("loaded ", 0) == 0 && line.find("/MiniSiteZBQ2/") != std::string::npos)
            pages[After(line, "loaded ", ' ')] = After(line, "/MiniSiteZBQ2/", '\n');
    }
    return pages;
}

std::map<std::string, std::string> RunnerPages(const std::vector<std::string>& events)
{
    std::map<std::string, std::string> pages;
    for (const std::string& line : events) {
        if (line.find("\"event\":\"navigate\"") != std::string::npos)
            pages[After(line, "\"pane\":\"", '"')] = After(line, "/MiniSiteZBQ2/", '"');
    }
    return pages;
}

// The first number after `"name":` (or `"name":[`) in a state event.
int Field(const std::string& event, const std::string& name)
{
    const std::string marker = "\"" + name + "\":";
    const size_t at = event.find(marker);
    if (at == std::string::npos)
        return -1;
    size_t from = at + marker.size();
    if (event[from] == '[')
        ++from;
    return std::atoi(event.c_str() + from);
}

std::vector<std::string> LinesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string LastStateEvent(const std::vector<std::string>& events)
{
    std::string last;
    for (const std::string& line : events) {
        if (line.find("\"event\":\"state\"") != std::string::npos)
            last = line;
    }
    return last;
}

TEST(WholeFlow, WindowAndHeadlessRunnerAgree)
{
#ifndef KORVANE_BATCH_PROGRAM
    GTEST_SKIP() << "no headless runner in this build";
#else
    if (const std::string why = WhyNoWindow(); !why.empty())
        GTEST_SKIP() << why;
    wxInitializer wx;
    wxInitAllImageHandlers();
    const fs::path folder = fs::temp_directory_path() / ("korvane-whole-flow-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // A real photo when the shared ones are here, else a drawn car, so the
    // whole flow runs on every machine.
    fs::path photo = korvane::fixtures::SharedPhoto("car05.jpg");
    if (photo.empty()) {
        const korvane::fixtures::SyntheticPicture car = korvane::fixtures::MakeSyntheticCar({});
        photo = folder / "drawn-car.bmp";
        ASSERT_TRUE(korvane::WriteBmpFile(car.pixels.data(), photo.string(), car.width, car.height));
    }
    const fs::path windowPicture = folder / "window.bmp";
    const fs::path batchPicture = folder / "batch.bmp";
    const fs::path shot = folder / "sepia.png";
    const std::vector<std::pair<std::string, std::string>> bundledSite = {
        {"KORVANE_SITE_DIR", KORVANE_SOURCE_DIR "/site"}};

    // Where the runner finds the left wheel: the window's pointer takes that
    // mark and moves it, the runner's drag does the same.
    const fs::path detection = folder / "detect.batch";
    std::ofstream(detection) << "french\nopen " << photo.string() << "\ndetect\nstate\n";
    const fs::path detected = folder / "detected.jsonl";
    ASSERT_EQ(RunOnPrivateScreen(KORVANE_BATCH_PROGRAM, {"--events", detected.string(), detection.string()}, bundledSite),
              0);
    const std::string found = LastStateEvent(LinesOf(detected));
    const int imageWidth = Field(found, "imageWidth"), imageHeight = Field(found, "imageHeight");
    ASSERT_GT(imageWidth, 0) << "no state event from the runner";
    const korvane::CanvasGeometry drawn =
        korvane::ComputeCanvasGeometry({testScreenWidth, testScreenHeight}, imageWidth, imageHeight);
    const int markX = drawn.left + Field(found, "wheelX") * drawn.width / imageWidth;
    const int markY = drawn.top + drawn.height - Field(found, "wheelY") * drawn.height / imageHeight;
    const std::string drag = "drag " + std::to_string(markX) + " " + std::to_string(markY) + " " +
                             std::to_string(markX + 12) + " " + std::to_string(markY - 8) + "\n";

    const std::vector<std::string> log = RunWindowScript({},
        "wait side start.php\n"
        "wait command commands0.php\n"
        "wait left bouton_before.htm\n"
        "wait right bouton_before.htm\n"
        "click side app:french\n"
        "wait side bienvenue.php\n"
        "answer-open " + photo.string() + "\n"
        "click side app:open\n"
        "wait side detect_tut.php\n"
        "wait command commands2.php\n"
        "click side app:detect\n"
        "wait side detect_tut1.php\n"
        "wait left bouton_gauche.htm\n"
        "wait right bouton_droite.htm\n"
        + drag +
        "answer-rim 4\n"
        "click side app:dialog_taille\n"
        "wait side index_ok.php\n"
        "wait left bouton_gauche_amorti.php\n"
        "click side simujante.php\n"
        "wait side simujante.php\n"
        "click side app:jante_chrome.bmp_\n"
        "wait command commands1.php\n"
        "wait right bouton_droite_amorti.php\n"
        "click side index_ok.php\n"
        "wait side index_ok.php\n"
        "click side simustick.php\n"
        "wait side simustick.php\n"
        "click side app:stick_flammes.bmp_\n"
        "wait side posistick.php\n"
        "click left app:car_down40\n"
        "sleep 500\n"
        "click command app:sepia\n"
        "sleep 500\n"
        "shot " + shot.string() + "\n"
        "answer-save " + windowPicture.string() + "\n"
        "click command app:save\n"
        "sleep 500\n",
        folder, bundledSite);
    ExpectInOrder(log, {"command french", "command open", "command detect", "command dialog_taille",
                        "rim-size-dialog Taille des jantes 12", "command jante_chrome.bmp_", "command stick_flammes.bmp_",
                        "command car_down40", "command sepia", "command save", "done"});

    const fs::path script = folder / "flow.batch";
    std::ofstream(script) << "french\nopen " << photo.string() << "\ndetect\n"
                          << drag
                          << "state\ndialog_taille 17\njante_chrome.bmp_\nstick_flammes.bmp_\ncar_down40\nsepia\n"
                             "save "
                          << batchPicture.string() << "\n";
    const fs::path events = folder / "events.jsonl";
    ASSERT_EQ(RunOnPrivateScreen(KORVANE_BATCH_PROGRAM, {"--events", events.string(), script.string()}, bundledSite), 0);

    // The same pages at the end in every pane, but the side pane that the
    // person moved to the sticker catalogue with an ordinary link: the
    // sticker then took it to its positioning page.
    const std::vector<std::string> eventLines = LinesOf(events);
    // The drag moved the mark, so the pictures below depend on it.
    const std::string afterDrag = LastStateEvent(eventLines);
    EXPECT_NE(Field(afterDrag, "wheelX"), Field(found, "wheelX")) << "the drag did not take the mark";
    auto windowPages = WindowPages(log);
    auto batchPages = RunnerPages(eventLines);
    EXPECT_EQ(windowPages.size(), 4u);
    EXPECT_EQ(windowPages["side"], "posistick.php");
    EXPECT_EQ(batchPages["side"], "index_ok.php");
    windowPages.erase("side");
    batchPages.erase("side");
    EXPECT_EQ(windowPages, batchPages);

    // The very same picture saved.
    const std::string saved = Contents(windowPicture);
    ASSERT_FALSE(saved.empty()) << "the window saved nothing";
    EXPECT_TRUE(saved == Contents(batchPicture)) << "the window and the runner saved different pictures";

    // The canvas shows it, smoothly stretched.
    wxImage picture, screen;
    ASSERT_TRUE(picture.LoadFile(batchPicture.string(), wxBITMAP_TYPE_BMP));
    ASSERT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
    const korvane::CanvasGeometry canvas = korvane::ComputeCanvasGeometry(
        {testScreenWidth, testScreenHeight}, picture.GetWidth(), picture.GetHeight());
    picture.Rescale(canvas.width, canvas.height, wxIMAGE_QUALITY_HIGH);
    EXPECT_LT(MeanDifference(screen, canvas.left, canvas.top, picture), 1.0);

    std::error_code ignored;
    fs::remove_all(folder, ignored);
#endif
}

}  // namespace
