// The folder of this run's downloads: made with mode 0700 under the user's
// temporary directory, so no other user can plant or read a catalogue file,
// and removed with everything in it when the run ends. Its name carries the
// run's process number, so that making one first removes the folders of
// runs that ended without removing theirs.
#pragma once

#include <string>

namespace korvane {

class PrivateFolder {
public:
    // Throws std::runtime_error with a readable reason when no folder can be made.
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string FileNamed(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace korvane
