/*
 * Answers the editor's questions from a fixed list and two counters, so the same commands get the
 * same answers on each new desktop. Addresses for panes and downloads must pass StaysInSite, and a
 * download must also target a known catalogue file; a breach aborts the run. Downloads touch no
 * network: they copy one fixture picture.
 */
#include "fuzz/guarded_desktop.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace korvane {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "guarded desktop: %s: %s\n", what, detail.c_str());
    std::abort();
}

bool IsPlainPathCharacter(char c)
{
    // Leaving out the percent sign keeps encoded dots or slashes from slipping past the checks in
    // StaysInSite.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '+' || c == '-' || c == '/';
}

}  // namespace

GuardedDesktop::GuardedDesktop(std::string siteRoot, CatalogueFiles files, GuardedAnswers answers)
    : siteRoot_(std::move(siteRoot)), files_(std::move(files)), answers_(std::move(answers))
{
}

bool GuardedDesktop::StaysInSite(const std::string& address) const
{
    if (address.compare(0, siteRoot_.size(), siteRoot_) != 0)
        return false;
    const std::string path = address.substr(siteRoot_.size());
    for (char c : path) {
        if (!IsPlainPathCharacter(c))
            return false;
    }
    return path.find("..") == std::string::npos && path.find("//") == std::string::npos &&
           (path.empty() || path[0] != '/');
}

void GuardedDesktop::Navigate(Pane pane, const std::string& address, int)
{
    if (!StaysInSite(address))
        Fail("a pane was sent outside the site", address);
    locations_[static_cast<int>(pane)] = address;
}

std::string GuardedDesktop::LocationUrl(Pane pane) const
{
    return locations_[static_cast<int>(pane)];
}

void GuardedDesktop::ShowPicture(const CanvasPicture& picture)
{
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels == nullptr)
        Fail("an empty picture was shown", std::to_string(picture.width) + "x" + std::to_string(picture.height));
}

std::optional<std::string> GuardedDesktop::AskOpenPath()
{
    // Once the list is used up, each further open counts as cancelled; with four paths, that
    // starts at the fifth.
    if (opens_ >= answers_.openPaths.size())
        return std::nullopt;
    return answers_.openPaths[opens_++];
}

std::optional<std::string> GuardedDesktop::AskSavePath(const std::string&)
{
    return answers_.savePath;
}

// In turn: 17 inches, no selection, a cancellation, 24 inches.
RimSizeAnswer GuardedDesktop::AskRimSize(RimSizeVariant, std::optional<int>)
{
    switch (rimSizeQuestions_++ % 4) {
    case 0: return {false, 4, "17"};
    case 1: return {false, -1, ""};
    case 2: return {true, -1, ""};
    default: return {false, 11, "24"};
    }
}

DownloadOutcome GuardedDesktop::Download(const std::string& address, const std::string& file)
{
    if (!StaysInSite(address))
        Fail("a download left the site", address);
    // The editor must name the download file belonging to a catalogue picture, not the picture's
    // own path.
    if (file != DownloadFileFor(files_.rim) && file != DownloadFileFor(files_.sticker) &&
        file != DownloadFileFor(files_.flap) && file != DownloadFileFor(files_.antenna))
        Fail("a download was written outside the catalogue files", file);
    std::error_code error;
    // With an error code the copy reports failure instead of throwing, so the editor sees a failed
    // download and the run goes on. Overwriting lets a repeated download succeed.
    std::filesystem::copy_file(answers_.catalogueFixture, file, std::filesystem::copy_options::overwrite_existing,
                               error);
    return error ? DownloadOutcome::failed : DownloadOutcome::fetched;
}

}  // namespace korvane
