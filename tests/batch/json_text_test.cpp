/*
 * Checks the JSON writing helpers JsonString, JsonNumber and JsonObject in two ways. Expected
 * texts pin the exact output where its form matters, and ParseJson reads output back to show that
 * it is valid and keeps its value. The string cases run as one parameterised test, the rest as
 * plain tests.
 */
#include "app/batch/json_text.h"
#include "tests/batch/json_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvane {
namespace {

using test::ParseJson;

struct EscapeCase {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::string input;
    std::string expected;  // without the surrounding quotes
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes.
void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The character U+FFFD in UTF-8, expected in place of bytes that are not valid UTF-8.
const std::string replacement = "\xEF\xBF\xBD";

class JsonStringTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringTest, EscapesWhatJsonForbidsAndKeepsValidUtf8)
{
    const EscapeCase& c = GetParam();
    EXPECT_EQ(JsonString(c.input), "\"" + c.expected + "\"");
}

// Each byte of a malformed sequence gets its own replacement: the three bytes of the surrogate
// give three, the two of the overlong slash two. Good text around a bad byte stays, as ".jpg" does
// after the Latin-1 byte. The case with a NUL passes its length, 3, because a plain literal would
// end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonStringTest,
    testing::Values(EscapeCase{"plain", "abc", "abc"},
                    EscapeCase{"quoteAndBackslash", "a\"b\\c", "a\\\"b\\\\c"},
                    EscapeCase{"shortEscapes", "\n\t\r\b\f", "\\n\\t\\r\\b\\f"},
                    EscapeCase{"otherControls", "\x01\x1f", "\\u0001\\u001f"},
                    EscapeCase{"nulInside", std::string("a\0b", 3), "a\\u0000b"},
                    EscapeCase{"deleteIsAllowed", "\x7f", "\x7f"},
                    EscapeCase{"frenchKept", "Téléchargement « x »", "Téléchargement « x »"},
                    EscapeCase{"fourByteKept", "\xF0\x9F\x9A\x97", "\xF0\x9F\x9A\x97"},
                    EscapeCase{"loneContinuation", "a\x80z", "a" + replacement + "z"},
                    EscapeCase{"truncatedAtEnd", "caf\xC3", "caf" + replacement},
                    EscapeCase{"latin1Byte", "caf\xE9.jpg", "caf" + replacement + ".jpg"},
                    EscapeCase{"overlongSlash", "\xC0\xAF", replacement + replacement},
                    EscapeCase{"surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
                    EscapeCase{"aboveUnicode", "\xF4\x90\x80\x80",
                               replacement + replacement + replacement + replacement}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(JsonString, EveryAsciiCharacterAndUtf8ReadsBackUnchanged)
{
    std::string text;
    for (int c = 0; c < 0x80; ++c)
        text += static_cast<char>(c);
    // Adds characters of two, three and four bytes, so that each length of UTF-8 is covered along
    // with ASCII.
    text += "é€\xF0\x9F\x9A\x97";
    const std::optional<test::JsonValue> value = ParseJson(JsonString(text));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text, text);
}

TEST(JsonNumber, ShortestExactFormAndNullWhereJsonHasNoNumber)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {{294.0, "294"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {1e300, "1e+300"}, {0.0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(JsonNumber(c.value), c.expected);
        // The text alone could look right and still lose digits, so it is also read back and
        // compared without a tolerance.
        const std::optional<test::JsonValue> back = ParseJson(JsonNumber(c.value));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->number, c.value);  // exact: the shortest form round-trips
    }
    EXPECT_EQ(JsonNumber(std::nan("")), "null");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonObject, MembersInOrderWithEscapedKeysAndEveryKindOfValue)
{
    // The integers sit at the ends of their types: 4294967295 does not fit an int, and the pair
    // mixes a signed with an unsigned number.
    const std::string text = JsonObject()
                                 .String("event", "x")
                                 .Integer("unsigned", std::numeric_limits<uint32_t>::max())
                                 .Integer("negative", std::numeric_limits<int>::min())
                                 .Boolean("ok", false)
                                 .Null("nothing")
                                 .Raw("pair", JsonPair(-1, 2u))
                                 .String("odd \"key\"", "v")
                                 .Text();
    // Order has to be checked on the raw text, because the reader keeps members in a map sorted by
    // key.
    EXPECT_EQ(text.find("{\"event\":\"x\",\"unsigned\":4294967295,"), 0u) << text;
    const std::optional<test::JsonValue> value = ParseJson(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ((*value)["negative"].number, -2147483648.0);
    EXPECT_FALSE((*value)["ok"].boolean);
    EXPECT_TRUE((*value)["nothing"].IsNull());
    EXPECT_EQ((*value)["pair"][0].number, -1);
    EXPECT_EQ((*value)["pair"][1].number, 2);
    EXPECT_EQ((*value)["odd \"key\""].text, "v");
}

}  // namespace
}  // namespace korvane
