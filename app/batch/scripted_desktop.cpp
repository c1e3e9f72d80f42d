/*
 * Answers the open, save and rim size questions from prepared answers, and writes navigation,
 * dialogs and downloads to the event sink. The runner prepares an answer, then sends the step's
 * command; a question asked meanwhile takes the answer and leaves a cancellation in its place.
 * ForgetAnswers then drops an answer that no question took. The sink is held by reference and must
 * outlive this object.
 */
#include "app/batch/scripted_desktop.h"

#include "app/batch/json_text.h"
#include "app/batch/state_event.h"
#include "app/downloader.h"
#include "core/edit_state.h"

#include <filesystem>
#include <utility>

namespace korvane {
namespace {

// The flag has to be set by hand, because an answer left untouched is what the script's "none"
// stands for.
RimSizeAnswer Cancellation()
{
    RimSizeAnswer answer;
    answer.cancelled = true;
    return answer;
}

Notice RimSizeQuestion(RimSizeVariant variant)
{
    return MakeNotice(NoticeKind::rimSizeQuestion,
                      variant == RimSizeVariant::english ? languageEnglish : languageFrench);
}

}  // namespace

ScriptedDesktop::ScriptedDesktop(EventSink& events, Size screen)
    : events_(events), screen_(screen), rimSizeAnswer_(Cancellation())
{
}

void ScriptedDesktop::ForgetAnswers()
{
    openAnswer_.reset();
    saveAnswer_.reset();
    rimSizeAnswer_ = Cancellation();
}

void ScriptedDesktop::Navigate(Pane pane, const std::string& address, int flags)
{
    // The pane's value is the index into an array of four, so the values of Pane must stay from 0
    // to 3.
    addresses_[static_cast<size_t>(pane)] = address;
    events_.Write(JsonObject()
                      .String("event", "navigate")
                      .String("pane", PaneName(pane))
                      .String("url", address)
                      .Integer("flags", flags)
                      .Text());
}

std::string ScriptedDesktop::LocationUrl(Pane pane) const
{
    return addresses_[static_cast<size_t>(pane)];
}

std::optional<std::string> ScriptedDesktop::AskOpenPath()
{
    // Moving from an optional would leave it holding an emptied string; the exchange clears it, so
    // a second question in the same step is cancelled.
    return std::exchange(openAnswer_, std::nullopt);
}

std::optional<std::string> ScriptedDesktop::AskSavePath(const std::string&)
{
    return std::exchange(saveAnswer_, std::nullopt);
}

RimSizeAnswer ScriptedDesktop::AskRimSize(RimSizeVariant variant, std::optional<int>)
{
    // The dialog is written before its answer is taken, and also when that answer is a
    // cancellation; the open and save questions write no event.
    const Notice question = RimSizeQuestion(variant);
    WriteDialog(question.caption, question.text);
    return std::exchange(rimSizeAnswer_, Cancellation());
}

bool ScriptedDesktop::AskYesNo(const Notice& question)
{
    WriteDialog(question.caption, question.text);
    return false;
}

// A script declines an offer as it answers no to a question; it runs the
// offered command itself when it wants it.
bool ScriptedDesktop::ShowNotice(const Notice& notice)
{
    WriteDialog(notice.caption, notice.text);
    return false;
}

DownloadOutcome ScriptedDesktop::Download(const std::string& address, const std::string& file)
{
    const bool ok = DownloadToFile(address, file);
    // The event follows the finished attempt, failed or not, and holds only the last part of the
    // file's path: "/tmp/a/b.jpg" is written as "b.jpg".
    events_.Write(JsonObject()
                      .String("event", "download")
                      .String("url", address)
                      .String("file", std::filesystem::path(file).filename().string())
                      .Boolean("ok", ok)
                      .Text());
    return ok ? DownloadOutcome::fetched : DownloadOutcome::failed;
}

void ScriptedDesktop::WriteDialog(const std::string& caption, const std::string& text)
{
    events_.Write(JsonObject().String("event", "dialog").String("caption", caption).String("text", text).Text());
}

}  // namespace korvane
