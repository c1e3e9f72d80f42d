// The helper threads are made once, on first use, and wait between calls:
// a finder call hands out a few hundred runs, far too many to make a thread
// for each. They spin a little before they sleep, since the next runs
// usually follow within microseconds.
#include "detect/parallel_runs.h"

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

std::atomic<int> runLimit{0};
std::atomic<long long> runPixels{0};

// Below this many pixels of work a run is not worth a thread: on a
// 500 x 200 picture one thread is as fast as any number.
constexpr long long smallestRunPixels = 65536;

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

int DefaultRuns()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

class HelperPool {
public:
    HelperPool()
    {
        for (int n = 1; n < DefaultRuns(); ++n) {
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
            generation_.fetch_add(1);
        }
        wake_.notify_all();
        for (std::thread& helper : helpers_)
            helper.join();
    }

    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;

    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Calls job(run) for run = 0 .. runs - 1 and returns when all are done.
    // One caller at a time: a second one, or a run that itself spreads work,
    // does its runs on its own thread.
    void Run(int runs, const std::function<void(int run)>& job)
    {
        bool idle = false;
        if (runs == 1 || helpers_.empty() || !busy_.compare_exchange_strong(idle, true)) {
            for (int run = 0; run < runs; ++run)
                job(run);
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            job_ = &job;
            runs_ = runs;
            nextRun_ = 0;
            unfinished_ = runs;
            failure_ = nullptr;
            generation_.fetch_add(1, std::memory_order_release);
        }
        wake_.notify_all();
        DoRuns(job, runs);
        auto finished = [this] { return unfinished_.load(std::memory_order_acquire) == 0 && joined_.load() == 0; };
        for (int spin = 0; spin < spinsBeforeSleep && !finished(); ++spin)
            Pause();
        std::exception_ptr failure;
        {
            // Helpers join under the mutex, so once it is held and none has
            // joined, none can: the job is taken away before it ends.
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
    void DoRuns(const std::function<void(int)>& job, int runs)
    {
        for (int run = nextRun_.fetch_add(1); run < runs; run = nextRun_.fetch_add(1)) {
            try {
                job(run);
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
        uint64_t seen = 0;
        for (;;) {
            for (int spin = 0; spin < spinsBeforeSleep && generation_.load(std::memory_order_acquire) == seen; ++spin)
                Pause();
            const std::function<void(int)>* job = nullptr;
            int runs = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return generation_.load() != seen; });
                if (stopping_)
                    return;
                seen = generation_.load();
                if (job_ == nullptr)
                    continue;
                job = job_;
                runs = runs_;
                joined_.fetch_add(1);
            }
            DoRuns(*job, runs);
            if (joined_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                const std::lock_guard lock(mutex_);
                done_.notify_all();
            }
        }
    }

    std::vector<std::thread> helpers_;
    std::atomic<bool> busy_{false};
    std::mutex mutex_;  // guards the job's fields and the sleeping
    std::condition_variable wake_;
    std::condition_variable done_;
    std::atomic<uint64_t> generation_{0};
    bool stopping_ = false;
    // The job of the current generation; helpers read it under the mutex.
    const std::function<void(int)>* job_ = nullptr;
    int runs_ = 0;
    std::atomic<int> nextRun_{0};
    std::atomic<int> unfinished_{0};
    // Helpers that took the current job and may still claim runs of it; the
    // caller waits for them, so that none is left holding a finished job.
    std::atomic<int> joined_{0};
    std::exception_ptr failure_;
};

HelperPool& Pool()
{
    static HelperPool pool;
    return pool;
}

}  // namespace

void LimitRuns(int runs, long long smallestRun)
{
    runLimit = std::max(0, runs);
    runPixels = std::max(0LL, smallestRun);
}

int RunCount(int count, int itemSize)
{
    const int limit = runLimit > 0 ? runLimit.load() : Pool().Threads();
    const long long work = static_cast<long long>(std::max(count, 0)) * std::max(itemSize, 1);
    const long long smallest = runPixels > 0 ? runPixels.load() : smallestRunPixels;
    const long long worthwhile = std::max(1LL, work / smallest);
    return static_cast<int>(std::clamp<long long>(std::min<long long>(worthwhile, count), 1, limit));
}

void ForEachRun(int count, int itemSize, const std::function<void(int begin, int end, int run)>& work)
{
    const int runs = RunCount(count, itemSize);
    auto bounds = [&](int run) { return static_cast<int>(static_cast<long long>(count) * run / runs); };
    Pool().Run(runs, [&](int run) { work(bounds(run), bounds(run + 1), run); });
}

}  // namespace korvane
