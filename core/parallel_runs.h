// Spreading row-wise work over the processor's cores. Every run writes only
// its own rows (or its own buffer), so results do not depend on how many
// runs there are.
#pragma once

#include <functional>

namespace korvane {

// Splits 0 .. count - 1 into consecutive runs, calls work(begin, end, run)
// for each, on the calling thread and on helper threads, and returns when all
// are done. itemSize is the work of one item in pixels (a row: its width),
// which sets how many threads are worth it. Each thread takes the next run
// as it comes free, so a thread the system holds back holds back little.
// run counts from 0 up to RunCount(count, itemSize) - 1. An exception thrown
// by work is thrown again here once all runs are done.
void ForEachRun(int count, int itemSize, const std::function<void(int begin, int end, int run)>& work);

// How many threads, and how many runs, ForEachRun uses for count items of
// itemSize pixels.
int ThreadCount(int count, int itemSize);
int RunCount(int count, int itemSize);

// At most this many threads from now on (1: everything on the calling
// thread); 0 restores the default, one per core up to eight. smallestRun,
// when not 0, replaces the least work in pixels that is worth a thread, so
// that tests can cut even small pictures into runs. For the benchmarks and
// for tests that check that the number of runs changes nothing.
void LimitThreads(int threads, long long smallestRun = 0);

}  // namespace korvane
