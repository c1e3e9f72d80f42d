/*
 * Checks the reading of a batch script, first line by line through ParseStep, then as a whole
 * stream through ParseScript. ParseStep returns a step, or nothing; in the second case an empty
 * error means a line to skip and a filled one means a malformed line. ParseScript gathers the
 * steps, counts lines from 1 and reports the first failure with its line. It also refuses input
 * holding a NUL byte and input past the size or step limit.
 */
#include "app/batch/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvane {
namespace {

// What one well-formed line must become. The command stays empty for a state step, and the path is
// missing, rather than empty, when the line gives none.
struct GoodLine {
    std::string line;
    StepKind kind;
    std::string command;
    std::optional<std::string> path;
};

TEST(ParseStep, EachFirstWordMakesItsStep)
{
    // The first word must match in full, so "opener x" is one command with its blank inside. The
    // "app:" prefix, in either case, turns the rest into a command even when it reads "open".
    // Blanks after that prefix are kept at both ends, whereas a path loses its trailing blanks and
    // keeps its inner ones.
    const GoodLine cases[] = {
        {"open /tmp/a b.jpg", StepKind::open, "open", "/tmp/a b.jpg"},
        {"open", StepKind::open, "open", std::nullopt},
        {"open  \t ", StepKind::open, "open", std::nullopt},
        {"save\tout.bmp", StepKind::save, "save", "out.bmp"},
        {"save", StepKind::save, "save", std::nullopt},
        {"state", StepKind::state, "", std::nullopt},
        {"app:detect", StepKind::command, "detect", std::nullopt},
        {"app: spaced ", StepKind::command, " spaced ", std::nullopt},
        {"APP:open", StepKind::command, "open", std::nullopt},
        {"detect", StepKind::command, "detect", std::nullopt},
        {"stick_star.bmpX", StepKind::command, "stick_star.bmpX", std::nullopt},
        {"opener x", StepKind::command, "opener x", std::nullopt},
        // Indented steps, as in a script laid out by hand.
        {"  open /tmp/a b.jpg", StepKind::open, "open", "/tmp/a b.jpg"},
        {"\tstate", StepKind::state, "", std::nullopt},
        // Blanks an editor leaves at the end of a line are no part of a name.
        {"open car.jpg  ", StepKind::open, "open", "car.jpg"},
        {"save my car.png \t", StepKind::save, "save", "my car.png"},
        {" \tdetect", StepKind::command, "detect", std::nullopt},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const std::optional<Step> step = ParseStep(c.line, 7, error);
        // The step is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(step) << error;
        EXPECT_EQ(step->line, 7);
        EXPECT_EQ(step->kind, c.kind);
        EXPECT_EQ(step->command, c.command);
        EXPECT_EQ(step->path, c.path);
    }
}

TEST(ParseStep, RimSizeAnswers)
{
    // The index is the size less 13: 17 gives 4 and 24 gives 11. Both "cancel" and "none" give -1,
    // so the cancelled flag is what tells them apart.
    const struct {
        std::string line;
        std::string command;
        bool cancelled;
        int selectedIndex;
    } cases[] = {
        {"dialog_taille 13", "dialog_taille", false, 0},
        {"dialog_taille 17", "dialog_taille", false, 4},
        {"dialog_taille_en 24", "dialog_taille_en", false, 11},
        {"dialog_taille cancel", "dialog_taille", true, -1},
        {"dialog_taille_en none", "dialog_taille_en", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const std::optional<Step> step = ParseStep(c.line, 1, error);
        ASSERT_TRUE(step) << error;
        EXPECT_EQ(step->kind, StepKind::rimSize);
        EXPECT_EQ(step->command, c.command);
        EXPECT_EQ(step->rimSize.cancelled, c.cancelled);
        EXPECT_EQ(step->rimSize.selectedIndex, c.selectedIndex);
    }
}

TEST(ParseStep, DragTakesFourWholeNumbers)
{
    std::string error;
    // Tabs and runs of blanks separate the numbers equally well, and a coordinate may be negative.
    const std::optional<Step> step = ParseStep("drag\t10 20  -5 40", 1, error);
    ASSERT_TRUE(step) << error;
    EXPECT_EQ(step->kind, StepKind::drag);
    EXPECT_EQ(step->from.x, 10);
    EXPECT_EQ(step->from.y, 20);
    EXPECT_EQ(step->to.x, -5);
    EXPECT_EQ(step->to.y, 40);
}

TEST(ParseStep, BlankAndCommentLinesAreSkippedWithoutError)
{
    // The "#" still starts a comment after leading blanks. The empty error is what separates these
    // lines from malformed ones, as both return no step.
    for (const std::string line : {"", "   ", "\t", "# a comment", "#state", "  # an indented comment", "\t#state"}) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(ParseStep(line, 1, error));
        EXPECT_EQ(error, "");
    }
}

TEST(ParseStep, MalformedStepsSayWhatIsWrong)
{
    // 99999999999 does not fit a 32-bit int and must be refused, not cut down. Sizes 12 and 25 lie
    // just outside the accepted 13 to 24, "Cancel" shows that the case of an answer counts, and
    // "state" takes no argument.
    const struct {
        std::string line;
        std::string named;  // a word the message must hold
    } cases[] = {
        {"drag 1 2 3", "drag"},
        {"drag 1 2 3 4 5", "drag"},
        {"drag 1 2 3 x", "drag"},
        {"drag 1.5 2 3 4", "drag"},
        {"drag 99999999999 0 0 0", "drag"},
        {"dialog_taille", "dialog_taille"},
        {"dialog_taille 12", "dialog_taille"},
        {"dialog_taille 25", "dialog_taille"},
        {"dialog_taille 017x", "dialog_taille"},
        {"dialog_taille 17 18", "dialog_taille"},
        {"dialog_taille_en Cancel", "dialog_taille_en"},
        {"state now", "state"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(ParseStep(c.line, 1, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(ParseScript, CountsEveryLineAndStopsAtTheFirstMalformedStep)
{
    std::istringstream in("# comment\n\nstate\r\ndrag 1\nstate\n");
    const Script script = ParseScript(in);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, 4);
}

// A photo given in place of the script would otherwise be played line by
// line, each piece of it sent to the dispatcher as a catalogue name.
TEST(ParseScript, AFileHoldingANulByteIsNoScript)
{
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), 1},
        {std::string("english\nopen a\0b.jpg\nstate\n", 27), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::istringstream in(c.text);
        const Script script = ParseScript(in);
        ASSERT_TRUE(script.error);
        EXPECT_EQ(script.error->line, c.line);
        EXPECT_NE(script.error->message.find("not a script"), std::string::npos) << script.error->message;
    }
}

// As Notepad saves a script: a byte-order mark, "\r\n", no last line end.
TEST(ParseScript, WindowsByteOrderMarkLineEndsAndAMissingLastLineEnd)
{
    // If the three mark bytes stayed, the first word would not be "open"; if the "\r" stayed, it
    // would end up in the path.
    std::istringstream in("\xEF\xBB\xBFopen a.bmp\r\napp:detect\r\nstate");
    const Script script = ParseScript(in);
    ASSERT_FALSE(script.error);
    // Ends the test before the indexing below could run past the steps.
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].path, "a.bmp");
    EXPECT_EQ(script.steps[1].command, "detect");
    EXPECT_EQ(script.steps[2].kind, StepKind::state);
    EXPECT_EQ(script.steps[2].line, 3);
}

// An endless input (a device such as /dev/zero, a pipe that never closes)
// or a huge file given as the script is refused once it passes a limit,
// instead of being read into memory without end; up to the limits a script
// is read whole.
TEST(ParseScript, AScriptPastItsSizeOrStepLimitIsRefusedAtThatLine)
{
    // One step to a line, so the text holds exactly as many steps as allowed.
    std::string steps;
    for (size_t step = 0; step < maxScriptSteps; ++step)
        steps += "state\n";
    // Line ends use up bytes, so a text of maxScriptBytes empty lines fills the size and the
    // following line is the one refused. Blank and comment lines use up no steps: after the full
    // set come an empty line, a comment and the extra "state", hence the limit plus 3. The text of
    // NUL bytes must be refused for its size, not for its NULs.
    const struct {
        std::string name;
        std::string text;
        int line;  // 0: no error
    } cases[] = {
        {"one line of the whole size", std::string(maxScriptBytes, 'r'), 0},
        {"one line past the size", std::string(maxScriptBytes + 1, 'r'), 1},
        {"no line end before the size", std::string(maxScriptBytes + 100, '\0'), 1},
        {"blank lines past the size", std::string(maxScriptBytes, '\n') + "state\n", static_cast<int>(maxScriptBytes) + 1},
        {"every step allowed", steps, 0},
        {"a step too many", steps + "\n# last\nstate\n", static_cast<int>(maxScriptSteps) + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        const Script script = ParseScript(in);
        if (c.line == 0) {
            // The message is read only if the check fails, which is when there is an error to
            // read.
            EXPECT_FALSE(script.error) << script.error->message;
            // The long run of "r" is a single command; the other accepted text holds the full
            // number of steps.
            EXPECT_EQ(script.steps.size(), c.text[0] == 'r' ? 1u : maxScriptSteps);
            continue;
        }
        EXPECT_TRUE(script.error);
        // Goes on to the next case without touching the missing error, so one failure does not
        // hide the others.
        if (!script.error)
            continue;
        EXPECT_EQ(script.error->line, c.line);
        EXPECT_NE(script.error->message.find("at most"), std::string::npos) << script.error->message;
    }
}

}  // namespace
}  // namespace korvane
