/*
 * Plays a script against the running dialog: a repeating timer polls the current step until it
 * reports that it is done, then moves on to the next. Answers wait in one queue per kind of
 * question, so a script has to queue an answer before the step that brings the question up. Attach
 * must come before any step, since the steps, the pane lookup and a failure all use the dialog.
 * Progress goes to the log, and a failure also sets the exit status.
 */
#include "app/window/test_driver.h"

#include "app/window/html_ctrl.h"
#include "app/window/korvane_dlg.h"
#include "app/window/rim_size_dialog.h"

#include <wx/modalhook.h>
#include <wx/time.h>

#include <cstdlib>
#include <sstream>
#include <utility>

namespace {

// How long one step may take before the run counts as failed.
constexpr long stepTimeoutMilliseconds = 30000;
constexpr int tickMilliseconds = 50;

// Counts the modal dialogs open; the main dialog is one of them.
class ModalCounter : public wxModalDialogHook {
public:
    int depth = 0;

protected:
    int Enter(wxDialog*) override
    {
        ++depth;
        // wxID_NONE lets the dialog open as usual; another value would become ShowModal's result
        // without the dialog appearing.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { --depth; }
};

// One counter for the whole process, built on first use. It sees only dialogs opened after
// Register.
ModalCounter& Modals()
{
    static ModalCounter counter;
    return counter;
}

// A script line: its first word, then the rest of the line.
std::vector<std::string> WordsOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Joins with single spaces, so a run of blanks in the script line comes back as one.
std::string RestAfter(const std::vector<std::string>& words, size_t first)
{
    std::string rest;
    for (size_t k = first; k < words.size(); ++k)
        rest += (k == first ? "" : " ") + words[k];
    return rest;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The length is checked first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Paired by index with `panes` below: both need the same order and length, as the lookups take
// their bound from this array alone.
const char* const paneNames[] = {"side", "command", "left", "right"};
const korvane::Pane panes[] = {korvane::Pane::side, korvane::Pane::command, korvane::Pane::left, korvane::Pane::right};

}  // namespace

std::unique_ptr<TestDriver> TestDriver::FromEnvironment()
{
    const char* scriptPath = std::getenv("KORVANE_TEST_SCRIPT");
    if (!scriptPath || !*scriptPath)
        return nullptr;
    const char* logPath = std::getenv("KORVANE_TEST_LOG");
    std::ifstream script(scriptPath);
    std::vector<std::string> steps;
    for (std::string line; std::getline(script, line);) {
        // Blank lines are dropped here, which is why RunStep may read words[0] unchecked. A
        // comment needs its "#" in the first column.
        if (!line.empty() && line[0] != '#' && !WordsOf(line).empty())
            steps.push_back(line);
    }
    return std::make_unique<TestDriver>(std::move(steps), logPath ? logPath : "/dev/null");
}

TestDriver::TestDriver(std::vector<std::string> steps, const std::string& logPath)
    : steps_(std::move(steps)), log_(logPath, std::ios::app)
{
    // Has to happen before the main dialog goes modal: uncounted, it would leave the depth at 1
    // during a question, and OnTick would run steps inside it.
    Modals().Register();
    timer_.Bind(wxEVT_TIMER, &TestDriver::OnTick, this);
    // The member is emptied before the answer runs, so an answer stored meanwhile is not wiped
    // out.
    answerTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { std::exchange(delayedAnswer_, nullptr)(); });
}

void TestDriver::Attach(CkorvaneDlg& dialog)
{
    dialog_ = &dialog;
    Log("started");
    timer_.Start(tickMilliseconds);
}

void TestDriver::Log(const std::string& line)
{
    // endl flushes each line, so the log is current while the run goes on.
    log_ << line << std::endl;
}

CHtmlCtrl* TestDriver::PaneNamed(const std::string& name)
{
    for (size_t k = 0; k < WXSIZEOF(paneNames); ++k) {
        if (name == paneNames[k])
            return &dialog_->PaneOf(panes[k]);
    }
    return nullptr;
}

std::string TestDriver::NameOf(const CHtmlCtrl& pane)
{
    for (size_t k = 0; k < WXSIZEOF(paneNames); ++k) {
        if (&dialog_->PaneOf(panes[k]) == &pane)
            return paneNames[k];
    }
    return "?";
}

void TestDriver::PaneLoaded(const CHtmlCtrl& pane, const std::string& address)
{
    // PaneShows compares a pane's address with this one to tell a finished load from one under
    // way.
    lastLoaded_[NameOf(pane)] = address;
    Log("loaded " + NameOf(pane) + " " + address);
}

// An empty queue is logged but does not fail the run; the caller decides what no answer means, as
// AnswerRimSize does with "cancel".
std::optional<std::string> TestDriver::TakeAnswer(TestAnswer kind)
{
    std::deque<std::string>& queue = answers_[kind];
    if (queue.empty()) {
        Log("unanswered question");
        return std::nullopt;
    }
    std::string answer = queue.front();
    queue.pop_front();
    return answer;
}

void TestDriver::AnswerRimSize(RimSizeDialogBase& dialog)
{
    Log("rim-size-dialog " + std::string(dialog.GetTitle().utf8_str()) + " " +
        std::to_string(dialog.List().GetCount()));
    // "INDEX", "cancel" or "escape" (the key, as the dialog gets it), then
    // optionally "after MILLISECONDS" to keep the question open that long.
    const std::vector<std::string> words = WordsOf(TakeAnswer(TestAnswer::rimSize).value_or("cancel"));
    // "2 after 500" picks row 2 after 500 ms; any other form is answered at once.
    const int delay = words.size() == 3 && words[1] == "after" ? std::atoi(words[2].c_str()) : 0;
    // An "answer-rim" step with nothing behind it queues an empty text, which ends up here as no
    // words.
    const std::string choice = words.empty() ? "cancel" : words[0];
    // The choice is copied because a delayed answer outlives this call; the dialog is held by
    // reference and must still exist when the timer fires.
    auto answer = [&dialog, choice] {
        if (choice == "cancel") {
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        if (choice == "escape") {
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&dialog);
            dialog.ProcessWindowEvent(escape);
            return;
        }
        dialog.List().SetSelection(std::atoi(choice.c_str()));
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(ok);
    };
    if (delay <= 0) {
        answer();
        return;
    }
    delayedAnswer_ = answer;
    answerTimer_.StartOnce(delay);
}

void TestDriver::DismissNotice(wxDialog& dialog, const std::string& caption)
{
    Log("notice " + caption);
    dialog.EndModal(wxID_OK);
}

void TestDriver::Fail(const std::string& reason)
{
    Log("fail " + reason);
    failed_ = true;
    finished_ = true;
    timer_.Stop();
    // Closing is put off until the current event handler has returned, as this may run deep inside
    // a step.
    dialog_->CallAfter([dialog = dialog_] { dialog->Close(); });
}

void TestDriver::OnTick(wxTimerEvent&)
{
    // Only the main dialog may be open: the steps never run inside a
    // question or a notice.
    if (finished_)
        return;
    // Tested before the modal check, so a step held up by an open question still times out. A
    // begun step also guarantees that steps_[next_] exists.
    if (stepBegun_ && wxGetLocalTimeMillis() - stepStarted_ > stepTimeoutMilliseconds) {
        // A run stuck in a question cannot close its window: end it here.
        Log("fail timeout: " + steps_[next_]);
        // _Exit runs no destructors, so the log is closed by hand first.
        log_.close();
        std::_Exit(1);
    }
    if (Modals().depth > 1)
        return;
    if (next_ == steps_.size()) {
        finished_ = true;
        timer_.Stop();
        Log("done");
        dialog_->CallAfter([dialog = dialog_] { dialog->Close(); });
        return;
    }
    const std::string& line = steps_[next_];
    if (!stepBegun_) {
        stepBegun_ = true;
        stepStarted_ = wxGetLocalTimeMillis();
        // Otherwise a second click step would find the first one's Click::done and pass without
        // clicking.
        click_ = Click::none;
        Log("step " + line);
    }
    if (RunStep(WordsOf(line))) {
        ++next_;
        stepBegun_ = false;
    }
}

// Called again on each tick until it returns true, so a step that takes time keeps its progress in
// members such as click_ and dragProcess_. A known word with the wrong number of arguments falls
// through to the unknown-step failure.
bool TestDriver::RunStep(const std::vector<std::string>& words)
{
    const std::string& what = words[0];
    const size_t count = words.size();
    if (what == "wait" && count == 3)
        return PaneShows(words[1], words[2]);
    if (what == "click" && count == 3)
        return ClickLink(words[1], words[2]);
    if (what == "sleep" && count == 2)
        return wxGetLocalTimeMillis() - stepStarted_ >= std::atol(words[1].c_str());
    if (what == "answer-open" || what == "answer-save" || what == "answer-rim" || what == "answer-yes-no") {
        const TestAnswer kind = what == "answer-open"   ? TestAnswer::openPath
                                : what == "answer-save" ? TestAnswer::savePath
                                : what == "answer-rim"  ? TestAnswer::rimSize
                                                        : TestAnswer::yesNo;
        // "answer-save my car.png" queues "my car.png", so names with single spaces work.
        answers_[kind].push_back(RestAfter(words, 1));
        return true;
    }
    if (what == "drag" && count == 5) {
        auto at = [&words](size_t k) { return std::atoi(words[k].c_str()); };
        return Drag(wxPoint(at(1), at(2)), wxPoint(at(3), at(4)));
    }
    if (what == "drag-overlay" && count == 3)
        return DragOverlay(std::atoi(words[1].c_str()), std::atoi(words[2].c_str()));
    if (what == "load" && count == 3) {
        // What a file dropped on a pane turns into.
        CHtmlCtrl* pane = PaneNamed(words[1]);
        if (!pane || !pane->Browser()) {
            Fail("no pane " + words[1]);
            return false;
        }
        pane->Browser()->LoadURL(wxString::FromUTF8(words[2]));
        return true;
    }
    if (what == "shot" && count >= 2)
        return TakeScreenshot(RestAfter(words, 1));
    Fail("unknown step: " + RestAfter(words, 0));
    return false;
}

bool TestDriver::PaneShows(const std::string& paneName, const std::string& pageSuffix)
{
    CHtmlCtrl* pane = PaneNamed(paneName);
    if (!pane || !pane->Browser()) {
        Fail("no pane " + paneName);
        return false;
    }
    const std::string shown = pane->GetLocationURL();
    // Being idle is not enough: the address must also be the one last reported as loaded, so the
    // step waits for that report. Before a first load the map gives an empty address.
    return !pane->Browser()->IsBusy() && shown == lastLoaded_[paneName] && EndsWith(shown, pageSuffix);
}

