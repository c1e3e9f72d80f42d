/*
 * Reads the arguments from left to right into a WindowOptions. Values joined to their option's
 * name are split off first, so the loop meets name and value as separate arguments. Reading stops
 * at the first mistake, reported through `error`, or at a request for help or the version. The
 * toolkit's options are stepped over with their values, so that a value is not mistaken for a
 * photo.
 */
#include "app/window/window_options.h"

#include "app/joined_option_values.h"
#include "app/site_root.h"

#include <algorithm>
#include <iterator>

namespace {

// The toolkit's own options (GTK's): left on the command line for it, as
// it takes them off before the window starts. --display is noted too: the
// browser panes' helper processes read only the environment.
constexpr const char* toolkitOptionsWithValue[] = {"--display", "--class", "--name", "--gtk-module"};
constexpr const char* toolkitFlags[] = {"--g-fatal-warnings"};

// Takes the arrays by reference, so their length is known; the std::string side makes this a
// comparison of text, not of pointers.
bool IsIn(const std::string& argument, const auto& names)
{
    return std::find(std::begin(names), std::end(names), argument) != std::end(names);
}

void NoteToolkitOption(WindowOptions& options, const std::string& name, const std::string& value)
{
    if (name == "--display")
        options.display = value;
}

}  // namespace

// `error` is written only on a mistake and never cleared, so the caller passes it in empty.
WindowOptions ParseWindowOptions(const std::vector<std::string>& given, std::string& error)
{
    // A new option with a value belongs in this list as well as in the loop below.
    std::vector<std::string> namesWithValue(std::begin(toolkitOptionsWithValue), std::end(toolkitOptionsWithValue));
    namesWithValue.push_back("--site-root");
    const std::vector<std::string> arguments = korvane::SplitJoinedOptionValues(given, namesWithValue);
    WindowOptions options;
    // After "--" a name that begins with "-" is a photo's too.
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is too short to be an option and counts as a photo's name.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (options.photo) {
                error = "one photo at a time: " + *options.photo + " and " + argument;
                return options;
            }
            options.photo = argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Later arguments go unread, but an earlier mistake wins: "--bogus --help" reports the
            // unknown option.
            options.help = true;
            return options;
        } else if (argument == "--version") {
            options.version = true;
            return options;
        } else if (IsIn(argument, toolkitFlags)) {
            continue;
        } else if (IsIn(argument, toolkitOptionsWithValue)) {
            // Guards the ++i below. The next argument is taken as the value whatever it looks
            // like, even "--help".
            if (i + 1 == arguments.size()) {
                error = argument + " needs a value";
                return options;
            }
            NoteToolkitOption(options, argument, arguments[++i]);
        } else if (argument == "--site-root") {
            if (i + 1 == arguments.size()) {
                error = "--site-root needs a value";
                return options;
            }
            // Stored before it is checked, so a refused address is still in the returned options:
            // look at `error` first.
            options.siteRoot = arguments[++i];
            if (!korvane::IsSiteAddress(*options.siteRoot)) {
                error = korvane::NotASiteAddress(*options.siteRoot);
                return options;
            }
        } else {
            error = "unknown option " + argument;
            return options;
        }
    }
    return options;
}

std::string WindowHelp()
{
    // The std::string comes first because two plain C strings cannot be added.
    return std::string(windowUsage) +
           "\n"
           "Try rims, brake discs, lowering, a sticker, a fuel-flap cover and an antenna\n"
           "on a side photo of your car.\n"
           "\n"
           "  PHOTO             open this photo (AVIF, BMP, HEIC, JPEG, PNG, PPM or WebP)\n"
           "                    once a language is chosen, as the side column's \"open\" would\n"
           "  --site-root URL   take the pages and catalogue from this site instead of\n"
           "                    the bundled one (also KORVANE_SITE_ROOT)\n"
           "  --display DISPLAY the X display to show the window on (also DISPLAY)\n"
           "  --help            show this text\n"
           "  --version         show the version\n";
}

std::string WindowVersion()
{
    return std::string("korvane ") + KORVANE_VERSION + "\n";
}
