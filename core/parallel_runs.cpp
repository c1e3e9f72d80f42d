// The helper threads are made once, on first use, and wait between calls:
// a finder call hands out a few hundred runs, far too many to make a thread
// for each. They spin a little before they sleep, since the next runs
// usually follow within microseconds.
#include "core/parallel_runs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace korvane {
namespace {

std::atomic<int> threadLimit{0};
std::atomic<long long> threadPixels{0};

// Below this many pixels of work a thread is not worth it: on a 500 x 200
// picture one thread is as fast as any number.
constexpr long long smallestThreadPixels = 65536;

// Runs a thread gets on average.
constexpr int runsPerThread = 4;

// How often a waiting thread looks again before it sleeps (some tens of
// microseconds).
constexpr int spinsBeforeSleep = 4000;

// Tells the processor that this is a wait loop.
void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

int DefaultThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

class HelperPool {
public:
    HelperPool()
    {
        for (int n = 1; n < DefaultThreads(); ++n) {
            try {
                helpers_.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
                break;  // fewer helpers: the calling thread does the rest
            }
        }
    }

    ~HelperPool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            ++generation_;
            claims_.store(Claim(generation_, 0));
        }
        wake_.notify_all();
        for (std::thread& helper : helpers_)
            helper.join();
    }

    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;

    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Calls job(run) for run = 0 .. runs - 1 on at most threads threads, the
    // calling one among them, and returns when all are done. One caller at a
    // time: a second one, or a run that itself spreads work, does its runs
    // on its own thread.
    void Run(int runs, int threads, const std::function<void(int run)>& job)
    {
        bool idle = false;
        if (runs == 1 || threads == 1 || helpers_.empty() || !busy_.compare_exchange_strong(idle, true)) {
            for (int run = 0; run < runs; ++run)
                job(run);
            return;
        }
        uint32_t generation = 0;
        {
            const std::lock_guard lock(mutex_);
            generation = ++generation_;
            job_ = &job;
            runs_ = runs;
            helpersWanted_ = threads - 1;
            helpersJoined_ = 0;
            unfinished_.store(runs);
            failure_ = nullptr;
            claims_.store(Claim(generation, 0), std::memory_order_release);
        }
        wake_.notify_all();
        DoRuns(&job, runs, generation);
        // Only runs still being worked on are waited for; a helper that
        // has not started one by now will find none left.
        auto finished = [this] { return unfinished_.load(std::memory_order_acquire) == 0; };
        for (int spin = 0; spin < spinsBeforeSleep && !finished(); ++spin)
            Pause();
        std::exception_ptr failure;
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, finished);
            job_ = nullptr;
            failure = failure_;
        }
        busy_.store(false);
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    // The generation of the job in the high half, its next run in the low.
    static uint64_t Claim(uint32_t generation, uint32_t run) { return (uint64_t{generation} << 32) | run; }

    // Takes runs of the job of this generation until none are left. A run
    // is taken together with its generation, so a helper that woke late for
    // an earlier job can never take a run of a later one.
    void DoRuns(const std::function<void(int)>* job, int runs, uint32_t generation)
    {
        for (;;) {
            uint64_t claim = claims_.load(std::memory_order_acquire);
            do {
                if (static_cast<uint32_t>(claim >> 32) != generation ||
                    static_cast<uint32_t>(claim) >= static_cast<uint32_t>(runs))
                    return;
            } while (!claims_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel));
            try {
                (*job)(static_cast<int>(static_cast<uint32_t>(claim)));
            } catch (...) {
                const std::lock_guard lock(mutex_);
                if (!failure_)
                    failure_ = std::current_exception();
            }
            if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                const std::lock_guard lock(mutex_);
                done_.notify_all();
            }
        }
    }

    void Serve()
    {
        uint32_t seen = 0;
        for (;;) {
            for (int spin = 0; spin < spinsBeforeSleep && static_cast<uint32_t>(claims_.load() >> 32) == seen; ++spin)
                Pause();
            const std::function<void(int)>* job = nullptr;
            int runs = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
                if (job_ == nullptr || helpersJoined_ >= helpersWanted_)
                    continue;
                ++helpersJoined_;
                job = job_;
                runs = runs_;
            }
            DoRuns(job, runs, seen);
        }
    }

    std::vector<std::thread> helpers_;
    std::atomic<bool> busy_{false};
    std::mutex mutex_;  // guards the job's fields and the sleeping
    std::condition_variable wake_;
    std::condition_variable done_;
    uint32_t generation_ = 0;
    bool stopping_ = false;
    const std::function<void(int)>* job_ = nullptr;
    int runs_ = 0;
    int helpersWanted_ = 0;
    int helpersJoined_ = 0;
    std::atomic<uint64_t> claims_{0};
    std::atomic<int> unfinished_{0};
    std::exception_ptr failure_;
};

HelperPool& Pool()
{
    static HelperPool pool;
    return pool;
}

}  // namespace

void LimitThreads(int threads, long long smallestRun)
{
    threadLimit = std::max(0, threads);
    threadPixels = std::max(0LL, smallestRun);
}

int ThreadCount(int count, int itemSize)
{
    const int limit = threadLimit > 0 ? threadLimit.load() : Pool().Threads();
    const long long work = static_cast<long long>(std::max(count, 0)) * std::max(itemSize, 1);
    const long long smallest = threadPixels > 0 ? threadPixels.load() : smallestThreadPixels;
    const long long worthwhile = std::max(1LL, work / smallest);
    return static_cast<int>(std::clamp<long long>(std::min<long long>(worthwhile, count), 1, limit));
}

int RunCount(int count, int itemSize)
{
    const int threads = ThreadCount(count, itemSize);
    return threads == 1 ? 1 : std::min(count, threads * runsPerThread);
}

void ForEachRun(int count, int itemSize, const std::function<void(int begin, int end, int run)>& work)
{
    const int runs = RunCount(count, itemSize);
    auto bounds = [&](int run) { return static_cast<int>(static_cast<long long>(count) * run / runs); };
    Pool().Run(runs, ThreadCount(count, itemSize), [&](int run) { work(bounds(run), bounds(run + 1), run); });
}

}  // namespace korvane
