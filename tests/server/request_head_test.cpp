// Reading a request head: what each way of writing one is taken to mean,
// the same whether it arrives at once or a byte at a time.
#include "server/request_head.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace korvane {
namespace {

using State = RequestHeadReader::State;

struct HeadCase {
    const char* name;
    std::string bytes;
    State state;
    std::string path;  // when Complete
    std::optional<std::string> host;
    std::optional<std::string> ifNoneMatch = std::nullopt;
    std::optional<std::string> ifModifiedSince = std::nullopt;
};

void PrintTo(const HeadCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string line = "GET /a.php HTTP/1.1\r\n";

// A request line of exactly `size` bytes with its CRLF, naming /aaa…
std::string RequestLineOfSize(size_t size)
{
    const std::string fixed = "GET / HTTP/1.1\r\n";
    return "GET /" + std::string(size - fixed.size(), 'a') + " HTTP/1.1\r\n";
}

// A header line of exactly `size` bytes with its CRLF.
std::string HeaderLineOfSize(size_t size)
{
    return "X: " + std::string(size - 5, 'b') + "\r\n";
}

const HeadCase heads[] = {
    {"plain", line + "Host: h:1\r\n\r\n", State::Complete, "/a.php", "h:1"},
    {"no host", line + "\r\n", State::Complete, "/a.php", std::nullopt},
    {"http 1.0", "GET /a.php HTTP/1.0\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"every known method", "PRI /a.php HTTP/1.1\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"spaces around the parts", " GET  /a.php\t HTTP/1.1 \r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"query", "GET /a.php?x=%2e%2e HTTP/1.1\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"empty pieces of the query", "GET /a.php??x HTTP/1.1\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"fragment", "GET /a.php#x?y?z HTTP/1.1\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"nothing before the query", "GET ?x HTTP/1.1\r\n\r\n", State::Complete, "x", std::nullopt},
    {"percent bytes", "GET /%61%2E%2fb%00 HTTP/1.1\r\n\r\n", State::Complete, std::string("/a./b\0", 6),
     std::nullopt},
    {"percent characters", "GET /%u0061%u00e9%u20AC HTTP/1.1\r\n\r\n", State::Complete, "/a\xc3\xa9\xe2\x82\xac",
     std::nullopt},
    {"a surrogate vanishes", "GET /a%uD800.php HTTP/1.1\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"percents that start nothing", "GET /%zz%u00%4 HTTP/1.1\r\n%\r\n\r\n", State::Complete, "/%zz%u00%4",
     std::nullopt},
    {"a lone percent at the end", "GET /a% HTTP/1.1\r\n\r\n", State::Complete, "/a%", std::nullopt},
    {"host in any case", line + "hOsT: h:1\r\n\r\n", State::Complete, "/a.php", "h:1"},
    {"first host wins", line + "Host: one\r\nHost: two\r\n\r\n", State::Complete, "/a.php", "one"},
    {"host trimmed", line + "Host:\t h:1 \t\r\n\r\n", State::Complete, "/a.php", "h:1"},
    {"host percent-decoded", line + "Host: h%3a1\r\n\r\n", State::Complete, "/a.php", "h:1"},
    {"empty host ignored", line + "Host: \r\nHost: h:1\r\n\r\n", State::Complete, "/a.php", "h:1"},
    {"a name with a space is another name", line + "Host : h:1\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"lines without a colon ignored", line + "Bogus\r\n: x\r\n\r\n", State::Complete, "/a.php", std::nullopt},
    {"header lines ending in LF alone skipped", line + "Host: h:1\n\n\r\r\n\r\n", State::Complete, "/a.php",
     std::nullopt},
    {"request line of 8192 bytes", RequestLineOfSize(8192) + "\r\n", State::Complete,
     "/" + std::string(8192 - 16, 'a'), std::nullopt},
    {"header line of 8192 bytes", line + HeaderLineOfSize(8192) + "\r\n", State::Complete, "/a.php",
     std::nullopt},
    {"conditions as sent, not decoded", line + "If-None-Match: \"a%41\"\r\nIf-Modified-Since: Thu, 01 Jan 2026 00:00:00 GMT\r\n\r\n",
     State::Complete, "/a.php", std::nullopt, "\"a%41\"", "Thu, 01 Jan 2026 00:00:00 GMT"},
    {"every If-None-Match joins one list",
     line + "If-None-Match: \"a\"\r\nif-none-match:\tW/\"b\", \"c\" \r\nIf-None-Match: \r\nHost: h:1\r\n\r\n", State::Complete,
     "/a.php", "h:1", "\"a\", W/\"b\", \"c\""},
    {"first If-Modified-Since wins", line + "If-Modified-Since: \r\nIF-MODIFIED-SINCE: one\r\nIf-Modified-Since: two\r\n\r\n",
     State::Complete, "/a.php", std::nullopt, std::nullopt, "one"},
    {"a body is not read", line + "Content-Length: 5\r\n\r\nGET /b HTTP/1.1\r\n\r\n", State::Complete, "/a.php",
     std::nullopt},

    {"lower-case method", "get /a.php HTTP/1.1\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"unknown method", "BREW /a.php HTTP/1.1\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"other version", "GET /a.php HTTP/2.0\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"two parts", "GET /a.php\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"four parts", "GET /a.php HTTP/1.1 x\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"tabs between the parts", "GET\t/a.php\tHTTP/1.1\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"two queries", "GET /a.php?x?y HTTP/1.1\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"request line ending in LF alone", "GET /a.php HTTP/1.1\n\r\n", State::BadRequest, "", std::nullopt},
    {"NUL in the request line", std::string("GET /a.php HTTP/1.1\0\r\n\r\n", 24), State::BadRequest, "",
     std::nullopt},
    {"empty request line", "\r\n\r\n", State::BadRequest, "", std::nullopt},
    {"header line of 8193 bytes", line + HeaderLineOfSize(8193) + "\r\n", State::BadRequest, "", std::nullopt},
    {"head past its bound", line + std::string(maxRequestHeadBytes, 'x'), State::BadRequest, "", std::nullopt},

    {"request line of 8193 bytes", RequestLineOfSize(8193) + "\r\n", State::UriTooLong, "", std::nullopt},
    {"long request line, then a long header", RequestLineOfSize(9000) + HeaderLineOfSize(9000), State::UriTooLong,
     "", std::nullopt},
    {"unfinished request line past the bound", "GET /" + std::string(maxRequestHeadBytes, 'a'), State::UriTooLong,
     "", std::nullopt},

    {"nothing yet", "", State::Incomplete, "", std::nullopt},
    {"request line alone", line, State::Incomplete, "", std::nullopt},
    {"no blank line", line + "Host: h:1\r\n", State::Incomplete, "", std::nullopt},
    {"long request line waits for the blank line", RequestLineOfSize(8193), State::Incomplete, "", std::nullopt},
    {"binary without a newline", std::string("\x16\x03\x01\x02\x00\x01", 6), State::Incomplete, "",
     std::nullopt},
};

class ReadHead : public testing::TestWithParam<HeadCase> {};

void ExpectRead(const HeadCase& c, const RequestHeadReader& reader, State state)
{
    EXPECT_EQ(state, c.state);
    if (c.state == State::Complete) {
        EXPECT_EQ(reader.Head().path, c.path);
        EXPECT_EQ(reader.Head().host, c.host);
        EXPECT_EQ(reader.Head().ifNoneMatch, c.ifNoneMatch);
        EXPECT_EQ(reader.Head().ifModifiedSince, c.ifModifiedSince);
    }
}

TEST_P(ReadHead, AtOnceAndAByteAtATime)
{
    const HeadCase& c = GetParam();
    RequestHeadReader whole;
    ExpectRead(c, whole, whole.Take(c.bytes));

    RequestHeadReader trickled;
    State state = State::Incomplete;
    for (char byte : c.bytes)
        state = trickled.Take(std::string_view(&byte, 1));
    ExpectRead(c, trickled, state);
}

std::string TestName(const testing::TestParamInfo<HeadCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Heads, ReadHead, testing::ValuesIn(heads), TestName);

TEST(ReadHead, KeepsItsVerdictWhateverFollows)
{
    RequestHeadReader reader;
    ASSERT_EQ(reader.Take("BREW / HTTP/1.1\r\n"), State::BadRequest);
    EXPECT_EQ(reader.Take("\r\n"), State::BadRequest);
    RequestHeadReader done;
    ASSERT_EQ(done.Take(line + "\r\n"), State::Complete);
    EXPECT_EQ(done.Take(std::string(2 * maxRequestHeadBytes, 'x')), State::Complete);
    EXPECT_EQ(done.Head().path, "/a.php");
}

}  // namespace
}  // namespace korvane
