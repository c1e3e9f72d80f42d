/*
 * Describes a file's version by a tag and a date taken from its stat data, and checks a request's
 * conditions against them. ValidatorOf builds both texts and ClientCopyIsCurrent compares them as
 * strings, so dates are not parsed and a client must return the date exactly as written here.
 */
#include "server/file_validator.h"

#include "server/header_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace korvane {
namespace {

std::string Hex(long long value)
{
    // A 64-bit value needs at most 16 hex digits and a sign, so the conversion cannot run out of
    // room.
    std::array<char, 24> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, 16).ptr;
    return std::string(text.data(), end);
}

// The IMF date HTTP wants, in English whatever the locale; none for a year
// it cannot write.
std::optional<std::string> HttpDate(std::time_t time)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts{};
    if (!gmtime_r(&time, &parts) || parts.tm_year < -1900 || parts.tm_year > 9999 - 1900)
        return std::nullopt;
    // The date takes 29 characters and its terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[parts.tm_wday], parts.tm_mday,
                  months[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return std::string(text);
}

bool ListHoldsTag(std::string_view list, std::string_view tag)
{
    // Splitting at commas cannot cut a tag made here, which holds only hex digits, "-", "." and
    // its quotes.
    for (std::string_view entry : SplitTrimmed(list, ',')) {
        if (entry.substr(0, 2) == "W/")
            entry.remove_prefix(2);
        if (entry == tag || entry == "*")
            return true;
    }
    return false;
}

}  // namespace

FileValidator ValidatorOf(const struct stat& file, std::time_t now)
{
    FileValidator validator;
    // 4096 bytes changed at second 255 and nanosecond 16 give "1000-ff.10".
    validator.entityTag = "\"" + Hex(file.st_size) + "-" + Hex(file.st_mtim.tv_sec) + "." +
                          Hex(file.st_mtim.tv_nsec) + "\"";
    // A time of change in the future gets no date either.
    if (file.st_mtim.tv_sec < now)
        validator.lastModified = HttpDate(file.st_mtim.tv_sec);
    return validator;
}

bool ClientCopyIsCurrent(const FileValidator& validator, const std::optional<std::string>& ifNoneMatch,
                         const std::optional<std::string>& ifModifiedSince)
{
    if (ifNoneMatch)
        return ListHoldsTag(*ifNoneMatch, validator.entityTag);
    return ifModifiedSince && validator.lastModified && *ifModifiedSince == *validator.lastModified;
}

}  // namespace korvane
