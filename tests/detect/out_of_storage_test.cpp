// Running out of memory in the finder is reported to its caller with the
// detector's line; nothing is printed and the process goes on.
#include "detect/edge_progress.h"
#include "detect/wheel_finder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace korvane {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// In a child whose address space is capped: the picture fits, the finder's
// planes do not. The child writes out what came back and ends with a status
// of its own.
void FindWheelsWithLittleMemory()
{
    constexpr int side = 10000;
    const rlimit limit{600L << 20, 600L << 20};
    setrlimit(RLIMIT_AS, &limit);
    const std::vector<uint8_t> picture(static_cast<size_t>(side) * side * 3, 100);
    std::array<int, 2> x{}, y{}, radius{};
    int halfWidth = 0;
    try {
        FindWheels(picture.data(), side, side, x, y, radius, halfWidth, noProgress);
    } catch (const OutOfStorage& failure) {
        std::fputs(failure.Line().c_str(), stderr);
        std::exit(3);
    }
    std::exit(0);
}

TEST(FindWheelsDeathTest, OutOfStorageIsReportedToTheCaller)
{
    if (addressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(FindWheelsWithLittleMemory(), ::testing::ExitedWithCode(3), "^Out of storage: F2D\\.\n$");
}

}  // namespace
}  // namespace korvane
