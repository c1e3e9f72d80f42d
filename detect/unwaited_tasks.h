// Work on threads of their own whose answer the caller may stop wanting.
// The future of std::async waits for its work when it is dropped; these do
// not, so a caller that no longer needs an answer goes on at once. Threads
// still running when the program ends are waited for then, before the
// libraries they use are torn down.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace korvane {

// Runs work on a new thread. Throws std::system_error when no thread can be
// made.
void StartUnwaitedThread(std::function<void()> work);

// Returns once every thread started so far has ended, for a caller that
// measures memory at rest.
void WaitForUnwaitedThreads();

// Runs work on a new thread; its answer, or what it threw, arrives through
// the future. work must own (or share) everything it reads.
template <class Work>
std::future<std::invoke_result_t<Work>> StartUnwaited(Work work)
{
    using Answer = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Answer()>>(std::move(work));
    std::future<Answer> answer = task->get_future();
    StartUnwaitedThread([task] { (*task)(); });
    return answer;
}

}  // namespace korvane
