// At most `threads` threads for the life of the object, then the default
// again, on every way out of a test or a benchmark. `smallestRun`, when not
// 0, lets even small pictures be cut into runs (see LimitThreads).
#pragma once

#include "core/parallel_runs.h"

namespace korvane::test {

class ThreadLimit {
public:
    explicit ThreadLimit(int threads, long long smallestRun = 0) { LimitThreads(threads, smallestRun); }
    ~ThreadLimit() { LimitThreads(0); }
    ThreadLimit(const ThreadLimit&) = delete;
    ThreadLimit& operator=(const ThreadLimit&) = delete;
};

}  // namespace korvane::test
