// Running out of memory in the edge detector ends the process with one of
// its two messages and status 1.
#include "detect/float_plane.h"

#include <gtest/gtest.h>

#include <climits>
#include <sys/resource.h>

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

// Caps the child's address space so that allocations fail fast.
void LimitMemory()
{
    const rlimit limit{512L << 20, 512L << 20};
    setrlimit(RLIMIT_AS, &limit);
}

TEST(AllocFloatPlane, ZeroFilledRows)
{
    FloatPlane plane = AllocFloatPlane(3, 5);
    ASSERT_EQ(plane.rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(plane[r][c], 0.0f);
    plane.Release();
    EXPECT_EQ(plane.rowCount(), 0);
}

TEST(AllocFloatPlaneDeathTest, OutOfStorageEndsTheProcess)
{
    if (addressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(
        {
            LimitMemory();
            AllocFloatPlane(INT_MAX, 1);
        },
        ::testing::ExitedWithCode(1), "^Out of storage: F2D\\.\n$");
    EXPECT_EXIT(
        {
            LimitMemory();
            AllocFloatPlane(100000, 100000);
        },
        ::testing::ExitedWithCode(1), "^Out of storage: F2D [0-9]+\\.\n$");
}

}  // namespace
}  // namespace korvane
