#include "app/private_folder.h"

#include "app/ended_runs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace korvane {

PrivateFolder::PrivateFolder()
{
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        base = "/tmp";
    RemoveFoldersOfEndedRuns(base);
    // The run's number in the name tells a later run whether this one is gone.
    std::string pattern = (base / ("korvane-" + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp creates the folder with mode 0700.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a private folder in " + base.string() + ": " + std::strerror(errno));
    path_ = pattern;
}

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace korvane
