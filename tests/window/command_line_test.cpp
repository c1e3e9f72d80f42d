// korvane's command line: what it answers in a terminal, and a photo named
// on it, as a file manager's "Open with" hands it over.
#include "app/window/window_options.h"
#include "picture_io/bmp_writer.h"
#include "server/site_server.h"
#include "tests/window/window_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace korvane::testing;

// One command line with the outcome expected of it. Empty strings stand for options not given, so
// a row cannot tell an absent option from one given as empty.
struct OptionsCase {
    std::vector<std::string> arguments;
    std::string siteRoot;  // empty: none given
    std::string photo;     // empty: none given
    std::string display;   // empty: none given
    bool help, version;
    std::string error;  // what the mistake's text holds; empty: no mistake
};

// The rows pin down order and precedence as well as values: the photo may stand before or after an
// option, "--" turns what follows into a photo name even if it looks like an option, and -h wins
// over an unknown option after it.
TEST(WindowOptions, ReadsTheSiteRootOnePhotoAndTheQuestionsAboutTheProgram)
{
    const OptionsCase cases[] = {
        {{}, "", "", "", false, false, ""},
        {{"car.jpg"}, "", "car.jpg", "", false, false, ""},
        {{"--site-root", "http://example.test/", "car.jpg"}, "http://example.test/", "car.jpg", "", false, false, ""},
        {{"car.jpg", "--site-root", "http://example.test/"}, "http://example.test/", "car.jpg", "", false, false, ""},
        {{"--site-root=http://example.test/", "car.jpg"}, "http://example.test/", "car.jpg", "", false, false, ""},
        {{"--", "-car.jpg"}, "", "-car.jpg", "", false, false, ""},
        {{"--", "--site-root=http://example.test/"}, "", "--site-root=http://example.test/", "", false, false, ""},
        {{"-"}, "", "-", "", false, false, ""},
        {{"--help"}, "", "", "", true, false, ""},
        {{"-h", "--bogus"}, "", "", "", true, false, ""},
        {{"--version"}, "", "", "", false, true, ""},
        // The toolkit's own options are left to it.
        {{"--display", ":1", "car.jpg"}, "", "car.jpg", ":1", false, false, ""},
        {{"--display=:2", "--name", "k", "--g-fatal-warnings", "car.jpg"}, "", "car.jpg", ":2", false, false, ""},
        {{"car.jpg", "--display"}, "", "", "", false, false, "--display needs a value"},
        {{"--bogus"}, "", "", "", false, false, "unknown option --bogus"},
        {{"--site-root"}, "", "", "", false, false, "--site-root needs a value"},
        // A root the panes cannot load left the window with four error pages.
        {{"--site-root", "ftp://x/"}, "", "", "", false, false,
         "--site-root wants an http://, https:// or file:// address, not \"ftp://x/\""},
        {{"--site-root", "example.test"}, "", "", "", false, false,
         "--site-root wants an http://, https:// or file:// address, not \"example.test\""},
        {{"--site-root="}, "", "", "", false, false,
         "--site-root wants an http://, https:// or file:// address, not \"\""},
        {{"--site-root=x=y"}, "", "", "", false, false,
         "--site-root wants an http://, https:// or file:// address, not \"x=y\""},
        {{"--photo=car.jpg"}, "", "", "", false, false, "unknown option --photo=car.jpg"},
        {{"a.jpg", "b.jpg"}, "", "a.jpg", "", false, false, "one photo at a time: a.jpg and b.jpg"},
    };
    for (const OptionsCase& c : cases) {
        // The arguments are joined for the trace, so a failure names the command line and not just
        // a row of the table.
        std::string trace;
        for (const std::string& argument : c.arguments)
            trace += argument + " ";
        SCOPED_TRACE(trace);
        std::string error;
        const WindowOptions options = ParseWindowOptions(c.arguments, error);
        EXPECT_EQ(error, c.error);
        // After a mistake only its text is checked; what the options hold then is left open, so
        // the other columns of such a row are not compared.
        if (!c.error.empty())
            continue;
        // value_or turns an absent option into the empty string the table uses for it.
        EXPECT_EQ(options.siteRoot.value_or(""), c.siteRoot);
        EXPECT_EQ(options.photo.value_or(""), c.photo);
        EXPECT_EQ(options.display.value_or(""), c.display);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.version, c.version);
    }
}

// A status of -1 means the program did not end by an exit of its own, for instance because a
// signal killed it; no case expects that value.
struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Reads the whole file, line ends included. A file that cannot be opened gives an empty string,
// the same as a program that printed nothing.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// korvane itself, with no display to open a window on.
ProgramRun RunKorvaneWithoutDisplay(const std::string& arguments)
{
    // The process id keeps test programs running side by side apart. Calls within one process
    // share the name, so they must not overlap, and the folder is removed before returning.
    const fs::path folder = fs::temp_directory_path() / ("korvane-command-line-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Both display variables are taken out of the environment, so the X11 and Wayland displays of
    // the person running the tests are not picked up. The arguments reach the shell unquoted:
    // "a.jpg b.jpg" becomes two arguments, and a name with a space would be split.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " KORVANE_WINDOW_EXECUTABLE " " + arguments +
                                " >" + (folder / "out").string() + " 2>" + (folder / "err").string();
    ProgramRun run;
    // system() returns after the command has ended, so both output files are complete when they
    // are read below.
    const int status = std::system(command.c_str());
    // system() gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Contents(folder / "out");
    run.err = Contents(folder / "err");
    fs::remove_all(folder);
    return run;
}

// Runs the built program itself, so it covers the exit status and the choice of stream, which the
// parser test above cannot see. Answers belong on standard output with status 0, mistakes on
// standard error with status 2.
TEST(KorvaneProgram, AnswersHelpVersionAndMistakesInTheTerminalWithNoDisplay)
{
    struct Case {
        std::string arguments;
        int status;
        std::string out, err;  // what each stream begins with
    };
    const Case cases[] = {
        {"--help", 0, "usage: korvane [--site-root URL] [PHOTO]\n", ""},
        {"-h", 0, "usage: korvane [--site-root URL] [PHOTO]\n", ""},
        {"--version", 0, "korvane 1.", ""},
        {"--bogus", 2, "", "korvane: unknown option --bogus\nusage: korvane [--site-root URL] [PHOTO]\n"},
        {"--site-root", 2, "", "korvane: --site-root needs a value\n"},
        {"a.jpg b.jpg", 2, "", "korvane: one photo at a time: a.jpg and b.jpg\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = RunKorvaneWithoutDisplay(c.arguments);
        EXPECT_EQ(run.status, c.status);
        // Only the beginning is compared, so "korvane 1." holds for later minor versions. Output
        // shorter than the expected beginning still fails, as substr then returns all there is.
        EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << run.out;
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << run.err;
        // An empty beginning matches any text, so a stream meant to stay silent needs this check
        // of its own.
        if (c.out.empty()) {
            EXPECT_EQ(run.out, "");
        }
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        }
    }
    // The help names every option the window takes.
    const std::string help = RunKorvaneWithoutDisplay("--help").out;
    for (const char* option : {"PHOTO", "--site-root URL", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// Gives a test a private folder and a served copy of the test site. A test starts the window
// through Run, which returns the log of the run, and compares lines of it.
class CommandLinePhoto : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here keeps the test body from running where no window can be opened; folder_
        // and server_ are then still unset.
        if (const std::string why = WhyNoWindow(); !why.empty())
            GTEST_SKIP() << why;
        folder_ = fs::temp_directory_path() / ("korvane-command-line-photo-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        // The copy fails if files of the same name are already there, so it relies on TearDown
        // having emptied the folder: both tests use the same name when they run in one process.
        fs::copy(KORVANE_SOURCE_DIR "/tests/window/site", folder_ / "site", fs::copy_options::recursive);
        server_ = korvane::SiteServer::Start((folder_ / "site").string());
        ASSERT_TRUE(server_) << "the test site cannot be served";
    }

    // Also runs after a skip, when folder_ is empty and there is nothing to remove. The error code
    // overload keeps a failed removal from throwing out of the test.
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The photo is a list so that it can be left out: an empty one starts the window with the site
    // root alone, as the comparison run below does.
    std::vector<std::string> Run(const std::vector<std::string>& photo, const std::string& steps)
    {
        std::vector<std::string> arguments = {"--site-root", server_->RootUrl()};
        arguments.insert(arguments.end(), photo.begin(), photo.end());
        return RunWindowScript(arguments, steps, folder_);
    }

    // The name is appended directly, so RootUrl() has to end in a slash.
    std::string Page(const std::string& name) const { return server_->RootUrl() + "MiniSiteZBQ2/" + name; }

    // What the notices of a run said.
    static std::vector<std::string> Notices(const std::vector<std::string>& log)
    {
        std::vector<std::string> notices;
        for (const std::string& line : log) {
            // rfind with position 0 finds the text only at the start of the line. Lines giving a
            // notice's width or height are dropped, so runs are compared by the remaining notice
            // lines and not by size.
            if (line.rfind("notice ", 0) == 0 && line.rfind("notice width", 0) != 0 &&
                line.rfind("notice height", 0) != 0)
                notices.push_back(line);
        }
        return notices;
    }

    fs::path folder_;
    std::unique_ptr<korvane::SiteServer> server_;
};

// The photo's state is logged twice, before and after the language is chosen: 0 0 first, then 800
// 400, the size of the picture written here. The space in the file name checks that the path stays
// one argument.
TEST_F(CommandLinePhoto, OpensOnceALanguageIsChosenAsTheSideColumnsOpenWould)
{
    constexpr int width = 800, height = 400;
    const std::vector<uint8_t> grey(static_cast<size_t>(width) * height * 3, 128);
    const fs::path photo = folder_ / "my car.bmp";
    ASSERT_TRUE(korvane::WriteBmpFile(grey.data(), photo.string(), width, height));

    const std::vector<std::string> log = Run({photo.string()},
                                             "wait side start.php\n"
                                             "log-photo\n"
                                             "click side App:french\n"
                                             "wait side detect_tut.php\n"
                                             "log-photo\n");
    // Nothing before the language, as the start page offers no "open";
    // then the pages of a photo opened, in the language chosen.
    ExpectInOrder(log, {"photo 0 0", "command french", "loaded side " + Page("detect_tut.php"), "photo 800 400"});
    // Looks through the whole log, since the file question would be wrong at any point of a run
    // that was given its photo.
    for (const std::string& line : log)
        EXPECT_NE(line.rfind("open-chooser", 0), 0u) << "the file question was asked: " << line;
}

// The same bad path goes in twice, once on the command line and once through the open chooser, and
// both runs must give the same notices. The expected words are thus not written here and may
// change with the program.
TEST_F(CommandLinePhoto, ABadOneGetsTheNoticeOpenGivesAndTheWorkGoesOn)
{
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"notes.jpg", "these are notes, not a photo\n"}, {"missing.png", ""}}) {
        SCOPED_TRACE(name);
        const fs::path photo = folder_ / name;
        // Empty bytes mean that no file is made, so missing.png names nothing. The temporary
        // stream closes at the end of the statement, so the notes are on disk before the window
        // starts.
        if (!bytes.empty())
            std::ofstream(photo) << bytes;
        const std::vector<std::string> given = Run({photo.string()},
                                                   "wait side start.php\n"
                                                   "click side App:french\n"
                                                   "wait side bienvenue.php\n"
                                                   "log-photo\n");
        // The answer is set before the click that asks for a file, so it is ready when the chooser
        // would open.
        const std::vector<std::string> opened = Run({},
                                                    "wait side start.php\n"
                                                    "click side App:french\n"
                                                    "wait side bienvenue.php\n"
                                                    "answer-open " + photo.string() + "\n"
                                                    "click side app:open\n"
                                                    "sleep 500\n"
                                                    "log-photo\n");
        // Without this, two runs that both gave no notice would compare equal and the test would
        // pass.
        ASSERT_FALSE(Notices(opened).empty());
        EXPECT_EQ(Notices(given), Notices(opened));
        // The script got as far as its last step, and no photo was loaded.
        ExpectInOrder(given, {"photo 0 0"});
    }
}

}  // namespace
