// Thousands of random steps through the editor. After every step the edit
// state's invariants must hold, and the live heap after the second half of
// the walk must not have grown past the first half's.
#include "tests/soak/memory_use.h"
#include "tests/soak/soak_walk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>

namespace korvane::test {
namespace {

// About ten seconds in either build: the sanitizer build runs every step
// several times slower, so it walks a third as far. KORVANE_SOAK_STEPS asks
// for a longer walk.
constexpr int defaultSteps = underSanitizers ? 3000 : 10000;

// The walk returns to the same state at both measurements, so the live heap
// should come back to the same count. What may differ is bookkeeping of the
// libraries (a string that grew, a cache entry); a leak of a single picture
// buffer (over a megabyte) or of 256 bytes a step does not fit in this.
constexpr size_t heapGrowthTolerance = 256 * 1024;

int StepsToWalk()
{
    const char* asked = std::getenv("KORVANE_SOAK_STEPS");
    const int steps = asked ? std::atoi(asked) : defaultSteps;
    return steps > 0 ? steps : defaultSteps;
}

std::string Recent(const std::deque<std::string>& steps)
{
    std::string text;
    for (const std::string& step : steps)
        text += "\n  " + step;
    return text;
}

TEST(Soak, ALongRandomWalkKeepsTheStateWholeAndTheHeapFlat)
{
    const int steps = StepsToWalk();
    const auto start = std::chrono::steady_clock::now();
    SoakWalk walk(20250611);
    std::deque<std::string> recent;
    size_t heapAtHalf = 0;
    size_t residentAtHalf = 0;
    for (int step = 1; step <= steps; ++step) {
        recent.push_back(std::to_string(step) + ": " + walk.Step());
        if (recent.size() > 12)
            recent.pop_front();
        const std::string problem = StateProblem(walk.State(), walk.ExpectedRimSize());
        ASSERT_EQ(problem, "") << "after the steps" << Recent(recent);
        ASSERT_EQ(walk.WaitCursorDepth(), 0) << "after the steps" << Recent(recent);
        if (step == steps / 2) {
            walk.Settle();
            heapAtHalf = LiveHeapBytes();
            residentAtHalf = ResidentBytes();
        }
    }
    walk.Settle();
    const size_t heapAtEnd = LiveHeapBytes();
    const size_t residentAtEnd = ResidentBytes();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::cout << "soak: " << steps << " steps in " << seconds << " s, " << walk.Detections()
              << " detections; live heap " << heapAtHalf << " -> " << heapAtEnd << " bytes, resident "
              << residentAtHalf / 1024 << " -> " << residentAtEnd / 1024 << " KiB\n";
    EXPECT_LE(heapAtEnd, heapAtHalf + heapGrowthTolerance);
    // A walk that never found the wheels would have left most layers untried.
    EXPECT_GT(walk.Detections(), 0);
}

}  // namespace
}  // namespace korvane::test
