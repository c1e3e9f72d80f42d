#include "tests/support/scoped_locale.h"

#include <clocale>
#include <cstdlib>

#include <unistd.h>

namespace korvane::test {
namespace {

// "tr_TR.UTF-8" from the system's locale sources, into `folder`, which
// LOCPATH then names.
bool MakeLocale(const std::string& name, const std::filesystem::path& folder)
{
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string command = "localedef -i " + name.substr(0, dot) + " -f " + name.substr(dot + 1) + " " +
                                (folder / name).string() + " >/dev/null 2>&1";
    if (error || std::system(command.c_str()) != 0)
        return false;
    setenv("LOCPATH", folder.c_str(), 1);
    return true;
}

// Where this process makes the locales the system has not got.
std::filesystem::path MadeLocalesFolder()
{
    return std::filesystem::temp_directory_path() / ("korvane-locales-" + std::to_string(getpid()));
}

}  // namespace

ScopedLocale::ScopedLocale(const std::string& name)
{
    if (std::setlocale(LC_ALL, name.c_str()) != nullptr) {
        active_ = true;
        return;
    }
    if (const char* locpath = std::getenv("LOCPATH"))
        formerLocpath_ = locpath;
    madeFolder_ = MadeLocalesFolder();
    active_ = MakeLocale(name, *madeFolder_) && std::setlocale(LC_ALL, name.c_str()) != nullptr;
}

// The locale made is removed with its folder, so test runs leave nothing
// in the temporary folder.
ScopedLocale::~ScopedLocale()
{
    std::setlocale(LC_ALL, "C");
    if (!madeFolder_)
        return;
    if (formerLocpath_)
        setenv("LOCPATH", formerLocpath_->c_str(), 1);
    else
        unsetenv("LOCPATH");
    std::error_code error;
    std::filesystem::remove_all(*madeFolder_, error);
}

}  // namespace korvane::test
