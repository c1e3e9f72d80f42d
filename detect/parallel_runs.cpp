#include "detect/parallel_runs.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace korvane {
namespace {

std::atomic<int> runLimit{0};

// Below this many items a run is not worth a thread.
constexpr int smallestRun = 16;

int DefaultRuns()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

}  // namespace

void LimitRuns(int runs)
{
    runLimit = std::max(0, runs);
}

int RunCount(int count)
{
    const int limit = runLimit > 0 ? runLimit.load() : DefaultRuns();
    return std::clamp(count / smallestRun, 1, limit);
}

void ForEachRun(int count, const std::function<void(int begin, int end, int run)>& work)
{
    const int runs = RunCount(count);
    auto bounds = [&](int run) { return static_cast<int>(static_cast<long long>(count) * run / runs); };
    std::vector<std::thread> helpers;
    helpers.reserve(runs - 1);
    std::vector<int> leftOver;
    for (int run = 1; run < runs; ++run) {
        try {
            helpers.emplace_back([&, run] { work(bounds(run), bounds(run + 1), run); });
        } catch (const std::system_error&) {
            leftOver.push_back(run);  // no thread to be had: done here instead
        }
    }
    work(0, bounds(1), 0);
    for (const int run : leftOver)
        work(bounds(run), bounds(run + 1), run);
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace korvane
