// Any text as the commands of clicked links, one a line, sent to the editor
// holding a photo whose wheels were detected and confirmed. Besides not
// crashing: no page or download leaves the site root (the guarded desktop
// stops the run), nothing is written outside the private folder, and after
// every command the buffers match the picture's size.
#include "app/editor.h"
#include "fuzz/editor_fixture.h"

#include <filesystem>
#include <string_view>

namespace {

using namespace korvane;

constexpr const char* siteRoot = "http://site.test/";

// Detection is the slowest command; a long input of them says nothing a
// short one does not, so only the first lines of an input are run.
constexpr int maxCommandsPerInput = 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const EditorFixture fixture(siteRoot);
    fixture.ForgetOutputs();
    // A file written through a relative path would show up in the working
    // folder, compared with what it held before the input (so a person
    // working in that folder during a long run is not a finding). libFuzzer
    // reads its corpus through relative paths, so the fuzzer cannot move to
    // a folder of its own.
    const std::set<std::string> workingFolderBefore = NamesIn(std::filesystem::current_path());
    EditState state = fixture.prepared;
    GuardedDesktop desktop(siteRoot, fixture.files, fixture.answers);
    Editor editor(state, desktop, siteRoot, fixture.files);

    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int commands = 0; commands < maxCommandsPerInput && !text.empty(); ++commands) {
        const size_t end = text.find('\n');
        editor.HandleAppCommand(std::string(text.substr(0, end)));
        if (!BuffersMatch(state))
            FuzzFailure("a buffer does not match the picture's size");
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    if (NamesIn(std::filesystem::current_path()) != workingFolderBefore)
        FuzzFailure("a file was written into the working folder");
    if (!fixture.UnexpectedFiles().empty())
        FuzzFailure("an unexpected file appeared in the private folder: " + *fixture.UnexpectedFiles().begin());
    return 0;
}
