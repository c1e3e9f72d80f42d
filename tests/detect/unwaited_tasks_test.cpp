/*
 * Checks that work begun with StartUnwaited outlives a dropped future, that its value or exception
 * reaches a kept one, and that the work has ended once WaitForUnwaitedThreads returns.
 */
#include "detect/unwaited_tasks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(UnwaitedTasks, ADroppedAnswerDoesNotWaitForItsWork)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> ended;
    std::future<void> workEnded = ended.get_future();
    const auto start = std::chrono::steady_clock::now();
    {
        // Moving the promise in makes the lambda move-only, and set_value needs it mutable.
        std::future<int> answer = StartUnwaited([released, ended = std::move(ended)]() mutable {
            released.wait();
            ended.set_value();
            return 1;
        });
    }
    // A std::async future would have blocked here until release, forever.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // The work can't have ended yet, because it blocks until release is set below.
    EXPECT_EQ(workEnded.wait_for(0s), std::future_status::timeout);
    release.set_value();
    WaitForUnwaitedThreads();
    EXPECT_EQ(workEnded.wait_for(0s), std::future_status::ready);
}

TEST(UnwaitedTasks, AnAnswerOrWhatTheWorkThrewArrives)
{
    std::future<int> answer = StartUnwaited([] { return 42; });
    // Without the explicit return type, a lambda that only throws would return void.
    std::future<int> failure = StartUnwaited([]() -> int { throw std::runtime_error("no"); });
    EXPECT_EQ(answer.get(), 42);
    EXPECT_THROW(failure.get(), std::runtime_error);
    WaitForUnwaitedThreads();
}

}  // namespace
}  // namespace korvane
