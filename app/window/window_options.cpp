#include "app/window/window_options.h"

WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments, std::string& error)
{
    WindowOptions options;
    // After "--" a name that begins with "-" is a photo's too.
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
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
            options.help = true;
            return options;
        } else if (argument == "--version") {
            options.version = true;
            return options;
        } else if (argument == "--site-root") {
            if (i + 1 == arguments.size()) {
                error = "--site-root needs a value";
                return options;
            }
            options.siteRoot = arguments[++i];
        } else {
            error = "unknown option " + argument;
            return options;
        }
    }
    return options;
}

std::string WindowHelp()
{
    return std::string(windowUsage) +
           "\n"
           "Try rims, brake discs, lowering, a sticker, a fuel-flap cover and an antenna\n"
           "on a side photo of your car.\n"
           "\n"
           "  PHOTO             open this photo (BMP, HEIC, JPEG, PNG or PPM) once a\n"
           "                    language is chosen, as the side column's \"open\" would\n"
           "  --site-root URL   take the pages and catalogue from this site instead of\n"
           "                    the bundled one (also KORVANE_SITE_ROOT)\n"
           "  --help            show this text\n"
           "  --version         show the version\n";
}

std::string WindowVersion()
{
    return std::string("korvane ") + KORVANE_VERSION + "\n";
}
