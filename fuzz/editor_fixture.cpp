/*
 * Writes the photos, a catalogue picture and a small site into a private folder, then runs open,
 * detect and dialog_taille once on an editor working on prepared. The fuzz entry points copy
 * prepared for each input instead of detecting again, after ForgetOutputs has removed what an
 * earlier input left. BuffersMatch and UnexpectedFiles then check the outcome, and a broken rule
 * ends the process through FuzzFailure.
 */
#include "fuzz/editor_fixture.h"

#include "app/editor.h"
#include "picture_io/bmp_writer.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/catalogue_files.h"
#include "tests/support/synthetic_car.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Light metal with exact black openings, as a rim picture has.
std::vector<uint8_t> RimPicture()
{
    return test::EncodeTrueColourBmp(test::Chequered(48, 48, 6, {200, 200, 205}, {0, 0, 0}));
}

bool WriteSite(const fs::path& site)
{
    for (const char* folder : {"", "stickers/", "trappe/", "antenne/"})
        fs::create_directories(site / "MiniSiteZBQ/images" / folder);
    const std::vector<uint8_t> rim = RimPicture();
    const std::vector<uint8_t> shape = test::EncodeTrueColourBmp(test::RgbPicture(30, 12, {0, 0, 0}));
    return test::WriteFileBytes(site / "MiniSiteZBQ/images/jante1.bmp", rim) &&
           test::WriteFileBytes(site / "MiniSiteZBQ/images/stickers/a.bmp", shape) &&
           test::WriteFileBytes(site / "MiniSiteZBQ/images/trappe/a.bmp", shape) &&
           test::WriteFileBytes(site / "MiniSiteZBQ/images/antenne/a.bmp", shape);
}

}  // namespace

void FuzzFailure(const std::string& what)
{
    std::fprintf(stderr, "fuzzer: %s\n", what.c_str());
    // libFuzzer takes the abort for a crash and keeps the input that led to it.
    std::abort();
}

EditorFixture::EditorFixture(const std::string& siteRoot)
    : files(test::CatalogueFilesIn(folder)), siteFolder(folder.FileNamed("site"))
{
    const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar({.width = 500, .height = 250});
    const fixtures::SyntheticPicture small = fixtures::UniformPicture(120, 80, {90, 90, 90});
    // The order counts: the guarded desktop hands these out from the front, so the first open gets
    // the car. The third holds two bytes of text and the last is not written here, so later opens
    // meet unusable files.
    answers.openPaths = {folder.FileNamed("car.bmp"), folder.FileNamed("small.bmp"), folder.FileNamed("notes.txt"),
                         folder.FileNamed("missing.bmp")};
    // Not a format of ours, so the save takes the BMP rule and writes saved.bmp.
    answers.savePath = folder.FileNamed("saved.gif");
    answers.catalogueFixture = folder.FileNamed("fixture.bmp");
    const bool written = WriteBmpFile(car.pixels.data(), answers.openPaths[0], car.width, car.height) &&
                         WriteBmpFile(small.pixels.data(), answers.openPaths[1], small.width, small.height) &&
                         test::WriteFileBytes(answers.openPaths[2], {'n', 'o'}) &&
                         test::WriteFileBytes(answers.catalogueFixture, RimPicture()) && WriteSite(siteFolder);
    if (!written)
        FuzzFailure("cannot write the fixtures into " + folder.Path());

    // The desktop takes its own copy of answers, so they must be complete by now. Its counters
    // start afresh, which makes 17 inches the first rim size given.
    GuardedDesktop desktop(siteRoot, files, answers);
    Editor editor(prepared, desktop, siteRoot, files);
    editor.HandleAppCommand("open");
    editor.HandleAppCommand("detect");
    if (prepared.uiState != uiAdjustingWheels)
        FuzzFailure("the wheels of the fixture car were not detected");
    editor.HandleAppCommand("dialog_taille");
}

void EditorFixture::ForgetOutputs() const
{
    // Removing a file that does not exist is no error, so this also works before the first input.
    for (const std::string& file :
         {files.rim, files.sticker, files.flap, files.antenna, folder.FileNamed("saved.bmp")})
        fs::remove(file);
}

std::set<std::string> EditorFixture::UnexpectedFiles() const
{
    // Top-level names only: what lies inside site is not looked at. saved.gif and missing.bmp are
    // left out, so either one appearing is reported.
    static const std::set<std::string> expected = {"car.bmp",     "small.bmp",   "notes.txt",  "fixture.bmp",
                                                   "site",        "fichier.bmp", "sticker.bmp", "trappe.bmp",
                                                   "antenne.bmp", "saved.bmp",   "download"};
    std::set<std::string> unexpected;
    for (const std::string& name : NamesIn(folder.Path())) {
        if (!expected.count(name))
            unexpected.insert(name);
    }
    return unexpected;
}

bool BuffersMatch(const EditState& state)
{
    // Three bytes a pixel, widened before multiplying so that the product is not formed in int:
    // 500 x 250 gives 375000.
    const size_t bytes = static_cast<size_t>(state.imageWidth) * static_cast<size_t>(state.imageHeight) * 3;
    return state.sourcePixels.size() == bytes && state.compositePixels.size() == bytes &&
           (state.markedPixels.empty() || state.markedPixels.size() == bytes);
}

std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace korvane
