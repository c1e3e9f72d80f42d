/*
 * Turns the command line into a BatchOptions. Joined values such as "--screen=800x600" are first
 * split in two, so that the loop meets one form only, and the arguments are then taken in order.
 * The first mistake fills the error text and ends the parsing, which leaves the returned options
 * partly filled; the error has to be looked at before they are used. Help and version also return
 * at once, so neither needs a script.
 */
#include "app/batch/options.h"

#include "app/joined_option_values.h"
#include "app/site_root.h"

#include <algorithm>
#include <charconv>

namespace korvane {
namespace {

// The options followed by their value, also when joined to it by "=".
const std::vector<std::string>& OptionsWithValue()
{
    // This list serves both the splitting and the test in the parsing loop. A name added here also
    // needs its own branch there, or its value would be read as a screen size.
    static const std::vector<std::string> names{"--site-root", "--screen", "--events"};
    return names;
}

std::optional<int> ScreenSide(const char* begin, const char* end)
{
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The number must fill the whole range: "12a" stops early and is refused, as are an empty side
    // and a number too large for an int.
    if (error != std::errc() || stop != end || value < 1 || value > maxScreenSide)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<Size> ParseScreenSize(const std::string& text)
{
    // The split is at the first small "x", so "800x600x2" leaves "600x2" as the height, which is
    // refused, and "800X600" has no split at all.
    const size_t cross = text.find('x');
    if (cross == std::string::npos)
        return std::nullopt;
    const char* begin = text.data();
    const std::optional<int> width = ScreenSide(begin, begin + cross);
    const std::optional<int> height = ScreenSide(begin + cross + 1, begin + text.size());
    if (!width || !height)
        return std::nullopt;
    return Size{*width, *height};
}

BatchOptions ParseBatchOptions(const std::vector<std::string>& given, std::string& error)
{
    const std::vector<std::string> arguments = SplitJoinedOptionValues(given, OptionsWithValue());
    BatchOptions options;
    bool haveScript = false;
    // After "--" every argument is a script's name, as with other commands.
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is too short to be an option and passes as the script's name, meaning
        // standard input.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (haveScript) {
                error = "more than one script given: " + options.script + " and " + argument;
                return options;
            }
            options.script = argument;
            haveScript = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return options;
        }
        if (argument == "--version") {
            options.version = true;
            return options;
        }
        if (std::ranges::find(OptionsWithValue(), argument) != OptionsWithValue().end()) {
            if (i + 1 == arguments.size()) {
                error = argument + " needs a value";
                return options;
            }
            // The next argument is the value even when it begins with "-"; moving the index on
            // keeps the loop from reading it again as an argument of its own.
            const std::string& value = arguments[++i];
            if (argument == "--site-root") {
                if (!IsSiteAddress(value)) {
                    error = NotASiteAddress(value);
                    return options;
                }
                // An option given twice keeps its last value, whereas a second script is a
                // mistake.
                options.siteRoot = value;
            } else if (argument == "--events") {
                options.eventsFile = value;
            } else if (const std::optional<Size> screen = ParseScreenSize(value)) {
                options.screen = *screen;
            } else {
                error = "--screen wants WIDTHxHEIGHT, each from 1 to " + std::to_string(maxScreenSide) + ", not \"" +
                        value + "\"";
                return options;
            }
        } else {
            error = "unknown option " + argument;
            return options;
        }
    }
    // Only a command line read to its end gets here, so this message cannot replace an earlier
    // one.
    if (!haveScript)
        error = "no script given";
    return options;
}

std::string BatchHelp()
{
    // The default screen size is repeated in this text by hand and must follow the one in
    // BatchOptions.
    return std::string(batchUsage) +
           "\n"
           "Runs a script of steps against a fresh piece of work, with no window, and\n"
           "writes what the window would have shown as JSON events, one a line.\n"
           "\n"
           "  SCRIPT            a file of steps, or - for standard input\n"
           "  --site-root URL   take the pages and catalogue from this site instead of\n"
           "                    the bundled one (also KORVANE_SITE_ROOT)\n"
           "  --screen WxH      the screen size, 1280x1024 unless given\n"
           "  --events FILE     write the events there instead of to standard output\n"
           "  --                what follows is the script's name, even when it begins\n"
           "                    with -\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "\n"
           "Status 0 when the script ran to its end, 1 when it could not (one line on\n"
           "standard error says why), 2 for a mistake on the command line.\n";
}

}  // namespace korvane
