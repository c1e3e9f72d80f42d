#include "tests/support/scoped_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace korvane::test {
namespace {

// "tr_TR.UTF-8" from the system's locale sources, into a folder that
// LOCPATH then names. The folder is left for the rest of the test run.
bool MakeLocale(const std::string& name)
{
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
        return false;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-locales-" + std::to_string(getpid()));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string command = "localedef -i " + name.substr(0, dot) + " -f " + name.substr(dot + 1) + " " +
                                (folder / name).string() + " >/dev/null 2>&1";
    if (error || std::system(command.c_str()) != 0)
        return false;
    setenv("LOCPATH", folder.c_str(), 1);
    return true;
}

}  // namespace

ScopedLocale::ScopedLocale(const std::string& name)
{
    active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr ||
              (MakeLocale(name) && std::setlocale(LC_ALL, name.c_str()) != nullptr);
}

ScopedLocale::~ScopedLocale()
{
    std::setlocale(LC_ALL, "C");
}

}  // namespace korvane::test
