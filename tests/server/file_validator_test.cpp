// The tag and date a site file is served with, and which conditions of a
// request find the client's copy current.
#include "server/file_validator.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// 2026-01-01 00:00:00 UTC, a Thursday.
constexpr std::time_t newYear = 1767225600;

// Stands in for a file on disk: only size and modification time are set and the remaining fields
// are zero. ValidatorOf takes the current time as its second argument, so the tests choose how old
// the file is without waiting.
struct stat FileOf(off_t size, std::time_t seconds, long nanoseconds)
{
    struct stat file {};
    file.st_size = size;
    file.st_mtim.tv_sec = seconds;
    file.st_mtim.tv_nsec = nanoseconds;
    return file;
}

// The tag is quoted and built from size, seconds and nanoseconds: 26 is 1a in hexadecimal and
// 1767225600 is 6955b900. The dates cover the first second of 1970 and a leap day, with one-digit
// minutes and seconds padded to two.
TEST(FileValidator, TagAndDateOfAFile)
{
    const FileValidator validator = ValidatorOf(FileOf(26, newYear, 5), newYear + 60);
    EXPECT_EQ(validator.entityTag, "\"1a-6955b900.5\"");
    EXPECT_EQ(validator.lastModified, "Thu, 01 Jan 2026 00:00:00 GMT");
    EXPECT_EQ(ValidatorOf(FileOf(0, 0, 0), 1).lastModified, "Thu, 01 Jan 1970 00:00:00 GMT");
    EXPECT_EQ(ValidatorOf(FileOf(0, 951782400 + 13 * 3600 + 4 * 60 + 5, 0), newYear).lastModified,
              "Tue, 29 Feb 2000 13:04:05 GMT");
}

// Each variant differs from the first file in one field. One is a second older, since a file put
// back from a copy can carry an earlier time and must still get a new tag.
TEST(FileValidator, EveryChangeOfSizeOrTimeGivesAnotherTag)
{
    const std::string tag = ValidatorOf(FileOf(26, newYear, 5), newYear + 60).entityTag;
    for (const struct stat& changed : {FileOf(27, newYear, 5), FileOf(26, newYear + 1, 5), FileOf(26, newYear, 6),
                                       FileOf(26, newYear - 1, 5)}) {
        SCOPED_TRACE(changed.st_size);
        EXPECT_NE(ValidatorOf(changed, newYear + 60).entityTag, tag);
    }
}

// HTTP dates count whole seconds, so a file could change again within the same second and keep its
// date. The date is therefore withheld until the clock has passed that second.
TEST(FileValidator, NoDateWhileTheSecondOfTheChangeLasts)
{
    EXPECT_FALSE(ValidatorOf(FileOf(26, newYear, 5), newYear).lastModified);
    EXPECT_FALSE(ValidatorOf(FileOf(26, newYear + 10, 5), newYear).lastModified) << "a file from the future";
    EXPECT_TRUE(ValidatorOf(FileOf(26, newYear, 5), newYear + 1).lastModified);
}

TEST(FileValidator, ClientCopyIsCurrentOnlyWhenItsConditionsMatch)
{
    const FileValidator validator = ValidatorOf(FileOf(26, newYear, 5), newYear + 60);
    const std::string tag = validator.entityTag;
    // Has a value because the file is 60 seconds old here.
    const std::string date = *validator.lastModified;
    const std::optional<std::string> none;
    // Where tags are sent they alone decide: a wrong tag with the right date is not current. Tags
    // match with or without the weak prefix and anywhere in a list, but not without quotes. A date
    // must match as text, so a later date or the same moment in another format fails.
    const struct {
        const char* name;
        std::optional<std::string> ifNoneMatch;
        std::optional<std::string> ifModifiedSince;
        bool current;
    } cases[] = {
        {"no conditions", none, none, false},
        {"its tag", tag, none, true},
        {"its tag, weak", "W/" + tag, none, true},
        {"its tag in a list", "\"x\",W/\"y\" , " + tag + " ", none, true},
        {"any tag", "*", none, true},
        {"another tag", "\"1a-6955b900.6\"", none, false},
        {"its tag unquoted", tag.substr(1, tag.size() - 2), none, false},
        {"an empty list", ",", none, false},
        {"another tag with its date", "\"x\"", date, false},
        {"its date", none, date, true},
        {"another date", none, "Thu, 01 Jan 2026 00:00:01 GMT", false},
        {"its date written otherwise", none, "Thursday, 01-Jan-26 00:00:00 GMT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClientCopyIsCurrent(validator, c.ifNoneMatch, c.ifModifiedSince), c.current);
    }
    // The date sent is the file's own, but this validator has none to match it with, so the file
    // is sent again.
    const FileValidator undated = ValidatorOf(FileOf(26, newYear, 5), newYear);
    EXPECT_FALSE(ClientCopyIsCurrent(undated, none, date)) << "a date sent while the file's second lasted";
}

}  // namespace
}  // namespace korvane
