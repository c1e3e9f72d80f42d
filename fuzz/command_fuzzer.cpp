// Any text as the commands of clicked links, one a line, sent to the editor
// holding a photo whose wheels were detected and confirmed. Besides not
// crashing: no page or download leaves the site root (the guarded desktop
// stops the run), nothing is written outside the private folder, and after
// every command the buffers match the picture's size.
#include "app/editor.h"
#include "app/private_folder.h"
#include "fuzz/guarded_desktop.h"
#include "picture_io/bmp_writer.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/catalogue_files.h"
#include "tests/support/synthetic_car.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

namespace {

using namespace korvane;
namespace fs = std::filesystem;

constexpr const char* siteRoot = "http://site.test/";

// Detection is the slowest command; a long input of them says nothing a
// short one does not, so only the first lines of an input are run.
constexpr int maxCommandsPerInput = 24;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "command fuzzer: %s\n", what.c_str());
    std::abort();
}

std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

struct Session {
    PrivateFolder folder;
    CatalogueFiles files = test::CatalogueFilesIn(folder);
    GuardedAnswers answers;
    std::set<std::string> allowedNames;
    EditState prepared;

    Session()
    {
        WriteFixtures();
        PrepareState();
    }

    void WriteFixtures()
    {
        const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar({.width = 500, .height = 250});
        const fixtures::SyntheticPicture small = fixtures::UniformPicture(120, 80, {90, 90, 90});
        answers.openPaths = {folder.FileNamed("car.bmp"), folder.FileNamed("small.bmp"), folder.FileNamed("notes.txt"),
                             folder.FileNamed("missing.bmp")};
        answers.savePath = folder.FileNamed("saved.jpg");
        answers.catalogueFixture = folder.FileNamed("fixture.bmp");
        test::RgbPicture rim(48, 48, {200, 200, 205});
        for (int row = 0; row < 48; ++row)
            for (int column = 0; column < 48; ++column)
                if ((column / 6 + row / 6) % 2 == 0)
                    rim.at(column, row) = {0, 0, 0};
        const bool written = WriteBmpFile(car.pixels.data(), answers.openPaths[0], car.width, car.height) &&
                             WriteBmpFile(small.pixels.data(), answers.openPaths[1], small.width, small.height) &&
                             test::WriteFileBytes(answers.openPaths[2], {'n', 'o'}) &&
                             test::WriteFileBytes(answers.catalogueFixture, test::EncodeTrueColourBmp(rim));
        if (!written)
            Fail("cannot write the fixtures into " + folder.Path());
        allowedNames = {"car.bmp",     "small.bmp",   "notes.txt",  "fixture.bmp",
                        "fichier.bmp", "sticker.bmp", "trappe.bmp", "antenne.bmp", "saved.bmp"};
    }

    // Open, detect, confirm 17 inches: the state every input starts from.
    void PrepareState()
    {
        GuardedDesktop desktop(siteRoot, files, answers);
        Editor editor(prepared, desktop, siteRoot, files);
        editor.HandleAppCommand("open");
        editor.HandleAppCommand("detect");
        if (prepared.uiState != 3)
            Fail("the wheels of the fixture car were not detected");
        editor.HandleAppCommand("dialog_taille");
    }

    // Each input starts with no download and no save, so it runs the same
    // alone as after any other.
    void ForgetOutputs() const
    {
        for (const std::string& file :
             {files.rim, files.sticker, files.flap, files.antenna, folder.FileNamed("saved.bmp")})
            fs::remove(file);
    }

    // A file written through a relative path would show up in the working
    // folder, which is compared with what it held before the input (so a
    // person working in that folder during a long run is not a finding).
    // libFuzzer reads its corpus through relative paths, so the fuzzer
    // cannot move to a folder of its own.
    void CheckFolders(const std::set<std::string>& workingFolderBefore) const
    {
        if (NamesIn(fs::current_path()) != workingFolderBefore)
            Fail("a file was written into the working folder");
        for (const std::string& name : NamesIn(folder.Path())) {
            if (!allowedNames.count(name))
                Fail("an unexpected file appeared in the private folder: " + name);
        }
    }
};

void CheckBuffers(const EditState& state)
{
    const size_t bytes = static_cast<size_t>(state.imageWidth) * static_cast<size_t>(state.imageHeight) * 3;
    const bool matching = state.sourcePixels.size() == bytes && state.compositePixels.size() == bytes &&
                          (state.markedPixels.empty() || state.markedPixels.size() == bytes);
    if (!matching)
        Fail("a buffer does not match the picture's size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Session session;
    session.ForgetOutputs();
    const std::set<std::string> workingFolderBefore = NamesIn(fs::current_path());
    EditState state = session.prepared;
    GuardedDesktop desktop(siteRoot, session.files, session.answers);
    Editor editor(state, desktop, siteRoot, session.files);

    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int commands = 0; commands < maxCommandsPerInput && !text.empty(); ++commands) {
        const size_t end = text.find('\n');
        editor.HandleAppCommand(std::string(text.substr(0, end)));
        CheckBuffers(state);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    session.CheckFolders(workingFolderBefore);
    return 0;
}
