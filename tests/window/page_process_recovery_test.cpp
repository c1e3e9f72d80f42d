// A pane reloads its page when its page process ends, but not without end:
// a page that ends it as it loads would reload for ever.
#include "app/window/page_process_recovery.h"

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

TEST(PageProcessRecovery, ReloadsAtMostThreeTimesAMinute)
{
    std::deque<Clock::time_point> reloads;
    const Clock::time_point start{};
    const struct {
        int at;  // seconds from the first end
        bool reloads;
    } ends[] = {{0, true}, {1, true}, {2, true}, {3, false}, {59, false}, {60, true}, {61, true}, {62, true},
                {63, false}, {200, true}};
    for (const auto& end : ends) {
        SCOPED_TRACE(testing::Message() << "ended at " << end.at << " s");
        EXPECT_EQ(MayReloadAgain(reloads, start + seconds(end.at)), end.reloads);
    }
}

}  // namespace
