// Cutting the middle lines of a text taller than a dialog may be.
#include "app/window/tall_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TallText, OnlyATextOfMoreLinesLosesItsMiddleLinesToOneEllipsis)
{
    const struct {
        const char* text;
        size_t maxLines;
        const char* expected;
    } cases[] = {
        {"a\nb\nc\nd\ne", 5, "a\nb\nc\nd\ne"},  // exactly the lines allowed: unchanged
        {"one line", 3, "one line"},
        {"a\nb\nc\nd\ne\nf", 5, "a\nb\n…\ne\nf"},
        {"a\nb\nc\nd\ne\nf\ng", 4, "a\n…\nf\ng"},  // the end is kept rather than the start
        {"a\nb\nc\nd", 1, "a\n…\nd"},            // never fewer than three lines
        {"a\n\n\n\nb", 3, "a\n…\nb"},            // empty lines count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WithMiddleLinesCut(wxString::FromUTF8(c.text), c.maxLines), wxString::FromUTF8(c.expected));
    }
}

}  // namespace
