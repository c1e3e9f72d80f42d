// The real window under a private X server, driven through the links of a
// small site by the window's test script: pages, canvas and questions as a
// person meets them.
#include "app/window/canvas_picture.h"
#include "picture_io/bmp_writer.h"
#include "screen/canvas.h"
#include "screen/layout.h"
#include "server/site_server.h"
#include "tests/support/photo_fixture.h"
#include "tests/support/synthetic_car.h"
#include "tests/window/slow_site.h"
#include "tests/window/window_run.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace korvane::testing;

constexpr int screenWidth = testScreenWidth;
constexpr int screenHeight = testScreenHeight;

// A 24-bit photo with smooth gradients and hard edges, 800 x 400: both
// the stretch and the placement show in it.
std::vector<uint8_t> TestPhotoPixels(int width, int height)
{
    std::vector<uint8_t> bgr(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &bgr[(static_cast<size_t>(y) * width + x) * 3];
            const bool stripe = (x / 50 + y / 50) % 2 == 0;
            p[0] = static_cast<uint8_t>(x * 255 / width);
            p[1] = static_cast<uint8_t>(y * 255 / height);
            p[2] = stripe ? 230 : 20;
        }
    }
    return bgr;
}

// True when the file begins as a BMP does: the run wrote its picture.
bool StartsAsBmp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    return std::string(magic, 2) == "BM";
}

void SavePhoto(const std::vector<uint8_t>& bgr, int width, int height, const fs::path& file)
{
    korvane::CanvasPicture picture{bgr.data(), width, height, {0, 0, width, height}};
    ASSERT_TRUE(PictureImage(picture).SaveFile(file.string(), wxBITMAP_TYPE_BMP));
}

class EndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = WhyNoWindow(); !why.empty())
            GTEST_SKIP() << why;
        wxInitAllImageHandlers();
        folder_ = fs::temp_directory_path() / ("korvane-window-test-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        // The small site, with a sticker of our own for the catalogue.
        const fs::path site = folder_ / "site";
        fs::copy(KORVANE_SOURCE_DIR "/tests/window/site", site, fs::copy_options::recursive);
        fs::create_directories(site / "MiniSiteZBQ" / "images" / "stickers");
        wxImage sticker(200, 100);
        sticker.SetRGB(wxRect(0, 0, 200, 100), 20, 90, 230);
        ASSERT_TRUE(sticker.SaveFile((site / "MiniSiteZBQ" / "images" / "stickers" / "decal.bmp").string(),
                                     wxBITMAP_TYPE_BMP));
        server_ = korvane::SiteServer::Start(site.string());
        ASSERT_TRUE(server_) << "the test site cannot be served";
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Runs the script; the log once the window has closed.
    std::vector<std::string> Run(const std::string& steps)
    {
        return RunWindowScript({"--site-root", server_->RootUrl()}, steps, folder_);
    }

    std::string Page(const std::string& name) const { return server_->RootUrl() + "MiniSiteZBQ2/" + name; }

    // A car whose wheels the detector finds: a real photo when the shared
    // ones are here, else a drawn car.
    fs::path CarPhoto() const
    {
        const std::string shared = korvane::fixtures::SharedPhotoDir();
        if (!shared.empty() && fs::exists(fs::path(shared) / "car05.jpg"))
            return fs::path(shared) / "car05.jpg";
        const korvane::fixtures::SyntheticPicture car = korvane::fixtures::MakeSyntheticCar({});
        const fs::path drawn = folder_ / "drawn-car.bmp";
        EXPECT_TRUE(korvane::WriteBmpFile(car.pixels.data(), drawn.string(), car.width, car.height));
        return drawn;
    }

    // The steps that choose French and open the photo, ending on the page that
    // offers detection.
    static std::string StepsToOpen(const fs::path& photo)
    {
        return "wait side start.php\n"
               "click side App:french\n"
               "wait side bienvenue.php\n"
               "answer-open " + photo.string() + "\n"
               "click side app:open\n"
               "wait side detect_tut.php\n";
    }

    // Opens a plain photo and saves it under `saved`, the answer to the save
    // chooser; the log once the window has closed.
    std::vector<std::string> RunSavingAPhotoAs(const fs::path& saved)
    {
        SavePhoto(TestPhotoPixels(800, 400), 800, 400, folder_ / "photo.bmp");
        return Run(StepsToOpen(folder_ / "photo.bmp") +
                   "answer-save " + saved.string() + "\n"
                   "click command app:save\n"
                   "sleep 500\n");
    }

    // The steps that open the car, detect its wheels and confirm them at 17
    // inches, ending on the menu.
    std::string StepsToTheMenu() const
    {
        return StepsToOpen(CarPhoto()) +
               "click side app:detect\n"
               "wait side detect_tut1.php\n"
               "wait left bouton_gauche.htm\n"
               "answer-rim 4\n"
               "click left app:dialog_taille\n"
               "wait side index_ok.php\n";
    }

    // From the menu: a sticker chosen, its positioning page shown.
    std::string StepsToThePositioningPage() const
    {
        return StepsToTheMenu() +
               "click side app:stick_decal.bmp_\n"
               "wait command commands1.php\n"
               "load side " + Page("posistick.php") + "\n"
               "wait side posistick.php\n";
    }

    wxInitializer wx_;
    fs::path folder_;
    std::unique_ptr<korvane::SiteServer> server_;
};

TEST_F(EndToEnd, OpensAPhotoThroughThePagesAndDrawsItOnTheCanvas)
{
    const int width = 800, height = 400;
    const std::vector<uint8_t> photo = TestPhotoPixels(width, height);
    SavePhoto(photo, width, height, folder_ / "photo.bmp");
    const fs::path shot = folder_ / "photo.png";

    const std::vector<std::string> log = Run(
        "wait side start.php\n"
        "wait command commands0.php\n"
        "wait left bouton_before.htm\n"
        "wait right bouton_before.htm\n"
        // A file dropped on a pane is opened, not shown in the pane.
        "load left file://" + (folder_ / "photo.bmp").string() + "\n"
        "sleep 500\n"
        "wait left bouton_before.htm\n"
        // An ordinary link is followed, an app: link in any case is not.
        "click side notes.htm\n"
        "wait side notes.htm\n"
        "click side start.php\n" +
        StepsToOpen(folder_ / "photo.bmp") +
        "wait command commands2.php\n"
        "sleep 500\n"
        "shot " + shot.string() + "\n");

    ExpectInOrder(log, {
        "loaded side " + Page("start.php"),
        "dropped " + (folder_ / "photo.bmp").string(),
        "finished dropped " + (folder_ / "photo.bmp").string(),
        "loaded side " + Page("notes.htm"),
        "loaded side " + Page("start.php"),
        "command french",
        "loaded side " + Page("bienvenue.php"),
        "command open",
        "shot " + shot.string(),
        "done",
    });
    for (const std::string& line : log) {
        if (line.rfind("loaded ", 0) == 0) {
            EXPECT_EQ(line.find(" app:"), std::string::npos) << "an app: address was loaded: " << line;
            EXPECT_EQ(line.find(" file:"), std::string::npos) << "a dropped file was shown in a pane: " << line;
        }
    }

    // The canvas shows the photo stretched smoothly to its place.
    wxImage screen;
    ASSERT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
    ASSERT_EQ(screen.GetWidth(), screenWidth);
    const korvane::CanvasGeometry canvas = korvane::ComputeCanvasGeometry({screenWidth, screenHeight}, width, height);
    const wxImage expected = StretchedPicture({photo.data(), width, height, {canvas.left, canvas.top, canvas.width, canvas.height}});
    // The screen holds the very bitmap the window drew: no more than
    // rounding may differ.
    EXPECT_LT(MeanDifference(screen, canvas.left, canvas.top, expected), 1.0);
    // Around the picture, the canvas colour.
    EXPECT_EQ(screen.GetRed(canvas.left - 10, canvas.top + 10), 152);
    EXPECT_EQ(screen.GetGreen(canvas.left - 10, canvas.top + 10), 24);
    EXPECT_EQ(screen.GetBlue(canvas.left - 10, canvas.top + 10), 2);
}

TEST_F(EndToEnd, ASecondPhotoOfAnotherShapeLeavesNothingOfTheFirstAroundIt)
{
    // The first photo is drawn taller than the second: without a fresh
    // background its top and bottom would stay on screen.
    SavePhoto(TestPhotoPixels(800, 600), 800, 600, folder_ / "tall.bmp");
    const int width = 800, height = 300;
    SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / "wide.bmp");
    const fs::path shot = folder_ / "second.png";

    Run(StepsToOpen(folder_ / "tall.bmp") +
        "answer-open " + (folder_ / "wide.bmp").string() + "\n"
        "click command app:open\n"
        "sleep 500\n"
        "wait side detect_tut.php\n"
        "shot " + shot.string() + "\n");

    wxImage screen;
    ASSERT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
    const korvane::CanvasGeometry canvas = korvane::ComputeCanvasGeometry({screenWidth, screenHeight}, width, height);
    for (const int y : {canvas.top - 20, canvas.top + canvas.height + 20}) {
        SCOPED_TRACE(y);
        const int x = canvas.left + canvas.width / 2;
        EXPECT_EQ(screen.GetRed(x, y), 152);
        EXPECT_EQ(screen.GetGreen(x, y), 24);
        EXPECT_EQ(screen.GetBlue(x, y), 2);
    }
}

TEST_F(EndToEnd, APhotoDraggedFromAnotherProgramOpensWhereverItIsDropped)
{
    // Real drops, from another program through the X server, one after the
    // other on the canvas and on the panes: no pane's browser may swallow one.
    SavePhoto(TestPhotoPixels(800, 400), 800, 400, folder_ / "first.bmp");
    SavePhoto(TestPhotoPixels(900, 300), 900, 300, folder_ / "second.bmp");
    const std::string first = (folder_ / "first.bmp").string();
    const std::string second = (folder_ / "second.bmp").string();
    const std::vector<std::pair<std::string, std::string>> drops = {
        {"canvas", first}, {"side", second}, {"left", first}, {"side", second}, {"command", first}};

    std::string steps = "wait side start.php\n"
                        "click side App:french\n"
                        "wait side bienvenue.php\n";
    std::vector<std::string> expected;
    for (const auto& [place, photo] : drops) {
        steps += "drop " + place + " " + photo + "\nsleep 500\n";
        expected.push_back("step drop " + place + " " + photo);
        expected.push_back("finished dropped " + photo);
    }
    const std::vector<std::string> log = Run(steps);

    expected.push_back("done");
    ExpectInOrder(log, expected);
}

TEST_F(EndToEnd, ANoticeNamingALongFileStaysNarrowerThanTheScreen)
{
    // A name of 200 letters and underscores has nowhere to break: the
    // notice saying where the picture went grew wider than the screen and
    // cut the name off.
    std::string name;
    while (name.size() < 200)
        name += "voiture_tunee_";
    const fs::path saved = folder_ / (name + ".png");

    const std::vector<std::string> log = RunSavingAPhotoAs(saved);

    ASSERT_TRUE(fs::exists(saved));
    int width = -1;
    for (const std::string& line : log)
        std::sscanf(line.c_str(), "notice width %d", &width);
    EXPECT_GT(width, 0);
    EXPECT_LT(width, screenWidth / 2);
}

// The text of the notice logged last, without its blanks: the wrapping
// turns spaces into line ends and cuts long words anywhere.
std::string LastNoticeTextWithoutBlanks(const std::vector<std::string>& log)
{
    std::string text;
    for (const std::string& line : log) {
        if (line.rfind("notice text ", 0) == 0)
            text = line.substr(12);
    }
    std::erase_if(text, [](char c) { return c == ' '; });
    return text;
}

TEST_F(EndToEnd, ANoticeShowsAnAmpersandInANameAsItIs)
{
    // The notice's text was read as a label with keyboard shortcuts: "R&D"
    // showed as "RD", "&&" as "&".
    const fs::path saved = folder_ / "R&D && co.png";

    const std::vector<std::string> log = RunSavingAPhotoAs(saved);

    ASSERT_TRUE(fs::exists(saved));
    std::string name = saved.string();
    std::erase_if(name, [](char c) { return c == ' '; });
    EXPECT_NE(LastNoticeTextWithoutBlanks(log).find(name), std::string::npos) << LastNoticeTextWithoutBlanks(log);
}

TEST_F(EndToEnd, ANoticeNamingAVeryLongPathKeepsItsButtonOnTheScreen)
{
    // A path of 3,600 letters filled some 70 lines: the notice grew taller
    // than the screen, its OK button below the screen's edge.
    fs::path saved = folder_;
    for (int level = 0; level < 18; ++level)
        saved /= std::string(199, static_cast<char>('a' + level)) + "/";
    fs::create_directories(saved);
    saved /= "voiture.png";

    const std::vector<std::string> log = RunSavingAPhotoAs(saved);

    ASSERT_TRUE(fs::exists(saved));
    int height = -1;
    for (const std::string& line : log)
        std::sscanf(line.c_str(), "notice height %d", &height);
    EXPECT_GT(height, 0);
    EXPECT_LT(height, screenHeight * 3 / 4);
    // What is left out is the middle: the start of the text and the end of
    // the path, the file's name, are still read.
    const std::string text = LastNoticeTextWithoutBlanks(log);
    EXPECT_EQ(text.rfind("L'imageaétéenregistrée", 0), 0u) << text;
    EXPECT_NE(text.find("…"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(150, 'r') + "/voiture.png»."), std::string::npos) << text;
}

TEST_F(EndToEnd, TheFileExistsQuestionForAVeryLongPathKeepsItsButtonsOnTheScreen)
{
    // Saved under a name without an ending, the picture goes to NAME.bmp;
    // that file existing, the question names it: a path of 3,600 letters
    // filled some 70 lines, and the Yes and No buttons were below the
    // screen's edge.
    SavePhoto(TestPhotoPixels(800, 400), 800, 400, folder_ / "photo.bmp");
    fs::path folder = folder_;
    for (int level = 0; level < 18; ++level)
        folder /= std::string(199, static_cast<char>('a' + level));
    fs::create_directories(folder);
    SavePhoto(TestPhotoPixels(800, 400), 800, 400, folder / "voiture.bmp");

    const std::vector<std::string> log = Run(StepsToOpen(folder_ / "photo.bmp") +
                                             "answer-save " + (folder / "voiture").string() + "\n"
                                             "answer-yes-no no\n"
                                             "click command app:save\n"
                                             "sleep 500\n");

    int height = -1;
    std::string text;
    for (const std::string& line : log) {
        std::sscanf(line.c_str(), "yes-no text height %d", &height);
        if (line.rfind("yes-no text ", 0) == 0 && line.rfind("yes-no text height ", 0) != 0)
            text = line.substr(12);
    }
    EXPECT_GT(height, 0);
    EXPECT_LT(height, screenHeight * 3 / 4);
    std::erase_if(text, [](char c) { return c == ' '; });
    EXPECT_NE(text.find("…"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(150, 'r') + "/voiture.bmp»existedéjà"), std::string::npos) << text;
}

TEST_F(EndToEnd, UnderAWindowManagerTheWindowStartsInTheScreensCorner)
{
    // A window manager places a new window as it likes: this one put it
    // half off the screen, showing a quarter of the controls.
    if (const std::string why = WhyNoWindowManager(); !why.empty())
        GTEST_SKIP() << why;
    const std::vector<std::string> log = RunWindowScriptUnderWindowManager(
        {"--site-root", server_->RootUrl()}, "wait side start.php\nsleep 1000\nlog-position\n", folder_);

    int x = -1, y = -1;
    for (const std::string& line : log)
        std::sscanf(line.c_str(), "window at %d %d", &x, &y);
    // At most the manager's frame away from the corner.
    constexpr int frameAllowance = 50;
    EXPECT_TRUE(x >= 0 && x <= frameAllowance && y >= 0 && y <= frameAllowance) << "at " << x << " " << y;
}

TEST_F(EndToEnd, OnADoubleDensityScreenTheCanvasIsDrawnAtTheScreensOwnPixels)
{
    // GDK_SCALE=2, as on a 4K laptop: the window is laid out in points of
    // two by two pixels. The canvas was drawn at that half resolution and
    // doubled by the toolkit, a blur over the whole photo.
    const int width = 800, height = 400;
    const std::vector<uint8_t> photo = TestPhotoPixels(width, height);
    SavePhoto(photo, width, height, folder_ / "photo.bmp");
    const fs::path shot = folder_ / "photo.png";
    RunWindowScript({"--site-root", server_->RootUrl()},
                    StepsToOpen(folder_ / "photo.bmp") + "sleep 500\nshot " + shot.string() + "\n", folder_,
                    {{"GDK_SCALE", "2"}});

    wxImage screen;
    ASSERT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
    constexpr int scale = 2;
    const korvane::CanvasGeometry canvas =
        korvane::ComputeCanvasGeometry({screenWidth / scale, screenHeight / scale}, width, height);
    ASSERT_GT(canvas.height, 0);
    const korvane::Rect pixels{scale * canvas.left, scale * canvas.top, scale * canvas.width, scale * canvas.height};
    const wxImage expected = StretchedPicture({photo.data(), width, height, pixels});
    EXPECT_LT(MeanDifference(screen, pixels.left, pixels.top, expected), 1.0);
}

TEST_F(EndToEnd, UnderADesktopsPanelEveryPaneShowsWhole)
{
    // A desktop's panel along the bottom of the screen, as the manager's
    // margin, which it leaves out of the work area as it does a panel.
    // Sized to the whole screen, the window went under the panel: the
    // bottom boxes' lowest buttons were hidden there.
    if (const std::string why = WhyNoWindowManager(); !why.empty())
        GTEST_SKIP() << why;
    const fs::path settings = folder_ / "openbox.xml";
    std::ofstream(settings) << "<?xml version=\"1.0\"?>\n"
                               "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                               "<margins><top>0</top><bottom>48</bottom><left>0</left><right>0</right></margins>\n"
                               "</openbox_config>\n";
    const std::vector<std::string> log = RunWindowScriptUnderWindowManager(
        {"--site-root", server_->RootUrl()}, "wait side start.php\nsleep 1000\nlog-panes\n", folder_, settings);

    std::map<std::string, wxRect> shown;
    for (const std::string& line : log) {
        char name[32] = {};
        wxRect rect;
        if (std::sscanf(line.c_str(), "work area %d %d %d %d", &rect.x, &rect.y, &rect.width, &rect.height) == 4)
            shown["work area"] = rect;
        else if (std::sscanf(line.c_str(), "client %d %d %d %d", &rect.x, &rect.y, &rect.width, &rect.height) == 4)
            shown["client"] = rect;
        else if (std::sscanf(line.c_str(), "pane %31s %d %d %d %d", name, &rect.x, &rect.y, &rect.width,
                             &rect.height) == 5)
            shown[name] = rect;
    }
    ASSERT_EQ(shown.size(), 6u);
    // The manager took the margin for a panel.
    EXPECT_EQ(shown["work area"].GetBottom(), screenHeight - 48 - 1);
    for (const char* pane : {"side", "command", "left", "right"}) {
        SCOPED_TRACE(pane);
        EXPECT_TRUE(shown["work area"].Contains(shown[pane]));
        EXPECT_TRUE(shown["client"].Contains(shown[pane]));
    }
    // The boxes keep their place against the bottom of what shows.
    EXPECT_EQ(shown["client"].GetBottom() - shown["left"].GetBottom(), 30);
    EXPECT_EQ(shown["right"].GetRight(), shown["side"].GetLeft() - 1);
}

TEST_F(EndToEnd, WhileTheManagerFramesTheWindowNoPaneIsGivenANegativeSize)
{
    // Before the manager has framed the window its client area can be a
    // pixel across; the panes laid out on it came out of negative size,
    // which GTK refuses with a critical warning. Made fatal here, a
    // critical ends the run.
    if (const std::string why = WhyNoWindowManager(); !why.empty())
        GTEST_SKIP() << why;
    const std::vector<std::string> log =
        RunWindowScriptUnderWindowManager({"--site-root", server_->RootUrl()}, "wait side start.php\nlog-panes\n",
                                          folder_, {}, {{"G_DEBUG", "fatal-criticals"}});
    ExpectInOrder(log, {"done"});
}

TEST_F(EndToEnd, DetectsAsksTheRimSizeAndSaves)
{
    const fs::path photo = CarPhoto();
    const fs::path saved = folder_ / "result.bmp";

    const std::vector<std::string> log = Run(
        StepsToOpen(photo) +
        "click side app:detect\n"
        "wait side detect_tut1.php\n"
        "wait left bouton_gauche.htm\n"
        "wait right bouton_droite.htm\n"
        // This link sends a second command while the question is open.
        "answer-rim 4 after 1000\n"
        "click left app:dialog_taille\n"
        "wait side index_ok.php\n"
        "wait left bouton_gauche_amorti.php\n"
        // The English question, cancelled with Esc, keeps the state it finds.
        "answer-rim escape\n"
        "click side app:dialog_taille_en\n"
        "sleep 300\n"
        "wait side index_ok.php\n"
        // The catalogue's last character is cut: the link names decal.bmp.
        "click side app:stick_decal.bmp_\n"
        "wait command commands1.php\n"
        "drag-overlay 60 -40\n"
        "answer-save " + saved.string() + "\n"
        "click side app:save\n");

    ExpectInOrder(log, {
        "command detect",
        "loaded side " + Page("detect_tut1.php"),
        "command dialog_taille",
        "rim-size-dialog Taille des jantes 12",
        "finished command dialog_taille",
        "command left_plus",
        "finished command left_plus",
        "loaded side " + Page("index_ok.php"),
        "command dialog_taille_en",
        "rim-size-dialog Wheels/Rims Size 12",
        "finished command dialog_taille_en",
        "command stick_decal.bmp_",
        "cursor cross",
        "command save",
        "done",
    });

    // The sticker followed the pointer: 60 pixels right and 40 up on the
    // canvas, in picture pixels.
    int canvasWidth = 0, canvasHeight = 0, pictureWidth = 0, pictureHeight = 0;
    int beforeX = 0, beforeY = 0, afterX = 0, afterY = 0;
    for (const std::string& line : log) {
        std::sscanf(line.c_str(), "canvas %d %d picture %d %d", &canvasWidth, &canvasHeight, &pictureWidth, &pictureHeight);
        std::sscanf(line.c_str(), "overlay before %d %d", &beforeX, &beforeY);
        std::sscanf(line.c_str(), "overlay after %d %d", &afterX, &afterY);
    }
    ASSERT_GT(canvasWidth, 0) << "no drag";
    EXPECT_EQ(afterX - beforeX, 60 * pictureWidth / canvasWidth);
    EXPECT_EQ(afterY - beforeY, 40 * pictureHeight / canvasHeight);
    EXPECT_TRUE(StartsAsBmp(saved)) << "no picture was saved";
}

TEST_F(EndToEnd, ASlowDownloadShowsItsDialogAndCancelChangesNothing)
{
    const int width = 800, height = 400;
    SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / "photo.bmp");
    const std::string root = server_->RootUrl();
    const int sitePort = std::stoi(root.substr(root.rfind(':') + 1));
    SlowSite slow(sitePort, "/images/stickers/decal.bmp");
    ASSERT_NE(slow.Port(), 0);
    const fs::path before = folder_ / "before.png", waiting = folder_ / "waiting.png", after = folder_ / "after.png";

    const std::vector<std::string> log = RunWindowScript(
        {"--site-root", slow.RootUrl()},
        StepsToOpen(folder_ / "photo.bmp") +
        "load side " + slow.RootUrl() + "MiniSiteZBQ2/index_ok.php\n"
        "wait side index_ok.php\n"
        "sleep 300\n"
        "log-state\n"
        "shot " + before.string() + "\n"
        "click side app:stick_decal.bmp_\n"
        "wait-dialog Téléchargement…\n"
        "dialog-shot " + waiting.string() + "\n"
        "dialog-cancel\n"
        "sleep 500\n"
        "log-state\n"
        "shot " + after.string() + "\n",
        folder_);

    ExpectInOrder(log, {
        "command stick_decal.bmp_",
        "dialog Téléchargement…",
        "pressing cancel of Téléchargement…",
        "finished command stick_decal.bmp_",
        "done",
    });
    for (const std::string& line : log)
        EXPECT_NE(line.rfind("notice ", 0), 0u) << "a cancel was reported: " << line;
    EXPECT_EQ(slow.HeldRequests(), 1);
    std::vector<std::string> states;
    for (const std::string& line : log) {
        if (line.rfind("state ", 0) == 0)
            states.push_back(line);
    }
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], states[0]) << "the cancelled download changed the state";

    // The canvas is what it was before the click.
    wxImage first, last;
    ASSERT_TRUE(first.LoadFile(before.string(), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(last.LoadFile(after.string(), wxBITMAP_TYPE_PNG));
    const korvane::CanvasGeometry canvas = korvane::ComputeCanvasGeometry({screenWidth, screenHeight}, width, height);
    EXPECT_EQ(MeanDifference(last, canvas.left, canvas.top, first.GetSubImage(wxRect(canvas.left, canvas.top, canvas.width, canvas.height))), 0.0);
}

// Ctrl+Z right after choosing the language keeps it: the photo opened next
// shows its detection pages, not the welcome page.
TEST_F(EndToEnd, AnUndoOnTheWelcomePageKeepsTheLanguage)
{
    const int width = 800, height = 400;
    SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / "photo.bmp");
    const std::vector<std::string> log = Run(
        "wait side start.php\n"
        "click side App:french\n"
        "wait side bienvenue.php\n"
        "key ctrl+z\n"
        "answer-open " + (folder_ / "photo.bmp").string() + "\n"
        "click side app:open\n"
        "sleep 1000\n"
        "log-state\n");
    ExpectInOrder(log, {"command undo", "command open", "done"});
    bool detectionPages = false;
    for (const std::string& line : log)
        detectionPages = detectionPages || line.find("loaded side " + Page("detect_tut.php")) == 0;
    EXPECT_TRUE(detectionPages) << "the photo did not lead on to detection";
}

// A pane whose page process ended (a crash) loads its page again: before,
// it stayed blank and took no click, and no language could be chosen.
TEST_F(EndToEnd, APaneWhosePageProcessEndedLoadsItsPageAgain)
{
    const std::vector<std::string> log = Run(
        "wait side start.php\n"
        "kill-page-processes\n"
        "sleep 2000\n"
        "click side App:french\n"
        "wait side bienvenue.php\n");
    ExpectInOrder(log, {"command french", "done"});
    bool killed = false;
    for (const std::string& line : log)
        killed = killed || (line.rfind("killed ", 0) == 0 && line != "killed 0 page processes");
    EXPECT_TRUE(killed) << "no page process was found to end";
}

// A catalogue name of hundreds of characters, which a site may give: the
// dialog stays on the screen, its Cancel in reach.
TEST_F(EndToEnd, ADownloadOfAVeryLongNameKeepsItsDialogOnTheScreen)
{
    const int width = 800, height = 400;
    SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / "photo.bmp");
    const std::string root = server_->RootUrl();
    const std::string name = "decal" + std::string(400, 'w');
    SlowSite slow(std::stoi(root.substr(root.rfind(':') + 1)), "/images/stickers/" + name + ".bmp");
    ASSERT_NE(slow.Port(), 0);
    std::ofstream(folder_ / "site" / "MiniSiteZBQ2" / "long_name.php")
        << "<!DOCTYPE html><html><body><a href=\"app:stick_" << name << ".bmp_\">Sticker</a></body></html>\n";

    const std::vector<std::string> log = RunWindowScript(
        {"--site-root", slow.RootUrl()},
        StepsToOpen(folder_ / "photo.bmp") +
        "load side " + slow.RootUrl() + "MiniSiteZBQ2/long_name.php\n"
        "wait side long_name.php\n"
        "click side app:stick_" + name + ".bmp_\n"
        "wait-dialog Téléchargement…\n"
        "dialog-cancel\n"
        "sleep 300\n",
        folder_);

    ExpectInOrder(log, {"dialog Téléchargement…", "pressing cancel of Téléchargement…", "done"});
    int dialogWidth = 0, dialogHeight = 0;
    for (const std::string& line : log) {
        std::sscanf(line.c_str(), "dialog width %d", &dialogWidth);
        std::sscanf(line.c_str(), "dialog height %d", &dialogHeight);
    }
    EXPECT_GT(dialogWidth, 0);
    EXPECT_LT(dialogWidth, screenWidth / 2);
    EXPECT_LT(dialogHeight, screenHeight / 2);
}

TEST_F(EndToEnd, TheRimSizeQuestionTakesOnlyOneOfItsSizesAndOpensOnTheConfirmedOne)
{
    const int width = 800, height = 400;
    SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / "photo.bmp");

    const std::vector<std::string> log = Run(
        StepsToOpen(folder_ / "photo.bmp") +
        "load side " + Page("index_ok.php") + "\n"
        "wait side index_ok.php\n"
        // Enter on an empty list and on 12, which is not offered, does
        // nothing; on 17 it answers.
        "answer-rim keys Return 1 2 Return BackSpace 7 Return\n"
        "click side app:dialog_taille_en\n"
        "sleep 300\n"
        "log-state\n"
        // Changing the size starts from the one confirmed; Esc keeps it.
        "answer-rim keys Escape\n"
        "click side app:dialog_taille_en\n"
        "sleep 300\n"
        "log-state\n");

    ExpectInOrder(log, {
        "command dialog_taille_en",
        "rim-size-dialog shows none ok off",
        "finished command dialog_taille_en",
        "state 7 layer 0 on 00000 rim 17",
        "command dialog_taille_en",
        "rim-size-dialog shows 17 ok on",
        "finished command dialog_taille_en",
        "state 7 layer 0 on 00000 rim 17",
        "done",
    });
}

TEST_F(EndToEnd, QuittingWithUnsavedWorkAsksFirst)
{
    const int width = 800, height = 400;
    SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / "photo.bmp");
    const fs::path saved = folder_ / "on-quit.bmp";

    const std::vector<std::string> log = Run(
        StepsToOpen(folder_ / "photo.bmp") +
        "load side " + Page("index_ok.php") + "\n"
        "wait side index_ok.php\n"
        "click side app:stick_decal.bmp_\n"
        "wait command commands1.php\n"
        // The close box, cancelled: the window stays.
        "answer-save-changes cancel\n"
        "close\n"
        "sleep 500\n"
        "log-state\n"
        // Ctrl+Q, and Esc in the question: the window stays.
        "answer-save-changes keys Escape\n"
        "key ctrl+q\n"
        "sleep 500\n"
        "log-state\n"
        // The end of the script closes the window: save, then quit.
        "answer-save-changes save\n"
        "answer-save " + saved.string() + "\n");

    ExpectInOrder(log, {
        "command stick_decal.bmp_",
        "save-changes-dialog korvane",
        "state 5 layer 14 on 00100 rim 0",
        "save-changes-dialog korvane",
        "state 5 layer 14 on 00100 rim 0",
        "done",
        "save-changes-dialog korvane",
        "save-chooser 18",
        "released side",
    });
    EXPECT_TRUE(StartsAsBmp(saved)) << "quitting did not save";
}

// The lines of a run that say which questions came and which photo was
// shown after each step.
std::vector<std::string> QuestionsAndPhotos(const std::vector<std::string>& log)
{
    const std::string kept[] = {"save-changes-dialog", "open-chooser", "save-chooser", "notice Image", "photo ", "state "};
    std::vector<std::string> lines;
    for (const std::string& line : log) {
        for (const std::string& start : kept) {
            if (line.rfind(start, 0) == 0)
                lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(EndToEnd, OpeningAnotherPhotoOverUnsavedWorkAsksFirst)
{
    SavePhoto(TestPhotoPixels(800, 400), 800, 400, folder_ / "first.bmp");
    SavePhoto(TestPhotoPixels(900, 300), 900, 300, folder_ / "second.bmp");
    const fs::path saved = folder_ / "before-open.bmp";
    const std::string stick = "load side " + Page("index_ok.php") + "\n"
                              "wait side index_ok.php\n"
                              "click side app:stick_decal.bmp_\n"
                              "wait command commands1.php\n";

    const std::vector<std::string> log = Run(
        StepsToOpen(folder_ / "first.bmp") + stick +
        // The strip's "open", cancelled: the photo and its sticker stay.
        "load command " + Page("commands.php") + "\n"
        "wait command commands.php\n"
        "answer-save-changes cancel\n"
        "click command app:open\n"
        "sleep 500\n"
        "log-photo\n"
        "log-state\n"
        // Ctrl+O, Save, and the save's chooser cancelled: nothing opens.
        "answer-save-changes save\n"
        "key ctrl+o\n"
        "sleep 500\n"
        "log-photo\n"
        "log-state\n"
        // Ctrl+O, Save: the picture is written, then the second photo opens.
        "answer-save-changes save\n"
        "answer-save " + saved.string() + "\n"
        "answer-open " + (folder_ / "second.bmp").string() + "\n"
        "key ctrl+o\n"
        "wait side detect_tut.php\n"
        "log-photo\n" +
        // A sticker on the second, then a photo dropped, discarding it.
        stick +
        "answer-save-changes discard\n"
        "drop canvas " + (folder_ / "first.bmp").string() + "\n"
        "wait side detect_tut.php\n"
        "log-photo\n"
        // Nothing unsaved: the dropped photo opens without a question.
        "drop side " + (folder_ / "second.bmp").string() + "\n"
        "sleep 500\n"
        "log-photo\n");

    EXPECT_EQ(QuestionsAndPhotos(log), (std::vector<std::string>{
                                           "open-chooser 18",
                                           "save-changes-dialog korvane",
                                           "photo 800 400",
                                           "state 5 layer 14 on 00100 rim 0",
                                           "save-changes-dialog korvane",
                                           "save-chooser 18",
                                           "photo 800 400",
                                           "state 5 layer 14 on 00100 rim 0",
                                           "save-changes-dialog korvane",
                                           "save-chooser 18",
                                           "notice Image enregistrée",
                                           "open-chooser 18",
                                           "photo 900 300",
                                           "save-changes-dialog korvane",
                                           "photo 800 400",
                                           "photo 900 300",
                                       }));
    EXPECT_TRUE(StartsAsBmp(saved)) << "the work was not saved before the other photo opened";
}

// The canvas of the three screenshots of a drag: the one while the button
// was held differs from the one before the press and is the one after the
// release.
void ExpectDrawnWhileHeldAsReleased(const fs::path& before, const fs::path& held, const fs::path& released,
                                    int pictureWidth, int pictureHeight)
{
    wxImage first, whileHeld, last;
    ASSERT_TRUE(first.LoadFile(before.string(), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(whileHeld.LoadFile(held.string(), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(last.LoadFile(released.string(), wxBITMAP_TYPE_PNG));
    const korvane::CanvasGeometry canvas =
        korvane::ComputeCanvasGeometry({screenWidth, screenHeight}, pictureWidth, pictureHeight);
    const wxRect area(canvas.left, canvas.top, canvas.width, canvas.height);
    EXPECT_GT(MeanDifference(whileHeld, canvas.left, canvas.top, first.GetSubImage(area)), 0.0) << "nothing moved while held";
    EXPECT_EQ(MeanDifference(whileHeld, canvas.left, canvas.top, last.GetSubImage(area)), 0.0);
}

// The overlay's place and size from a "overlay at X Y size W H" line.
struct LoggedOverlay {
    int x = 0, y = 0, width = 0, height = 0;
};

std::vector<LoggedOverlay> LoggedOverlays(const std::vector<std::string>& log)
{
    std::vector<LoggedOverlay> overlays;
    for (const std::string& line : log) {
        LoggedOverlay o;
        if (std::sscanf(line.c_str(), "overlay at %d %d size %d %d", &o.x, &o.y, &o.width, &o.height) == 4)
            overlays.push_back(o);
    }
    return overlays;
}

TEST_F(EndToEnd, TheStickerFollowsThePointerWhileHeldAndTheKeysMoveAndResizeIt)
{
    const fs::path before = folder_ / "before.png", held = folder_ / "held.png", released = folder_ / "released.png";

    const std::vector<std::string> log = Run(
        StepsToTheMenu() +
        "click side app:stick_decal.bmp_\n"
        "wait command commands1.php\n"
        "sleep 300\n"
        "log-overlay\n"
        "shot " + before.string() + "\n"
        "pointer-down-overlay\n"
        "pointer-move 60 -40\n"
        "shot " + held.string() + "\n"
        // Held: drawn moved, the state not yet.
        "log-overlay\n"
        "pointer-up\n"
        "sleep 300\n"
        "shot " + released.string() + "\n"
        "log-overlay\n"
        "key Right\n"
        "log-overlay\n"
        "key shift+Up\n"
        "log-overlay\n"
        "key plus\n"
        "log-overlay\n"
        "key minus\n"
        "log-overlay\n"
        "key ctrl+z\n"
        "log-overlay\n"
        "key ctrl+z\n"
        "log-overlay\n"
        "key ctrl+shift+z ctrl+y\n"
        "log-overlay\n");

    ExpectInOrder(log, {"key move 1 0", "key move 0 10", "key grow", "key shrink", "command undo", "command undo",
                        "command redo", "command redo", "done"});
    for (const std::string& line : log)
        EXPECT_EQ(line.rfind("notice ", 0), std::string::npos) << "a key was taken for a catalogue name: " << line;
    int canvasWidth = 0, canvasHeight = 0, pictureWidth = 0, pictureHeight = 0;
    for (const std::string& line : log)
        std::sscanf(line.c_str(), "canvas %d %d picture %d %d", &canvasWidth, &canvasHeight, &pictureWidth, &pictureHeight);
    ASSERT_GT(canvasWidth, 0) << "no press on the overlay";
    const std::vector<LoggedOverlay> overlays = LoggedOverlays(log);
    ASSERT_EQ(overlays.size(), 10u);
    EXPECT_EQ(overlays[1].x, overlays[0].x) << "the state moved before the release";
    EXPECT_EQ(overlays[1].y, overlays[0].y);
    // The release rule: the whole way from the press, in picture pixels.
    EXPECT_EQ(overlays[2].x - overlays[0].x, 60 * pictureWidth / canvasWidth);
    EXPECT_EQ(overlays[2].y - overlays[0].y, 40 * pictureHeight / canvasHeight);
    EXPECT_EQ(overlays[3].x, overlays[2].x + 1);
    EXPECT_EQ(overlays[4].y, overlays[3].y + 10);
    EXPECT_GT(overlays[5].width, overlays[4].width);
    EXPECT_LT(overlays[6].width, overlays[5].width);
    // Undo steps back through the keys' changes too, redo forth again.
    EXPECT_EQ(overlays[7].width, overlays[5].width);
    EXPECT_EQ(overlays[8].width, overlays[4].width);
    EXPECT_EQ(overlays[9].width, overlays[6].width);
    EXPECT_EQ(overlays[9].y, overlays[6].y);

    // What was drawn while held is what the release left.
    ExpectDrawnWhileHeldAsReleased(before, held, released, pictureWidth, pictureHeight);
}

TEST_F(EndToEnd, ThePhotoBeforeTheChangesSaysSoOnTheScreen)
{
    // A wide photo, and a tall one, which begins under the command strip.
    for (const auto& [width, height] : {std::pair{800, 400}, std::pair{500, 800}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const std::string name = "photo-" + std::to_string(height) + ".bmp";
        SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / name);
        const fs::path comparing = folder_ / "comparing.png", back = folder_ / "back.png";

        Run(StepsToOpen(folder_ / name) +
            "load side " + Page("index_ok.php") + "\n"
            "wait side index_ok.php\n"
            "click side app:stick_decal.bmp_\n"
            "wait command commands1.php\n"
            "load side " + Page("index_ok.php") + "\n"
            "wait side index_ok.php\n"
            "click side app:avant_apres\n"
            "sleep 300\n"
            "shot " + comparing.string() + "\n"
            "click side app:avant_apres\n"
            "sleep 300\n"
            "shot " + back.string() + "\n");

        // A dark box in the top left corner of the canvas in view, with
        // light letters in it.
        const korvane::CanvasGeometry canvas =
            korvane::ComputeCanvasGeometry({screenWidth, screenHeight}, width, height);
        const korvane::Rect strip = korvane::LayoutPanes({screenWidth, screenHeight}).command;
        wxImage shown, after;
        ASSERT_TRUE(shown.LoadFile(comparing.string(), wxBITMAP_TYPE_PNG));
        ASSERT_TRUE(after.LoadFile(back.string(), wxBITMAP_TYPE_PNG));
        const wxRect corner(canvas.left + 14, std::max(canvas.top, strip.top + strip.height) + 14, 40, 16);
        int dark = 0, light = 0;
        for (int y = corner.GetTop(); y <= corner.GetBottom(); ++y) {
            for (int x = corner.GetLeft(); x <= corner.GetRight(); ++x) {
                const int sum = shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y);
                dark += sum < 3 * 60;
                light += sum > 3 * 200;
            }
        }
        EXPECT_GT(dark, corner.GetWidth() * corner.GetHeight() / 3) << "no label box while comparing";
        EXPECT_GT(light, 10) << "no letters in the label";
        // Back on the composite the corner is the picture's again.
        EXPECT_GT(MeanDifference(after, corner.GetLeft(), corner.GetTop(), shown.GetSubImage(corner)), 20.0);
    }
}

TEST_F(EndToEnd, AWheelMarkFollowsThePointerWhileHeldAndTheKeysMoveAndResizeIt)
{
    const fs::path before = folder_ / "before.png", held = folder_ / "held.png", released = folder_ / "released.png";

    const std::vector<std::string> log = Run(
        StepsToOpen(CarPhoto()) +
        "click side app:detect\n"
        "wait side detect_tut1.php\n"
        "wait left bouton_gauche.htm\n"
        "sleep 300\n"
        "log-wheels\n"
        "shot " + before.string() + "\n"
        "pointer-down-wheel 0\n"
        "pointer-move 30 -20\n"
        "shot " + held.string() + "\n"
        "log-wheels\n"
        "pointer-up\n"
        "sleep 300\n"
        "shot " + released.string() + "\n"
        "log-wheels\n"
        "key Left\n"
        "log-wheels\n"
        "key shift+Down\n"
        "log-wheels\n"
        "key plus\n"
        "log-wheels\n");

    struct Wheels {
        int x = 0, y = 0, radius = 0, otherX = 0, otherY = 0, otherRadius = 0;
    };
    std::vector<Wheels> wheels;
    int canvasWidth = 0, canvasHeight = 0, pictureWidth = 0, pictureHeight = 0;
    for (const std::string& line : log) {
        std::sscanf(line.c_str(), "canvas %d %d picture %d %d", &canvasWidth, &canvasHeight, &pictureWidth, &pictureHeight);
        Wheels w;
        if (std::sscanf(line.c_str(), "wheels %d %d %d %d %d %d", &w.x, &w.y, &w.radius, &w.otherX, &w.otherY,
                        &w.otherRadius) == 6)
            wheels.push_back(w);
    }
    ASSERT_EQ(wheels.size(), 6u);
    ASSERT_GT(canvasWidth, 0) << "no press on the mark";
    EXPECT_EQ(wheels[1].x, wheels[0].x) << "the state moved before the release";
    EXPECT_EQ(wheels[1].y, wheels[0].y);
    EXPECT_EQ(wheels[2].x - wheels[0].x, 30 * pictureWidth / canvasWidth);
    EXPECT_EQ(wheels[2].y - wheels[0].y, 20 * pictureHeight / canvasHeight);
    EXPECT_EQ(wheels[3].x, wheels[2].x - 1);
    EXPECT_EQ(wheels[4].y, wheels[3].y - 10);
    EXPECT_EQ(wheels[5].radius, wheels[4].radius + 1);
    EXPECT_EQ(wheels[5].otherX, wheels[0].otherX) << "the other mark moved";

    // What was drawn while held is what the release left.
    ExpectDrawnWhileHeldAsReleased(before, held, released, pictureWidth, pictureHeight);
}

// The positioning page is loaded again after every change of its layer;
// while its arrow is held that must not end the repeat.
TEST_F(EndToEnd, HoldingAnArrowOfThePositioningPageMovesTheStickerStepByStep)
{
    const std::vector<std::string> log = Run(
        StepsToThePositioningPage() +
        "log-overlay\n"
        "hold-repeats side app:stick_up 5\n"
        "sleep 300\n"
        "log-overlay\n"
        "click side app:stick_up\n"
        "sleep 300\n"
        "log-overlay\n");

    const int commands = static_cast<int>(std::count(log.begin(), log.end(), "command stick_up"));
    const std::vector<LoggedOverlay> overlays = LoggedOverlays(log);
    ASSERT_EQ(overlays.size(), 3u);
    // Held for five repeats: as many steps of 2 pixels, each one command.
    EXPECT_GE(overlays[1].y - overlays[0].y, 2 * 5);
    EXPECT_EQ(overlays[2].y - overlays[1].y, 2) << "a click after the hold is one step";
    EXPECT_EQ(overlays[2].y - overlays[0].y, 2 * commands);
}

// A held arrow let go beside its button ends with no click of its own, so
// the next press of another button is a click like any other.
TEST_F(EndToEnd, AButtonPressedAfterAHeldArrowLetGoBesideItIsNotLost)
{
    const std::vector<std::string> log = Run(
        StepsToThePositioningPage() +
        "log-overlay\n"
        "hold-repeats side app:stick_up 2 150\n"
        "sleep 300\n"
        "hold side app:stick_plus 50\n"
        "sleep 300\n"
        "log-overlay\n");

    const std::vector<LoggedOverlay> overlays = LoggedOverlays(log);
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_GT(overlays[1].y, overlays[0].y) << "the held arrow did not repeat";
    EXPECT_EQ(overlays[1].width, overlays[0].width + 10) << "the press after the hold was lost";
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A person presses a pane's button with the pointer, which puts the
// keyboard in that pane's browser; the arrow keys must still move what is
// on the canvas rather than scroll the pane.
TEST_F(EndToEnd, TheArrowKeysMoveWhatIsOnTheCanvasAfterAPanesButtonWasPressed)
{
    const std::vector<std::string> log = Run(
        StepsToOpen(CarPhoto()) +
        "click side app:detect\n"
        "wait side detect_tut1.php\n"
        "wait left bouton_gauche.htm\n"
        "hold left app:left_up 50\n"
        "log-wheels\n"
        "key Left\n"
        "log-wheels\n"
        "key shift+Down\n"
        "log-wheels\n"
        "answer-rim 4\n"
        "click left app:dialog_taille\n"
        "wait side index_ok.php\n"
        "hold side app:stick_decal.bmp_ 50\n"
        "wait command commands1.php\n"
        "log-overlay\n"
        "key Right\n"
        "log-overlay\n"
        "key shift+Up\n"
        "log-overlay\n"
        // The save's notice closes over the pane that asked for the save.
        "answer-save " + (folder_ / "saved.bmp").string() + "\n"
        "hold side app:save 50\n"
        "key Left\n"
        "log-overlay\n");

    ExpectInOrder(log, {"key move -1 0", "key move 0 -10", "key move 1 0", "key move 0 10", "command save",
                        "key move -1 0", "done"});
    std::vector<korvane::Point> marks, overlays;
    for (const std::string& line : log) {
        korvane::Point at;
        int size[4];
        if (std::sscanf(line.c_str(), "wheels %d %d %d %d %d %d", &at.x, &at.y, &size[0], &size[1], &size[2],
                        &size[3]) == 6)
            marks.push_back(at);
        if (std::sscanf(line.c_str(), "overlay at %d %d size %d %d", &at.x, &at.y, &size[0], &size[1]) == 4)
            overlays.push_back(at);
    }
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[1].x, marks[0].x - 1) << "Left did not move the wheel mark";
    EXPECT_EQ(marks[2].y, marks[1].y - 10) << "Shift+Down did not move the wheel mark";
    ASSERT_EQ(overlays.size(), 4u);
    EXPECT_EQ(overlays[1].x, overlays[0].x + 1) << "Right did not move the sticker";
    EXPECT_EQ(overlays[2].y, overlays[1].y + 10) << "Shift+Up did not move the sticker";
    EXPECT_EQ(overlays[3].x, overlays[2].x - 1) << "Left did not move the sticker after the save";
}

// The keys move the wheel mark a person acted on last: one taken with the
// pointer, or the one whose buttons were pressed.
TEST_F(EndToEnd, TheKeysMoveTheWheelMarkWhoseButtonsWerePressedLast)
{
    const std::vector<std::string> log = Run(
        StepsToOpen(CarPhoto()) +
        "click side app:detect\n"
        "wait side detect_tut1.php\n"
        "wait right bouton_droite.htm\n"
        "hold right app:right_up 50\n"
        "log-wheels\n"
        "key Left\n"
        "log-wheels\n"
        "hold left app:left_up 50\n"
        "log-wheels\n"
        "key Right\n"
        "log-wheels\n");

    struct Marks {
        int x[2], y[2], radius[2];
    };
    std::vector<Marks> marks;
    for (const std::string& line : log) {
        Marks m;
        if (std::sscanf(line.c_str(), "wheels %d %d %d %d %d %d", &m.x[0], &m.y[0], &m.radius[0], &m.x[1], &m.y[1],
                        &m.radius[1]) == 6)
            marks.push_back(m);
    }
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[1].x[1], marks[0].x[1] - 1) << "Left did not move the right mark, whose buttons were pressed";
    EXPECT_EQ(marks[1].x[0], marks[0].x[0]) << "Left moved the left mark";
    EXPECT_EQ(marks[3].x[0], marks[2].x[0] + 1) << "Right did not move the left mark, whose buttons were pressed";
    EXPECT_EQ(marks[3].x[1], marks[2].x[1]) << "Right moved the right mark";
}

TEST_F(EndToEnd, TheMenuShowsTheWorkAndSavesIt)
{
    const fs::path composite = folder_ / "composite.png", menu = folder_ / "menu.png";
    const fs::path first = folder_ / "first.bmp", fromMenu = folder_ / "from-menu.bmp";

    const std::vector<std::string> log = Run(
        StepsToTheMenu() +
        "click side app:stick_decal.bmp_\n"
        "wait command commands1.php\n"
        "sleep 300\n"
        "shot " + composite.string() + "\n"
        "answer-save " + first.string() + "\n"
        "click command app:save\n"
        "sleep 300\n"
        "click command app:connexion\n"
        "wait command commands2.php\n"
        "sleep 300\n"
        "log-state\n"
        "shot " + menu.string() + "\n"
        "answer-save " + fromMenu.string() + "\n"
        "click command app:save\n");

    ExpectInOrder(log, {"command connexion", "state 7 layer 0 on 00100 rim 17", "command save", "done"});
    const std::string saved = ReadBytes(first);
    ASSERT_EQ(saved.substr(0, 2), "BM");
    EXPECT_TRUE(ReadBytes(fromMenu) == saved) << "the menu's save lost the work";
    wxImage work, shown;
    ASSERT_TRUE(work.LoadFile(composite.string(), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(shown.LoadFile(menu.string(), wxBITMAP_TYPE_PNG));
    const wxImage picture(first.string(), wxBITMAP_TYPE_BMP);
    ASSERT_TRUE(picture.IsOk());
    const korvane::CanvasGeometry canvas =
        korvane::ComputeCanvasGeometry({screenWidth, screenHeight}, picture.GetWidth(), picture.GetHeight());
    const wxRect area(canvas.left, canvas.top, canvas.width, canvas.height);
    EXPECT_EQ(MeanDifference(shown, canvas.left, canvas.top, work.GetSubImage(area)), 0.0) << "the menu hid the work";
}

TEST_F(EndToEnd, AFailedDetectionOffersToPlaceTheWheelsByHand)
{
    const int width = 800, height = 400;
    SavePhoto(TestPhotoPixels(width, height), width, height, folder_ / "photo.bmp");

    const std::vector<std::string> log = Run(
        StepsToOpen(folder_ / "photo.bmp") +
        "answer-notice offer\n"
        "click side app:detect\n"
        "wait side detect_tut1.php\n"
        "wait left bouton_gauche.htm\n"
        "sleep 300\n"
        "log-state\n"
        "log-wheels\n"
        "pointer-down-wheel 1\n"
        "pointer-move -60 0\n"
        "pointer-up\n"
        "log-wheels\n"
        "answer-rim 4\n"
        "click left app:dialog_taille\n"
        "wait side index_ok.php\n"
        "log-state\n");

    ExpectInOrder(log, {"command detect", "notice Détection impossible offers Placer les roues à la main",
                        "finished command detect", "state 3 layer 0 on 00000 rim 0",
                        // Two circles where the wheels of a side photo usually are.
                        "wheels 160 100 57 640 100 57", "command dialog_taille", "state 7 layer 0 on 00000 rim 17",
                        "done"});
    int canvasWidth = 0, x = 0, movedX = 0;
    for (const std::string& line : log) {
        int canvasHeight = 0, pictureWidth = 0, pictureHeight = 0;
        std::sscanf(line.c_str(), "canvas %d %d picture %d %d", &canvasWidth, &canvasHeight, &pictureWidth, &pictureHeight);
        int y = 0, radius = 0, otherX = 0, otherY = 0, otherRadius = 0;
        if (std::sscanf(line.c_str(), "wheels %d %d %d %d %d %d", &otherX, &otherY, &otherRadius, &x, &y, &radius) == 6 &&
            movedX == 0 && x != 640)
            movedX = x;
    }
    ASSERT_GT(canvasWidth, 0) << "no press on the mark";
    EXPECT_EQ(movedX, 640 - 60 * width / canvasWidth) << "the right mark did not follow the pointer";
}

TEST_F(EndToEnd, HoldingAStripArrowButtonRepeatsIt)
{
    const std::vector<std::string> log = Run(
        StepsToOpen(CarPhoto()) +
        "click side app:detect\n"
        "wait side detect_tut1.php\n"
        "wait left bouton_gauche.htm\n"
        "log-wheels\n"
        "click left app:left_up\n"
        "sleep 300\n"
        "log-wheels\n"
        "hold-repeats left app:left_up 5\n"
        "sleep 300\n"
        "log-wheels\n");

    std::vector<int> heights;
    int commands = 0;
    for (const std::string& line : log) {
        int x = 0, y = 0, radius = 0, otherX = 0, otherY = 0, otherRadius = 0;
        if (std::sscanf(line.c_str(), "wheels %d %d %d %d %d %d", &x, &y, &radius, &otherX, &otherY, &otherRadius) == 6)
            heights.push_back(y);
        commands += line == "command left_up";
    }
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_EQ(heights[1], heights[0] + 1) << "a click is one step";
    // Held for five repeats: as many steps, each one command.
    EXPECT_GE(heights[2] - heights[1], 5);
    EXPECT_EQ(heights[2] - heights[0], commands);
}

}  // namespace
