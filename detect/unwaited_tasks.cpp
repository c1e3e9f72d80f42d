#include "detect/unwaited_tasks.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace korvane {
namespace {

class UnwaitedThreads {
public:
    UnwaitedThreads() = default;
    UnwaitedThreads(const UnwaitedThreads&) = delete;
    UnwaitedThreads& operator=(const UnwaitedThreads&) = delete;

    // The threads' destructors join them.
    ~UnwaitedThreads() = default;

    void Start(std::function<void()> work)
    {
        const std::lock_guard lock(mutex_);
        JoinFinished();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        running_.reserve(running_.size() + 1);
        running_.push_back({std::jthread([work = std::move(work), finished] {
                                work();
                                finished->store(true, std::memory_order_release);
                            }),
                            finished});
    }

    void JoinAll()
    {
        std::vector<Running> started;
        {
            const std::lock_guard lock(mutex_);
            started.swap(running_);
        }
        // Leaving, started joins them, without holding the lock.
    }

private:
    struct Running {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    // Threads whose work is done are past their last use of anything; the
    // join only waits for them to leave.
    void JoinFinished()
    {
        std::erase_if(running_, [](const Running& running) {
            return running.finished->load(std::memory_order_acquire);
        });
    }

    std::mutex mutex_;
    std::vector<Running> running_;
};

UnwaitedThreads& Threads()
{
    static UnwaitedThreads threads;
    return threads;
}

}  // namespace

void WaitForUnwaitedThreads()
{
    Threads().JoinAll();
}

void StartUnwaitedThread(std::function<void()> work)
{
    Threads().Start(std::move(work));
}

}  // namespace korvane
