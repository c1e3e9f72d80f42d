// korvane-batch: runs one script against a fresh piece of work, with no
// window, and writes what a person would have seen as JSON events.

#include "app/batch/event_sink.h"
#include "app/batch/events_file.h"
#include "app/batch/options.h"
#include "app/batch/runner.h"
#include "app/batch/script.h"
#include "app/batch/scripted_desktop.h"
#include "app/console_reports.h"
#include "app/editor.h"
#include "app/private_folder.h"
#include "app/signal_cleanup.h"
#include "app/site_root.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace korvane;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "korvane-batch: %s\n", message.c_str());
    return 1;
}

// The whole script is read and checked before its first step runs, so that a
// mistake on a late line leaves nothing half done.
std::optional<Script> ReadScript(const std::string& name, std::string& error)
{
    const std::string shownName = name == "-" ? "standard input" : name;
    Script script;
    if (name == "-") {
        // The stream reads through stdio, whose error flag alone tells a
        // failed read (standard input on a folder) from the end of input.
        std::clearerr(stdin);
        script = ParseScript(std::cin);
        const int readError = errno;
        if (!script.error && std::ferror(stdin)) {
            error = "cannot read script " + shownName + ": " + std::strerror(readError);
            return std::nullopt;
        }
    } else {
        std::error_code ignored;
        if (std::filesystem::is_directory(name, ignored)) {
            error = "cannot read script " + shownName + ": it is a folder";
            return std::nullopt;
        }
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            error = "cannot read script " + shownName + ": " + std::strerror(errno);
            return std::nullopt;
        }
        script = ParseScript(file);
    }
    if (script.error) {
        error = script.error->line == 0 ? "cannot read script " + shownName + ": " + script.error->message
                                        : shownName + ":" + std::to_string(script.error->line) + ": " +
                                              script.error->message;
        return std::nullopt;
    }
    return script;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

int Run(const BatchOptions& options, const std::string& executablePath)
{
    std::string error;
    const std::optional<Script> script = ReadScript(options.script, error);
    if (!script)
        return Fail(error);
    const std::optional<std::string> siteRoot = ChooseSiteRoot(options.siteRoot, executablePath);
    if (!siteRoot)
        return Fail("no site found: pass --site-root URL, or set KORVANE_SITE_ROOT or KORVANE_SITE_DIR");

    std::unique_ptr<std::FILE, FileCloser> eventsFile;
    if (options.eventsFile && EventsFileIsTheScript(*options.eventsFile, options.script))
        return Fail("cannot write events to " + *options.eventsFile + ": it is the script " +
                    (options.script == "-" ? "on standard input" : options.script) + ", which it would replace");
    if (options.eventsFile) {
        eventsFile.reset(std::fopen(options.eventsFile->c_str(), "w"));
        if (!eventsFile)
            return Fail("cannot write events to " + *options.eventsFile + ": " + std::strerror(errno));
    }
    EventSink events(eventsFile ? eventsFile.get() : stdout);

    const PrivateFolder downloads;
    RemoveOnTerminatingSignals(downloads.Path());
    const CatalogueFiles files{downloads.FileNamed("fichier.bmp"), downloads.FileNamed("sticker.bmp"),
                               downloads.FileNamed("trappe.bmp"), downloads.FileNamed("antenne.bmp")};
    EditState state;
    ScriptedDesktop desktop(events, options.screen);
    // Progress and save lines share standard output with the events unless
    // they go to a file of their own.
    ConsoleReports reports;
    Editor editor(state, desktop, *siteRoot, files, reports);
    editor.Start();
    for (const Step& step : script->steps)
        RunStep(editor, desktop, events, step);

    if (!events.Healthy())
        return Fail("the events could not all be written");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const BatchOptions options = ParseBatchOptions(arguments, error);
    if (options.help) {
        std::fputs(BatchHelp().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("korvane-batch %s\n", KORVANE_VERSION);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "korvane-batch: %s\n%s\n", error.c_str(), batchUsage);
        return 2;
    }
    try {
        return Run(options, RunningExecutablePath(argc > 0 ? argv[0] : ""));
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
}
