// A Desktop for tests: records every navigation, notice and picture, keeps
// each pane's current address, and answers questions from queues.
#pragma once

#include "core/desktop.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvane {

struct Navigation {
    Pane pane;
    std::string address;
    int flags;
};

class RecordingDesktop : public Desktop {
public:
    void Navigate(Pane pane, const std::string& address, int flags) override;
    std::string LocationUrl(Pane pane) const override;
    Size ScreenSize() const override { return screen; }
    Size ClientSize() const override { return client; }
    void PaintBackground(const Rect& first, const Rect& second) override;
    void ShowPicture(const CanvasPicture& picture) override;
    void SetCanvasCursor(CanvasCursor cursor) override { cursors.push_back(cursor); }
    std::optional<std::string> AskOpenPath() override;
    std::optional<std::string> AskSavePath(const std::string& suggestedPath) override;
    RimSizeAnswer AskRimSize(RimSizeVariant variant, std::optional<int> currentIndex) override;
    bool AskYesNo(const Notice& question) override;
    bool ShowNotice(const Notice& notice) override;
    void ShowConfirmation(const Notice& notice) override { confirmations.push_back(notice); }
    DownloadOutcome Download(const std::string& address, const std::string& file) override;
    void BeginWaitCursor() override { ++waitCursorDepth; ++waitCursorShown; }
    void EndWaitCursor() override { --waitCursorDepth; }

    // Navigations since the last call, then forgets them.
    std::vector<Navigation> TakeNavigations();
    void SetLocation(Pane pane, const std::string& address) { locations[pane] = address; }

    Size screen{1280, 1024};
    Size client{1280, 1024};

    std::vector<Navigation> navigations;
    std::map<Pane, std::string> locations;
    std::vector<std::pair<Rect, Rect>> backgrounds;
    std::vector<CanvasPicture> pictures;
    std::vector<CanvasCursor> cursors;
    std::vector<Notice> notices;
    std::vector<Notice> confirmations;
    std::vector<std::string> questions;  // captions of yes/no questions
    std::vector<RimSizeVariant> rimSizeDialogs;
    std::vector<std::optional<int>> rimSizeOpenedOn;  // the entry each question opened on
    std::vector<std::pair<std::string, std::string>> downloads;  // address, file
    int waitCursorDepth = 0;
    int waitCursorShown = 0;

    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    // What each save question offered.
    std::vector<std::string> saveSuggestions;
    std::deque<RimSizeAnswer> rimSizeAnswers;
    bool yesNoAnswer = false;
    // Whether a notice's offer is taken.
    bool takeOffer = false;
    // Fills the target file; the download fails when it returns false.
    std::function<bool(const std::string& address, const std::string& file)> fetch;
    // The person cancels every download before it ends.
    bool cancelDownloads = false;
};

}  // namespace korvane
