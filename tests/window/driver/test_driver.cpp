/*
 * Drives the real window through a list of script steps and logs what happens. A timer runs the
 * current step again on each tick until it returns true, so a step that takes time starts its work
 * on one tick and looks for the end on later ones. Questions from the window come in through the
 * asking methods and are answered from queues that earlier "answer-" steps filled, so an answer
 * has to be queued before the step that raises its question. A shared list of open modal dialogs
 * decides which steps may run while a question is up. A failed step and the end of the script both
 * close the main dialog, while a step past its time limit ends the process on the spot.
 */
#include "tests/window/driver/test_driver.h"

#include "app/window/desktop_questions.h"
#include "app/window/html_ctrl.h"
#include "app/window/korvane_dlg.h"
#include "app/window/notice_dialogs.h"
#include "app/window/rim_size_dialog.h"
#include "app/window/save_changes_dialog.h"
#include "screen/canvas.h"

#include <wx/display.h>
#include <wx/modalhook.h>
#include <wx/process.h>
#include <wx/stattext.h>
#include <wx/time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

// How long one step may take before the run counts as failed.
constexpr long stepTimeoutMilliseconds = 30000;
// Also the finest grain of the script: with a limit of 30000 ms, a waiting step is tried about 600
// times before it times out.
constexpr int tickMilliseconds = 50;

// The modal dialogs open, innermost last; the main dialog is the first.
class ModalCounter : public wxModalDialogHook {
public:
    // The pointers are borrowed and hold from Enter to Exit. One entry means just the main dialog,
    // so the tests below for an open question ask for a size above 1.
    std::vector<wxDialog*> open;
    std::set<const wxDialog*> reported;  // of those open, the ones the window said it showed

protected:
    // Returning wxID_NONE lets the dialog be shown as usual; another value would become the result
    // of ShowModal without the dialog appearing.
    int Enter(wxDialog* dialog) override
    {
        open.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        // Forgotten here because a later dialog may be created at the same address and would
        // otherwise count as already shown.
        reported.erase(dialog);
        if (!open.empty() && open.back() == dialog)
            open.pop_back();
    }
};

ModalCounter& Modals()
{
    // Made on the first call and shared from then on, so the hook that wxWidgets calls and the
    // driver's methods look at the same lists.
    static ModalCounter counter;
    return counter;
}

// A script line: its first word, then the rest of the line.
std::vector<std::string> WordsOf(const std::string& line)
{
    // Splits at any white space: tabs and runs of spaces leave no trace, and quotes do not keep
    // words together.
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Joins the words from index first with single spaces: {"shot", "a", "b.png"} from 1 gives "a
// b.png". An index past the end gives an empty string.
std::string RestAfter(const std::vector<std::string>& words, size_t first)
{
    std::string rest;
    for (size_t k = first; k < words.size(); ++k)
        rest += (k == first ? "" : " ") + words[k];
    return rest;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size is compared first because the subtraction is unsigned and would wrap around for a
    // suffix longer than the text. An empty suffix matches any text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The two arrays are read with one index, so a pane added to one needs its entry at the same place
// in the other.
const char* const paneNames[] = {"side", "command", "left", "right"};
const korvane::Pane panes[] = {korvane::Pane::side, korvane::Pane::command, korvane::Pane::left, korvane::Pane::right};

}  // namespace

std::unique_ptr<TestDriver> TestDriver::FromScript(const std::string& scriptPath, const std::string& logPath)
{
    std::ifstream script(scriptPath);
    std::vector<std::string> steps;
    for (std::string line; std::getline(script, line);) {
        // Dropping blank lines here is what lets the rest of the driver read words[0] of a step
        // without checking. The '#' counts only as the very first character of the line.
        if (!line.empty() && line[0] != '#' && !WordsOf(line).empty())
            steps.push_back(line);
    }
    return std::make_unique<TestDriver>(std::move(steps), logPath);
}

// The log is opened for appending, so what an earlier run wrote to the same path stays in it.
TestDriver::TestDriver(std::vector<std::string> steps, const std::string& logPath)
    : steps_(std::move(steps)), log_(logPath, std::ios::app)
{
    // Must come before the main dialog's modal loop is entered: the hook hears only of dialogs
    // entered after this, and the counts rely on the main dialog being the first entry.
    Modals().Register();
    timer_.Bind(wxEVT_TIMER, &TestDriver::OnTick, this);
    // The stored answer is taken out before it is called, so the slot is already free while it
    // runs and its captured dialog reference does not linger.
    answerTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { std::exchange(delayedAnswer_, nullptr)(); });
}

void TestDriver::Started(CkorvaneDlg& dialog)
{
    // Set before anything else, since the pane lookups and the steps go through it; the timer
    // starts last for the same reason.
    dialog_ = &dialog;
    // Whether a page has heard the pointer let go since its press, for the
    // "hold" step: it ends the press as the panes' arrow buttons do.
    for (const korvane::Pane pane : panes) {
        // Injected at document start, so it runs in pages loaded later too, ahead of their own
        // scripts. The mouse listeners use the capture phase, so a page handler that stops the
        // event further down does not hide it from them. Only the left button marks the press as
        // held.
        if (wxWebView* browser = dialog.PaneOf(pane).Browser())
            browser->AddUserScript(
                "(function(){var held=function(down){return function(){window.korvaneTestButtonHeld=down;};};"
                "document.addEventListener('mousedown',function(e){if(e.button===0)held(true)();},true);"
                "document.addEventListener('mouseup',held(false),true);"
                "document.addEventListener('dragstart',held(false),true);"
                "window.addEventListener('blur',held(false));})();",
                wxWEBVIEW_INJECT_AT_DOCUMENT_START);
    }
    Log("started");
    timer_.Start(tickMilliseconds);
}

void TestDriver::Log(const std::string& line)
{
    // For timing the window by hand (bench/README.md): each line begins with
    // the milliseconds since the driver started.
    static const bool timed = std::getenv("KORVANE_TEST_LOG_TIMES") != nullptr;
    // Fixed at the first call of this method, whether or not times are wanted.
    static const auto start = std::chrono::steady_clock::now();
    if (timed) {
        const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - start;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.1f ", since.count());
        log_ << stamp;
    }
    // The flush of std::endl puts each line in the file at once, so a test watching the log sees
    // it and an abrupt end of the process loses none.
    log_ << line << std::endl;
    // rfind with position 0 tests for a prefix only. The whole line is the key, so the same
    // command with other arguments is counted apart.
    if (line.rfind("command ", 0) == 0)
        ++loggedCommands_[line];
}

// Null for a name that is not in the table; steps that take the name from the script check for it
// and fail the run.
CHtmlCtrl* TestDriver::PaneNamed(const std::string& name)
{
    for (size_t k = 0; k < WXSIZEOF(paneNames); ++k) {
        if (name == paneNames[k])
            return &dialog_->PaneOf(panes[k]);
    }
    return nullptr;
}

// Panes are told apart by address, so this has to be the dialog's own pane object; another one
// gives "?".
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
    // Kept for PaneShows, which takes a page as loaded only when the pane's address equals the one
    // reported here.
    lastLoaded_[NameOf(pane)] = address;
    Log("loaded " + NameOf(pane) + " " + address);
}

// Answers of one kind are used up in the order they were queued. With none left the caller gets
// nullopt and picks its own fallback: yes-no becomes "no", the rim size "cancel", the changes
// "discard", and the two path questions pass the nullopt on.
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

std::optional<std::string> TestDriver::AskOpenPath(wxWindow&, int languageCode)
{
    Log("open-chooser " + std::to_string(languageCode));
    return TakeAnswer(TestAnswer::openPath);
}

std::optional<std::string> TestDriver::AskSavePath(wxWindow&, int languageCode, const std::string& suggestedPath)
{
    Log("save-chooser " + std::to_string(languageCode));
    Log("save offers " + suggestedPath);
    return TakeAnswer(TestAnswer::savePath);
}

bool TestDriver::AskYesNo(wxWindow& parent, const korvane::Notice& question, int)
{
    Log("yes-no " + question.caption);
    // The text the real question would show, and how tall its lines stand.
    wxString text = QuestionText(parent, question);
    // One line more than there are line breaks: two breaks at a character height of 18 give 3 * 18
    // = 54. It has to be worked out before the breaks are replaced below.
    Log("yes-no text height " + std::to_string((text.Freq('\n') + 1) * parent.GetCharHeight()));
    text.Replace("\n", " ");
    Log("yes-no text " + std::string(text.utf8_str()));
    // Only the exact word "yes" agrees; any other answer counts as no.
    return TakeAnswer(TestAnswer::yesNo).value_or("no") == "yes";
}

korvane::RimSizeAnswer TestDriver::AskRimSize(wxWindow& parent, korvane::RimSizeVariant variant,
                                              std::optional<int> currentIndex)
{
    // The real dialog runs, and the callback presses its controls. The callback may call EndModal,
    // so it needs the dialog's modal loop to be running.
    return RunRimSizeDialog(&parent, variant, currentIndex, [this](RimSizeDialogBase& dialog) { AnswerRimSize(dialog); });
}

SaveChangesAnswer TestDriver::AskSaveChanges(wxWindow& parent, int languageCode)
{
    return RunSaveChangesDialog(&parent, languageCode, [this](SaveChangesDialog& dialog) { AnswerSaveChanges(dialog); });
}

bool TestDriver::ShowNotice(wxWindow& parent, const korvane::Notice& notice)
{
    // Caption and offer are copied into the callback, which therefore does not depend on the
    // notice for them.
    return RunNotice(&parent, notice, [this, caption = notice.caption, offer = notice.offer](wxDialog& dialog) {
        Log("notice " + caption + (offer.empty() ? "" : " offers " + offer));
        Log("notice width " + std::to_string(dialog.GetSize().x));
        Log("notice height " + std::to_string(dialog.GetSize().y));
        // The text as the person reads it, its line ends as spaces.
        if (const auto* text = dynamic_cast<const wxStaticText*>(dialog.FindWindow(wxID_STATIC))) {
            // GetLabelText leaves out the mnemonic markers that GetLabel would keep, which gives
            // the text as displayed.
            wxString shown = text->GetLabelText();
            shown.Replace("\n", " ");
            Log("notice text " + std::string(shown.utf8_str()));
        }
        // "offer": its button is clicked with the real pointer; anything
        // else, or no answer, is OK.
        const bool takeOffer = !offer.empty() && !answers_[TestAnswer::notice].empty() &&
                               TakeAnswer(TestAnswer::notice) == "offer";
        // A queued answer is used up only by a notice that has an offer. One without an offer
        // leaves the queue alone, and an empty queue is not logged as an unanswered question.
        wxWindow* button = takeOffer ? dialog.FindWindow(NoticeDialog::offerId) : nullptr;
        if (!button) {
            dialog.EndModal(wxID_OK);
            return;
        }
        // The middle of the button in its own coordinates, moved to the screen: a button of 80 by
        // 30 is clicked 40 right and 15 down from its corner.
        const wxPoint at = button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
        // Run asynchronously because the click can be handled only after this callback has
        // returned to the event loop.
        wxExecute(wxString::Format("xdotool sleep 0.3 mousemove %d %d sleep 0.2 click 1", at.x, at.y), wxEXEC_ASYNC);
    });
}

void TestDriver::DialogShown(wxDialog& dialog)
{
    // This mark is what "wait-dialog" looks for; being in the list of open dialogs is not enough
    // for it.
    Modals().reported.insert(&dialog);
    Log("dialog " + std::string(dialog.GetTitle().utf8_str()));
    Log("dialog width " + std::to_string(dialog.GetSize().x));
    Log("dialog height " + std::to_string(dialog.GetSize().y));
}

void TestDriver::AnswerLater(const std::vector<std::string>& words, std::function<void()> answer)
{
    const size_t count = words.size();
    // Only the last two words are looked at: "2 after 500" gives 500, while "2" alone gives 0 and
    // is answered at once.
    const int delay = count >= 2 && words[count - 2] == "after" ? std::atoi(words[count - 1].c_str()) : 0;
    if (delay <= 0) {
        answer();
        return;
    }
    // There is a single slot, so one delayed answer can wait at a time, and the dialog it refers
    // to must still be open when the timer fires.
    delayedAnswer_ = std::move(answer);
    answerTimer_.StartOnce(delay);
}

void TestDriver::AnswerRimSize(RimSizeDialogBase& dialog)
{
    // With nothing selected the log says "none", which keeps an empty choice visible in the line.
    const wxString shown = dialog.List().GetSelection() == wxNOT_FOUND ? wxString("none") : dialog.List().GetValue();
    Log("rim-size-dialog " + std::string(dialog.GetTitle().utf8_str()) + " " +
        std::to_string(dialog.List().GetCount()));
    Log("rim-size-dialog shows " + std::string(shown.utf8_str()) + (dialog.OkEnabled() ? " ok on" : " ok off"));
    // "INDEX", "cancel", "escape" (the key, as the dialog gets it) or
    // "keys KEY..." (the real keyboard), then optionally "after
    // MILLISECONDS" to keep the question open that long.
    const std::vector<std::string> words = WordsOf(TakeAnswer(TestAnswer::rimSize).value_or("cancel"));
    // An answer of no words at all cancels, just as a missing one does.
    const std::string choice = words.empty() ? "cancel" : words[0];
    // The choice and words are captured by copy because the answer may run from the timer, long
    // after this function has returned.
    AnswerLater(words, [this, &dialog, choice, words] {
        if (choice == "cancel") {
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        if (choice == "escape") {
            // Handed straight to the dialog as wxEVT_CHAR_HOOK, so it does not matter which
            // control or window has the keyboard focus.
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&dialog);
            dialog.ProcessWindowEvent(escape);
            return;
        }
        if (choice == "keys") {
            std::string keys;
            // Stops at "after" so that the delay is not typed: "keys Down Return after 500"
            // presses Down and Return.
            for (size_t k = 1; k < words.size() && words[k] != "after"; ++k)
                keys += " " + words[k];
            PressKeys(keys);
            return;
        }
        // Select first, then press OK, because the press is handled before ProcessWindowEvent
        // returns and has to find the new selection.
        dialog.List().SetSelection(std::atoi(choice.c_str()));
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(ok);
    });
}

void TestDriver::AnswerSaveChanges(SaveChangesDialog& dialog)
{
    Log("save-changes-dialog " + std::string(dialog.GetTitle().utf8_str()));
    // "save", "discard" or "cancel" pressed as a click on that button (a
    // run that did not answer discards, so that it always ends), or
    // "keys KEY..." from the real keyboard.
    const std::vector<std::string> words = WordsOf(TakeAnswer(TestAnswer::saveChanges).value_or("discard"));
    const std::string choice = words.empty() ? "cancel" : words[0];
    if (choice == "keys") {
        std::string keys;
        for (size_t k = 1; k < words.size(); ++k)
            keys += " " + words[k];
        PressKeys(keys);
        return;
    }
    // Any word other than "save" and "discard" presses Cancel, including one that is misspelt.
    const wxWindowID button = choice == "save" ? wxID_SAVE : choice == "discard" ? wxID_NO : wxID_CANCEL;
    wxCommandEvent press(wxEVT_BUTTON, button);
    press.SetEventObject(dialog.FindWindow(button));
    dialog.ProcessWindowEvent(press);
}

// Ends the run but returns to its caller, which still has to leave its step. Closing through
// CallAfter lets the current handler finish first, and finished_ keeps a tick that is already on
// its way from running another step.
void TestDriver::Fail(const std::string& reason)
{
    Log("fail " + reason);
    failed_ = true;
    finished_ = true;
    timer_.Stop();
    dialog_->CallAfter([dialog = dialog_] { dialog->Close(); });
}

void TestDriver::OnTick(wxTimerEvent&)
{
    // Only the main dialog may be open: the steps never run inside a
    // question or a notice.
    if (finished_)
        return;
    // Tested before the dialog checks below, which return early; after them, a question that
    // nobody answers would keep the run waiting for ever.
    if (stepBegun_ && wxGetLocalTimeMillis() - stepStarted_ > stepTimeoutMilliseconds) {
        // A run stuck in a question cannot close its window: end it here.
        Log("fail timeout: " + steps_[next_]);
        // Closed by hand because _Exit runs no destructors.
        log_.close();
        std::_Exit(1);
    }
    const bool dialogOpen = Modals().open.size() > 1;
    if (dialogOpen && stepBegun_ && WordsOf(steps_[next_])[0] == "click" &&
        (click_ == Click::sent || click_ == Click::done)) {
        // The click's command opened a dialog: the page's script may answer
        // only once it is gone, but the click has plainly landed.
        Log("clicked into a dialog");
        // No return here: the next step is looked at in this same tick, and goes ahead if it is
        // one that may run inside a dialog.
        ++next_;
        stepBegun_ = false;
    }
    // With the steps used up and a question still open, the end of the run waits until that
    // question is gone.
    if (dialogOpen && (next_ == steps_.size() || !IsDialogStep(WordsOf(steps_[next_]))))
        return;
    if (next_ == steps_.size()) {
        finished_ = true;
        timer_.Stop();
        Log("done");
        dialog_->CallAfter([dialog = dialog_] { dialog->Close(); });
        return;
    }
    const std::string& line = steps_[next_];
    // Done once per step, on its first tick. The start time must not be renewed on later ticks,
    // since both the timeout and "sleep" measure from it; click_ is reset so that a click does not
    // inherit the state of the one before.
    if (!stepBegun_) {
        stepBegun_ = true;
        stepStarted_ = wxGetLocalTimeMillis();
        click_ = Click::none;
        Log("step " + line);
    }
    // False means not finished yet, and the same step is run again on the next tick.
    if (RunStep(WordsOf(line))) {
        ++next_;
        stepBegun_ = false;
    }
}

bool TestDriver::IsDialogStep(const std::vector<std::string>& words) const
{
    // "sleep" is listed because it may run with or without a question open; RunStep handles it
    // itself.
    return words[0] == "wait-dialog" || words[0] == "dialog-cancel" || words[0] == "dialog-shot" ||
           words[0] == "sleep";
}

namespace {

// The panes' page processes: WebKit's children of this program.
std::vector<int> PageProcesses()
{
    // Entries of /proc without a readable stat file are skipped, and so is a process that ended
    // during the walk.
    std::vector<int> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (comm) state ppid ...
        const size_t nameEnd = line.rfind(')');
        // The name may itself hold brackets or spaces, so it is bounded by the first '(' and the
        // last ')'. From "812 (WebKitWebProces) S 640" come the process 812 and, two characters
        // past the ')', the state S and the parent 640.
        const size_t nameStart = line.find('(');
        if (nameEnd == std::string::npos || nameStart == std::string::npos)
            continue;
        std::istringstream rest(line.substr(nameEnd + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        // Linux cuts the name in stat to 15 characters, hence the clipped spelling.
        if (parent == getpid() && line.compare(nameStart + 1, 15, "WebKitWebProces") == 0)
            processes.push_back(std::stoi(line.substr(0, nameStart)));
    }
    return processes;
}

// The page processes ended as a crash would end them.
int KillPageProcesses()
{
    // Counts the processes the signal could be sent to; they may still be ending when this
    // returns.
    int killed = 0;
    for (const int process : PageProcesses())
        killed += kill(process, SIGKILL) == 0 ? 1 : 0;
    return killed;
}

// The memory a process holds of its own (kB): its share of the pages it
// maps (PSS) without those of files, which moves as other programs map the
// same libraries; -1 when it cannot be read.
long OwnMemory(int process)
{
    std::ifstream rollup("/proc/" + std::to_string(process) + "/smaps_rollup");
    long all = -1;
    long ofFiles = -1;
    for (std::string line; std::getline(rollup, line);) {
        if (line.rfind("Pss:", 0) == 0)
            all = std::atol(line.c_str() + 4);
        else if (line.rfind("Pss_File:", 0) == 0)
            ofFiles = std::atol(line.c_str() + 9);
    }
    // Both lines must have been found: 90000 in all with 30000 of files gives 60000, and either
    // one missing gives -1.
    return all < 0 || ofFiles < 0 ? -1 : all - ofFiles;
}

}  // namespace

// Each step is matched by its first word and its number of words. True moves the script on and
// false repeats the step on the next tick, so a step that finishes at once has to return true or
// its effect is repeated.
bool TestDriver::RunStep(const std::vector<std::string>& words)
{
    if (IsDialogStep(words) && words[0] != "sleep")
        return RunDialogStep(words);
    const std::string& what = words[0];
    const size_t count = words.size();
    if (what == "wait" && count == 3)
        return PaneShows(words[1], words[2]);
    if (what == "click" && count == 3)
        return ClickLink(words[1], words[2]);
    if ((what == "hold" || what == "hold-repeats") && (count == 4 || count == 5)) {
        // The amount goes into the first field for "hold" and the second for "hold-repeats", with
        // the other left 0. The optional fifth word is the third field, 0 when absent: "hold left
        // x 800" gives {800, 0, 0}.
        const int amount = std::atoi(words[3].c_str());
        const int releaseBelow = count == 5 ? std::atoi(words[4].c_str()) : 0;
        return HoldLink(words[1], words[2],
                        what == "hold" ? HoldEnd{amount, 0, releaseBelow} : HoldEnd{0, amount, releaseBelow});
    }
    if (what == "sleep" && count == 2)
        return wxGetLocalTimeMillis() - stepStarted_ >= std::atol(words[1].c_str());
    if (what == "answer-open" || what == "answer-save" || what == "answer-rim" || what == "answer-yes-no" ||
        what == "answer-save-changes" || what == "answer-notice") {
        const TestAnswer kind = what == "answer-open"           ? TestAnswer::openPath
                                : what == "answer-save"         ? TestAnswer::savePath
                                : what == "answer-rim"          ? TestAnswer::rimSize
                                : what == "answer-yes-no"       ? TestAnswer::yesNo
                                : what == "answer-save-changes" ? TestAnswer::saveChanges
                                                                : TestAnswer::notice;
        // Added at the end of its kind's queue, so several answers can be lined up ahead of the
        // questions. Runs of spaces inside the answer come out as one.
        answers_[kind].push_back(RestAfter(words, 1));
        return true;
    }
    if (what == "drag" && count == 5) {
        auto at = [&words](size_t k) { return std::atoi(words[k].c_str()); };
        return Drag(wxPoint(at(1), at(2)), wxPoint(at(3), at(4)));
    }
    if (what == "drag-overlay" && count == 3)
        return DragOverlay(std::atoi(words[1].c_str()), std::atoi(words[2].c_str()));
    // The pointer held down over the overlay, moved while held, released:
    // the canvas can be looked at in between.
    if (what == "pointer-down-overlay" && count == 1)
        return PointerDownOnOverlay();
    if (what == "pointer-down-wheel" && count == 2)
        return PointerDownOnWheel(std::atoi(words[1].c_str()));
    if (what == "pointer-down" && count == 3)
        return PointerDown(wxPoint(std::atoi(words[1].c_str()), std::atoi(words[2].c_str())));
    if (what == "pointer-move" && count == 3)
        return PointerMove(std::atoi(words[1].c_str()), std::atoi(words[2].c_str()));
    if (what == "pointer-sweep" && count == 4)
        return PointerSweep(std::atoi(words[1].c_str()), std::atoi(words[2].c_str()), std::atoi(words[3].c_str()));
    // The pause after the release is part of the command, so the window gets time to handle it
    // before the next step.
    if (what == "pointer-up" && count == 1)
        return RunTool("mouseup 1 sleep 0.3");
    if (what == "key" && count >= 2)
        return RunTool(wxString::FromUTF8("key --delay 150 " + RestAfter(words, 1) + " sleep 0.3"));
    if (what == "log-overlay" && count == 1) {
        const korvane::Point* pos = korvane::ActiveOverlayPos(dialog_->EditorOf().State());
        if (!pos) {
            Fail("no overlay to log");
            return false;
        }
        const korvane::OverlaySize* size = korvane::ActiveOverlaySize(dialog_->EditorOf().State());
        Log("overlay at " + std::to_string(pos->x) + " " + std::to_string(pos->y) + " size " +
            std::to_string(size->width) + " " + std::to_string(size->height));
        return true;
    }
    if (what == "log-wheels" && count == 1) {
        const korvane::EditState& state = dialog_->EditorOf().State();
        Log("wheels " + std::to_string(state.wheelX[0]) + " " + std::to_string(state.wheelY[0]) + " " +
            std::to_string(state.wheelRadius[0]) + " " + std::to_string(state.wheelX[1]) + " " +
            std::to_string(state.wheelY[1]) + " " + std::to_string(state.wheelRadius[1]));
        return true;
    }
    if (what == "log-state" && count == 1) {
        const korvane::EditState& state = dialog_->EditorOf().State();
        // The five switches are written without spaces in the order rims, lowering, sticker, flap,
        // antenna: with values of 0 and 1, rims and sticker alone read "10100".
        Log("state " + std::to_string(state.uiState) + " layer " + std::to_string(state.activeLayer) + " on " +
            std::to_string(state.rimsOn) + std::to_string(state.loweringOn) + std::to_string(state.stickerOn) +
            std::to_string(state.flapOn) + std::to_string(state.antennaOn) + " rim " +
            std::to_string(state.rimSizeInches));
        return true;
    }
    if (what == "log-photo" && count == 1) {
        const korvane::EditState& state = dialog_->EditorOf().State();
        Log("photo " + std::to_string(state.imageWidth) + " " + std::to_string(state.imageHeight));
        return true;
    }
    if (what == "log-panes" && count == 1) {
        // On the screen: the work area a desktop leaves free of its panels,
        // the window's client area and each pane.
        const auto logRect = [this](const std::string& name, const wxRect& rect) {
            Log(name + " " + std::to_string(rect.x) + " " + std::to_string(rect.y) + " " +
                std::to_string(rect.width) + " " + std::to_string(rect.height));
        };
        logRect("work area", wxDisplay().GetClientArea());
        // The client area's own origin is (0, 0), so it is moved to the screen to be comparable
        // with the work area and the panes.
        logRect("client", wxRect(dialog_->ClientToScreen(wxPoint(0, 0)), dialog_->GetClientSize()));
        for (const char* name : {"side", "command", "left", "right"}) {
            const wxWindow* browser = PaneNamed(name)->Browser();
            logRect(std::string("pane ") + name, wxRect(browser->GetScreenPosition(), browser->GetSize()));
        }
        return true;
    }
    if (what == "log-page-memory" && count == 1) {
        for (const int process : PageProcesses())
            Log("page process " + std::to_string(process) + " kB " + std::to_string(OwnMemory(process)));
        return true;
    }
    if (what == "copy-file" && count == 3) {
        // A file of the site changed while the window runs.
        std::error_code error;
        // The error_code form reports a failed copy in error instead of throwing out of the timer
        // handler.
        std::filesystem::copy_file(words[1], words[2], std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            Fail("cannot copy " + words[1] + ": " + error.message());
        return !error;
    }
    if (what == "kill-page-processes" && count == 1) {
        Log("killed " + std::to_string(KillPageProcesses()) + " page processes");
        return true;
    }
    // Takes several ticks if need be, until the page has answered. An answer of "980 400" means
    // 580 pixels of the page's width are out of sight.
    if (what == "log-page-width" && count == 2) {
        // The width the pane's page is laid out to, then the width it is
        // shown in: a wider page has part of it out of sight.
        if (!ScriptAnswered(words[1],
                            "(function(){var e=document.documentElement;return e.scrollWidth+' '+e.clientWidth;})()",
                            "page width", stepStarted_))
            return false;
        Log("page width " + words[1] + " " + scriptAnswer_);
        return true;
    }
    if (what == "log-position" && count == 1) {
        const wxPoint at = dialog_->GetScreenPosition();
        Log("window at " + std::to_string(at.x) + " " + std::to_string(at.y));
        return true;
    }
    if (what == "close" && count == 1) {
        // What the close box does: a close request the window may refuse.
        dialog_->CallAfter([dialog = dialog_] { dialog->Close(); });
        return true;
    }
    if (what == "load" && count == 3) {
        // What a file dropped on a pane turns into.
        CHtmlCtrl* pane = PaneNamed(words[1]);
        if (!pane || !pane->Browser()) {
            Fail("no pane " + words[1]);
            return false;
        }
        // Only starts the load; a "wait" step has to follow before the page can be relied on.
        pane->Browser()->LoadURL(wxString::FromUTF8(words[2]));
        return true;
    }
    if (what == "drop" && count >= 3)
        return DropFromOutside(words[1], RestAfter(words, 2));
    if (what == "shot" && count >= 2)
        return TakeScreenshot(RestAfter(words, 1));

    // Also reached by a known step with the wrong number of words.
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
    // The address can change before the load is reported, so it must also equal the last one
    // PaneLoaded was given. Before the first report that entry is empty and no real address
    // matches it.
    return !pane->Browser()->IsBusy() && shown == lastLoaded_[paneName] && EndsWith(shown, pageSuffix);
}

bool TestDriver::RunDialogStep(const std::vector<std::string>& words)
{
    // The innermost dialog besides the main one, or null when no question is open.
    wxDialog* open = Modals().open.size() > 1 ? Modals().open.back() : nullptr;
    // Once the window has said the dialog is shown and it is on the screen:
    // on a busy machine the modal loop is entered well before either.
    if (words[0] == "wait-dialog")
        return open && Modals().reported.count(open) > 0 && open->IsShownOnScreen() &&
               std::string(open->GetTitle().utf8_str()) == RestAfter(words, 1);
    if (words[0] == "dialog-shot" && words.size() >= 2)
        return TakeScreenshot(RestAfter(words, 1));
    if (words[0] == "dialog-cancel") {
        // The dialog's Cancel button, clicked with the real pointer.
        if (dragProcess_ == 0) {
            // Looked up only on the tick that starts the click. The click may close the dialog, so
            // later ticks must not need the button any more.
            wxWindow* cancel = open ? open->FindWindow(wxID_CANCEL) : nullptr;
            if (!cancel) {
                Fail("no dialog with a Cancel button");
                return false;
            }
            const wxPoint at = cancel->ClientToScreen(wxPoint(cancel->GetSize().x / 2, cancel->GetSize().y / 2));
            Log("pressing cancel of " + std::string(open->GetTitle().utf8_str()));
            return RunTool(wxString::Format("mousemove %d %d sleep 0.2 click 1 sleep 0.3", at.x, at.y));
        }
        return RunTool({});
    }
    Fail("unknown dialog step: " + RestAfter(words, 0));
    return false;
}

bool TestDriver::Drag(const wxPoint& from, const wxPoint& to)
{
    // 0 means no pointer tool is running, which marks the first tick of the step; later ticks only
    // ask whether it has ended.
    if (dragProcess_ == 0) {
        StartPointerDrag(from, to);
        return false;
    }
    return PointerDragDone();
}

void TestDriver::StartPointerDrag(const wxPoint& from, const wxPoint& to)
{
    // A real pointer through the X server, so the toolkit's own mouse path
    // is the one that runs.
    const wxPoint start = dialog_->ClientToScreen(from);
    // The script's points are relative to the client area, while xdotool moves the pointer in
    // screen coordinates.
    const wxPoint end = dialog_->ClientToScreen(to);
    const wxString command = wxString::Format(
        "xdotool mousemove %d %d sleep 0.3 mousedown 1 mousemove %d %d sleep 0.3 mouseup 1 sleep 0.3", start.x,
        start.y, end.x, end.y);
    dragProcess_ = wxExecute(command, wxEXEC_ASYNC);
    // An asynchronous wxExecute gives the process number, or a value of 0 or less when it could
    // not start. It is put back to 0 so that no later step waits for a process that does not
    // exist.
    if (dragProcess_ <= 0) {
        dragProcess_ = 0;
        Fail("cannot run xdotool");
    }
}

bool TestDriver::PointerDragDone()
{
    if (wxProcess::Exists(dragProcess_))
        return false;
    // Cleared so that the next pointer step starts its own process instead of waiting on this one.
    dragProcess_ = 0;
    return true;
}

bool TestDriver::TakeScreenshot(const std::string& file)
{
    // The screen as the X server has it, browsers included, taken by another
    // program so that nothing of ours can be stale in it.
    if (screenshotProcess_ == 0) {
        std::error_code ignored;
        // An older file of that name would otherwise pass the size check below even if no new
        // picture was written. That there was none to remove is no error.
        std::filesystem::remove(file, ignored);
        const wxString fileName = wxString::FromUTF8(file);
        // Passed as separate arguments, so a file name with spaces stays one argument. fileName
        // has to outlive the call, as the array only points into it.
        const wchar_t* command[] = {L"import", L"-window", L"root", fileName.wc_str(), nullptr};
        screenshotProcess_ = wxExecute(command, wxEXEC_ASYNC);
        if (screenshotProcess_ <= 0) {
            screenshotProcess_ = 0;
            Fail("cannot run import for " + file);
        }
        return false;
    }
    if (wxProcess::Exists(screenshotProcess_))
        return false;
    screenshotProcess_ = 0;
    std::error_code error;
    // file_size sets error before it is tested on the right. Both tests are needed: a missing file
    // gives the largest value rather than 0, and an empty file gives no error.
    if (std::filesystem::file_size(file, error) == 0 || error) {
        Fail("cannot save " + file);
        return false;
    }
    Log("shot " + file);
    return true;
}
