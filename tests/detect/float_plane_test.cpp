// Running out of memory in the edge detector is reported to its caller, with
// the line that names the table or the row; nothing is printed and the
// process goes on.
#include "detect/edge_progress.h"
#include "detect/float_plane.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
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

TEST(OutOfStorage, LineNamesTheTableOrTheRow)
{
    EXPECT_EQ(OutOfStorage(OutOfStorage::wholeTable).Line(), "Out of storage: F2D.\n");
    EXPECT_EQ(OutOfStorage(17).Line(), "Out of storage: F2D 17.\n");
}

// In a child whose address space is capped, so that allocations fail fast:
// the failure comes back as OutOfStorage, which the child writes out itself
// before ending with a status of its own.
void AllocateWithLittleMemory(int rows, int columns)
{
    const rlimit limit{512L << 20, 512L << 20};
    setrlimit(RLIMIT_AS, &limit);
    try {
        AllocFloatPlane(rows, columns);
    } catch (const OutOfStorage& failure) {
        std::fputs(failure.Line().c_str(), stderr);
        std::exit(3);
    }
    std::exit(0);
}

TEST(AllocFloatPlaneDeathTest, OutOfStorageIsReportedToTheCaller)
{
    if (addressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(AllocateWithLittleMemory(INT_MAX, 1), ::testing::ExitedWithCode(3), "^Out of storage: F2D\\.\n$");
    EXPECT_EXIT(AllocateWithLittleMemory(100000, 100000), ::testing::ExitedWithCode(3),
                "^Out of storage: F2D [0-9]+\\.\n$");
}

}  // namespace
}  // namespace korvane
