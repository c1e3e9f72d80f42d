// Cutting words wider than a dialog's line: measured here one unit a
// character, so the cuts can be read off the text.
#include "app/window/long_words.h"

#include <gtest/gtest.h>

namespace {

int CharacterCount(const wxString& text)
{
    return static_cast<int>(text.length());
}

TEST(LongWords, OnlyAWordWiderThanTheLineIsCutWhereItReachesTheLine)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"saved in /a/b.png.", "saved in /a/b.png."},        // every word fits: unchanged
        {"0123456789", "0123456789"},                        // exactly the width
        {"in 0123456789abcdefghijklmno.", "in 0123456789\nabcdefghij\nklmno."},
        {"a\n0123456789abc b", "a\n0123456789\nabc b"},      // a line end ends a word too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WithLongWordsCut(c.text, 10, CharacterCount), c.expected);
    }
}

}  // namespace
