#include "app/batch/script.h"

#include "app/app_protocol.h"
#include "core/rim_sizes.h"

#include <charconv>

namespace korvane {
namespace {

constexpr const char* separators = " \t";

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(" \t\r\f\v") == std::string::npos;
}

// The words after the first one, split at spaces and tabs.
std::vector<std::string> WordsAfterFirst(const std::string& line)
{
    std::vector<std::string> words;
    size_t at = line.find_first_of(separators);
    while (at != std::string::npos) {
        const size_t begin = line.find_first_not_of(separators, at);
        if (begin == std::string::npos)
            break;
        at = line.find_first_of(separators, begin);
        words.push_back(line.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
    }
    return words;
}

// Everything after the first word and the blanks that follow it, up to the
// line's trailing blanks, which an editor leaves unseen; a path may hold
// spaces of its own.
std::optional<std::string> RestAfterFirstWord(const std::string& line)
{
    const size_t end = line.find_first_of(separators);
    if (end == std::string::npos)
        return std::nullopt;
    const size_t begin = line.find_first_not_of(separators, end);
    if (begin == std::string::npos)
        return std::nullopt;
    return line.substr(begin, line.find_last_not_of(separators) + 1 - begin);
}

std::optional<int> WholeNumber(const std::string& word)
{
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool ParseRimSizeAnswer(const std::vector<std::string>& words, RimSizeAnswer& answer)
{
    if (words.size() != 1)
        return false;
    if (words[0] == "cancel") {
        answer.cancelled = true;
        return true;
    }
    if (words[0] == "none")
        return true;
    const std::optional<int> inches = WholeNumber(words[0]);
    if (!inches || *inches < firstRimSize || *inches > lastRimSize)
        return false;
    answer.selectedIndex = *inches - firstRimSize;
    answer.editText = std::to_string(*inches);
    return true;
}

bool ParseDrag(const std::vector<std::string>& words, Step& step)
{
    if (words.size() != 4)
        return false;
    int numbers[4];
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<int> number = WholeNumber(words[i]);
        if (!number)
            return false;
        numbers[i] = *number;
    }
    step.from = {numbers[0], numbers[1]};
    step.to = {numbers[2], numbers[3]};
    return true;
}

enum class LineRead { line, end, pastTheLimit };

// One line without its "\n", each byte read counted against `bytesLeft`,
// so that a line with no end is never read into memory whole.
LineRead ReadLine(std::streambuf& source, std::string& line, size_t& bytesLeft)
{
    line.clear();
    for (int c = source.sbumpc(); c != std::char_traits<char>::eof(); c = source.sbumpc()) {
        if (bytesLeft == 0)
            return LineRead::pastTheLimit;
        --bytesLeft;
        if (c == '\n')
            return LineRead::line;
        line.push_back(static_cast<char>(c));
    }
    return line.empty() ? LineRead::end : LineRead::line;
}

}  // namespace

std::optional<Step> ParseStep(const std::string& indentedLine, int lineNumber, std::string& error)
{
    if (IsBlank(indentedLine))
        return std::nullopt;
    // Blanks before a step or a comment are only layout; no command begins with one.
    const std::string line = indentedLine.substr(indentedLine.find_first_not_of(separators));
    if (line[0] == '#')
        return std::nullopt;
    Step step;
    step.line = lineNumber;
    const std::string first = line.substr(0, line.find_first_of(separators));
    const std::vector<std::string> words = WordsAfterFirst(line);
    if (first == "open" || first == "save") {
        step.kind = first == "open" ? StepKind::open : StepKind::save;
        step.command = first;
        step.path = RestAfterFirstWord(line);
    } else if (first == "dialog_taille" || first == "dialog_taille_en") {
        step.kind = StepKind::rimSize;
        step.command = first;
        if (!ParseRimSizeAnswer(words, step.rimSize))
            error = first + " needs one answer: a rim size from 13 to 24, cancel or none";
    } else if (first == "drag") {
        step.kind = StepKind::drag;
        if (!ParseDrag(words, step))
            error = "drag needs four whole numbers: X0 Y0 X1 Y1";
    } else if (first == "state") {
        step.kind = StepKind::state;
        if (!words.empty())
            error = "state takes no arguments";
    } else if (const std::optional<std::string> command = AppCommandOf(line)) {
        step.command = *command;
    } else {
        step.command = line;
    }
    if (!error.empty())
        return std::nullopt;
    return step;
}

namespace {

Script ParseLines(std::streambuf& source)
{
    Script script;
    std::string line;
    int lineNumber = 0;
    size_t bytesLeft = maxScriptBytes;
    while (true) {
        const LineRead read = ReadLine(source, line, bytesLeft);
        if (read == LineRead::end)
            break;
        ++lineNumber;
        if (read == LineRead::pastTheLimit) {
            script.error = ScriptError{lineNumber, "a script holds at most " + std::to_string(maxScriptBytes >> 20) +
                                                       " MiB of text"};
            return script;
        }
        // Scripts written on Windows end their lines with "\r\n".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Notepad may begin a UTF-8 file with a byte-order mark, which would
        // otherwise make the first step an unknown command.
        if (lineNumber == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        // No text holds a NUL byte; a photo or other binary file given in
        // place of the script does, and would be played piece by piece.
        if (line.find('\0') != std::string::npos) {
            script.error = ScriptError{lineNumber, "a NUL byte: this file is not a script of text lines"};
            return script;
        }
        std::string error;
        if (std::optional<Step> step = ParseStep(line, lineNumber, error)) {
            if (script.steps.size() == maxScriptSteps) {
                script.error = ScriptError{lineNumber, "a script holds at most " + std::to_string(maxScriptSteps) +
                                                           " steps"};
                return script;
            }
            script.steps.push_back(std::move(*step));
        } else if (!error.empty()) {
            script.error = ScriptError{lineNumber, error};
            return script;
        }
    }
    return script;
}

}  // namespace

Script ParseScript(std::istream& in)
{
    Script unread;
    unread.error = ScriptError{0, "the script could not be read"};
    if (!in.rdbuf())
        return unread;
    // A file stream throws when the system fails to read its file.
    try {
        return ParseLines(*in.rdbuf());
    } catch (const std::exception&) {
        return unread;
    }
}

}  // namespace korvane
