/*
 * Checks how the arguments of the batch program become a BatchOptions: the defaults, both
 * spellings of an option with a value, the "--" separator and the messages for mistakes.
 * ParseBatchOptions takes the arguments without a program name and reports failure through a
 * string, which is empty after a good parse. The tests for accepted arguments therefore look at
 * both the string and the returned options, while the table of mistakes looks only at the string.
 */
#include "app/batch/options.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ParseBatchOptions, DefaultsAndEveryOption)
{
    std::string error;
    const BatchOptions defaults = ParseBatchOptions({"script.txt"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(defaults.script, "script.txt");
    EXPECT_EQ(defaults.screen.width, 1280);
    EXPECT_EQ(defaults.screen.height, 1024);
    EXPECT_FALSE(defaults.siteRoot);
    EXPECT_FALSE(defaults.eventsFile);

    // A lone "-" is taken as the script, not refused as an unknown option.
    const BatchOptions all =
        ParseBatchOptions({"--site-root", "http://h/", "--screen", "800x600", "--events", "e.jsonl", "-"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(all.siteRoot, "http://h/");
    EXPECT_EQ(all.screen.width, 800);
    EXPECT_EQ(all.screen.height, 600);
    EXPECT_EQ(all.eventsFile, "e.jsonl");
    EXPECT_EQ(all.script, "-");

    // Each value may also be joined to its option by "=", even one that
    // holds "=" itself.
    const BatchOptions joined =
        ParseBatchOptions({"--site-root=http://h/?a=b", "--screen=800x600", "--events=e.jsonl", "-"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(joined.siteRoot, "http://h/?a=b");
    EXPECT_EQ(joined.screen.width, 800);
    EXPECT_EQ(joined.screen.height, 600);
    EXPECT_EQ(joined.eventsFile, "e.jsonl");

    // No script is named in these two calls, and the error is left unchecked; only the flag
    // matters here.
    EXPECT_TRUE(ParseBatchOptions({"--help"}, error).help);
    EXPECT_TRUE(ParseBatchOptions({"--version"}, error).version);
}

TEST(ParseBatchOptions, AfterTwoDashesAScriptMayBeginWithADash)
{
    // Behind "--", words that would otherwise be options become the script name unchanged, so
    // "--help" must not raise the help flag.
    for (const std::string name : {"-x.batch", "--help", "--version", "-", "--screen=1x1"}) {
        SCOPED_TRACE(name);
        std::string error;
        const BatchOptions options = ParseBatchOptions({"--screen", "800x600", "--", name}, error);
        EXPECT_EQ(error, "");
        EXPECT_FALSE(options.help);
        EXPECT_FALSE(options.version);
        EXPECT_EQ(options.script, name);
        // The option in front of the "--" still has its effect.
        EXPECT_EQ(options.screen.width, 800);
    }
}

TEST(ParseBatchOptions, MistakesAreNamed)
{
    // The second member is a piece of the message, so the wording around it may change freely. For
    // --screen the table covers a missing value, a missing height, a zero, a negative, a third
    // number and 70000, which is well formed but too large.
    const struct {
        std::vector<std::string> arguments;
        std::string named;
    } cases[] = {
        {{}, "no script"},
        {{"--screen"}, "--screen"},
        {{"--events"}, "--events"},
        {{"--screen", "800", "s"}, "--screen"},
        {{"--screen", "0x600", "s"}, "--screen"},
        {{"--screen", "800x-1", "s"}, "--screen"},
        {{"--screen", "70000x600", "s"}, "--screen"},
        {{"--screen", "800x600x2", "s"}, "--screen"},
        {{"--screen", "x600", "s"}, "--screen"},
        {{"--bogus", "s"}, "--bogus"},
        {{"--site-root", "notaurl", "s"}, "--site-root wants an http://, https:// or file:// address"},
        {{"--site-root=", "s"}, "--site-root wants an http://, https:// or file:// address"},
        {{"--screen=0x600", "s"}, "--screen"},
        // "--events --" names a file "--"; what follows is still an option.
        {{"--events", "--", "--screen=0x1", "s"}, "--screen"},
        {{"--script=s"}, "unknown option --script=s"},
        {{"a", "b"}, "b"},
        {{"--"}, "no script"},
        {{"--", "a", "b"}, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::string error;
        ParseBatchOptions(c.arguments, error);
        // An empty error fails here too, since no expected piece is empty.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace korvane
