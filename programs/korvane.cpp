// korvane: the window. Its own options are read first, so that --help,
// --version and a mistake on the command line answer in the terminal, with
// no display needed.
#include "app/window/korvane_app.h"
#include "app/window/window_options.h"

#include <cstdio>
#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(CkorvaneApp);

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const WindowOptions options = ParseWindowOptions(arguments, error);
    if (options.help || options.version) {
        std::fputs((options.help ? WindowHelp() : WindowVersion()).c_str(), stdout);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "korvane: %s\n%s\n", error.c_str(), windowUsage);
        return 2;
    }
    if (options.display)
        setenv("DISPLAY", options.display->c_str(), 1);
    CkorvaneApp::UseOptions(options);
    return wxEntry(argc, argv);
}
