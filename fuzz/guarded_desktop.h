// A Desktop for the command fuzzer that stops the run at the first address
// outside the site and the first file outside the private folder: pages
// and downloads must stay under the site root, downloads must land in one
// of the catalogue files, and every question is answered from a fixed
// rotation of paths inside the private folder.
#pragma once

#include "core/desktop.h"
#include "app/catalogue.h"
#include "compose/render.h"

#include <string>
#include <vector>

namespace korvane {

struct GuardedAnswers {
    std::vector<std::string> openPaths;  // answered in turn, then a cancellation
    std::string savePath;
    std::string catalogueFixture;  // what every download copies
};

class GuardedDesktop final : public Desktop {
public:
    GuardedDesktop(std::string siteRoot, CatalogueFiles files, GuardedAnswers answers);

    void Navigate(Pane pane, const std::string& address, int flags) override;
    std::string LocationUrl(Pane pane) const override;
    Size ScreenSize() const override { return {1280, 1024}; }
    Size ClientSize() const override { return {1280, 1024}; }
    void PaintBackground(const Rect&, const Rect&) override {}
    void ShowPicture(const CanvasPicture& picture) override;
    void SetCanvasCursor(CanvasCursor) override {}
    std::optional<std::string> AskOpenPath() override;
    std::optional<std::string> AskSavePath(const std::string& suggestedPath) override;
    RimSizeAnswer AskRimSize(RimSizeVariant variant, std::optional<int> currentIndex) override;
    bool AskYesNo(const korvane::Notice&) override { return true; }
    bool ShowNotice(const korvane::Notice&) override { return false; }
    void ShowConfirmation(const korvane::Notice&) override {}
    DownloadOutcome Download(const std::string& address, const std::string& file) override;
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    // True when `address` is the site root followed by a plain path: only
    // letters, digits, "._+-" and single "/", and no "..".
    bool StaysInSite(const std::string& address) const;

private:
    std::string siteRoot_;
    CatalogueFiles files_;
    GuardedAnswers answers_;
    std::string locations_[4];
    size_t opens_ = 0;
    int rimSizeQuestions_ = 0;
};

}  // namespace korvane
