// The desktop of the headless runner: no window; panes only remember their
// address, questions are answered from the script, and everything a person
// would have seen is written as an event.
#pragma once

#include "app/batch/event_sink.h"
#include "core/desktop.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace korvane {

class ScriptedDesktop final : public Desktop {
public:
    // The client area is the whole screen.
    ScriptedDesktop(EventSink& events, Size screen);

    // Answers for the next question of each kind; each is used once. A
    // question with no answer prepared is answered with a cancellation.
    void AnswerOpen(std::optional<std::string> path) { openAnswer_ = std::move(path); }
    void AnswerSave(std::optional<std::string> path) { saveAnswer_ = std::move(path); }
    void AnswerRimSize(RimSizeAnswer answer) { rimSizeAnswer_ = std::move(answer); }
    void ForgetAnswers();

    void Navigate(Pane pane, const std::string& address, int flags) override;
    std::string LocationUrl(Pane pane) const override;

    Size ScreenSize() const override { return screen_; }
    Size ClientSize() const override { return screen_; }

    void PaintBackground(const Rect&, const Rect&) override {}
    void ShowPicture(const CanvasPicture&) override {}
    void SetCanvasCursor(CanvasCursor) override {}

    std::optional<std::string> AskOpenPath() override;
    std::optional<std::string> AskSavePath(const std::string& suggestedPath) override;
    RimSizeAnswer AskRimSize(RimSizeVariant variant, std::optional<int> currentIndex) override;
    // Always no: a script never overwrites a file it did not name.
    bool AskYesNo(const Notice& question) override;

    bool ShowNotice(const Notice& notice) override;
    void ShowConfirmation(const Notice&) override {}

    DownloadOutcome Download(const std::string& address, const std::string& file) override;

    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    void WriteDialog(const std::string& caption, const std::string& text);

    EventSink& events_;
    Size screen_;
    std::array<std::string, 4> addresses_;
    std::optional<std::string> openAnswer_;
    std::optional<std::string> saveAnswer_;
    RimSizeAnswer rimSizeAnswer_;
};

}  // namespace korvane
