/*
 * Stands in for the real desktop without showing anything: each call is logged in a public list,
 * and questions are answered from what the test set beforehand. Queued answers are used up front
 * to back, one for each question, so a test must queue them in the order the questions will come.
 */
#include "tests/support/recording_desktop.h"

#include <utility>

namespace korvane {

void RecordingDesktop::Navigate(Pane pane, const std::string& address, int flags)
{
    navigations.push_back({pane, address, flags});
    // The address counts as reached at once, so LocationUrl returns it straight after this call.
    locations[pane] = address;
}

std::string RecordingDesktop::LocationUrl(Pane pane) const
{
    const auto found = locations.find(pane);
    // A lookup with find leaves the map unchanged, which a const method needs; a pane with no
    // address gives an empty string.
    return found == locations.end() ? std::string() : found->second;
}

void RecordingDesktop::PaintBackground(const Rect& first, const Rect& second)
{
    backgrounds.emplace_back(first, second);
}

void RecordingDesktop::ShowPicture(const CanvasPicture& picture)
{
    pictures.push_back(picture);
}

std::optional<std::string> RecordingDesktop::AskOpenPath()
{
    // An empty queue gives no path, the same answer as a queued nullopt.
    if (openAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

std::optional<std::string> RecordingDesktop::AskSavePath(const std::string& suggestedPath)
{
    // Logged before the queue is checked, so the suggestion is kept even when no answer is
    // waiting.
    saveSuggestions.push_back(suggestedPath);
    if (saveAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

RimSizeAnswer RecordingDesktop::AskRimSize(RimSizeVariant variant, std::optional<int> currentIndex)
{
    rimSizeDialogs.push_back(variant);
    rimSizeOpenedOn.push_back(currentIndex);
    if (rimSizeAnswers.empty())
        return {true, -1, ""};
    RimSizeAnswer answer = rimSizeAnswers.front();
    rimSizeAnswers.pop_front();
    return answer;
}

bool RecordingDesktop::AskYesNo(const Notice& question)
{
    questions.push_back(question.caption);
    return yesNoAnswer;
}

bool RecordingDesktop::ShowNotice(const Notice& notice)
{
    notices.push_back(notice);
    return takeOffer && !notice.offer.empty();
}

DownloadOutcome RecordingDesktop::Download(const std::string& address, const std::string& file)
{
    downloads.emplace_back(address, file);
    // Cancelling wins over `fetch`, which is then not called, so it writes no file.
    if (cancelDownloads)
        return DownloadOutcome::cancelled;
    // `fetch` is tested before it is called, because calling an empty std::function throws; with
    // none set the download fails.
    return fetch && fetch(address, file) ? DownloadOutcome::fetched : DownloadOutcome::failed;
}

std::vector<Navigation> RecordingDesktop::TakeNavigations()
{
    // Empties the list but leaves `locations` alone, so the panes keep their current addresses.
    return std::exchange(navigations, {});
}

}  // namespace korvane
