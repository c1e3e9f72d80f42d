// What the editor fuzzers share: a private folder holding the photos that
// "open" is answered with, the catalogue pictures a download copies or the
// stand-in site serves, and the state every input starts from (a photo
// opened, its wheels detected and confirmed at 17 inches).
#pragma once

#include "core/edit_state.h"
#include "app/private_folder.h"
#include "compose/render.h"
#include "fuzz/guarded_desktop.h"

#include <set>
#include <string>

namespace korvane {

[[noreturn]] void FuzzFailure(const std::string& what);

struct EditorFixture {
    // Stops the run when a fixture cannot be written or the wheels of the
    // fixture car are not found.
    explicit EditorFixture(const std::string& siteRoot);

    // Each input starts with no download and no save, so it runs the same
    // alone as after any other.
    void ForgetOutputs() const;

    // Names in the private folder that no fixture, download or save made.
    std::set<std::string> UnexpectedFiles() const;

    PrivateFolder folder;
    CatalogueFiles files;
    GuardedAnswers answers;
    // A site with one picture of each kind: MiniSiteZBQ/images/jante1.bmp,
    // and a.bmp under stickers/, trappe/ and antenne/.
    std::string siteFolder;
    EditState prepared;
};

// Every buffer that exists holds exactly imageWidth x imageHeight pixels.
bool BuffersMatch(const EditState& state);

std::set<std::string> NamesIn(const std::string& folder);

}  // namespace korvane
