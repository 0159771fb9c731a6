/*
 * Checks the two Timers implementations. ManualTimers runs callbacks only as advance moves its
 * clock, in time order, and a timer stops when its handle is destroyed, even from inside another
 * callback. QtTimers fires on a running Qt event loop, not inside the singleShot call.
 */
#include "core/timing/timers.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <vector>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

TEST(ManualTimersTest, RunsDueCallbacksInTimeOrder)
{
    ManualTimers timers;
    std::vector<std::pair<int, long long>> fired;
    auto a = timers.singleShot(300ms, [&] { fired.push_back({1, timers.now().count()}); });
    auto b = timers.periodic(100ms, [&] { fired.push_back({2, timers.now().count()}); });
    timers.advance(250ms);
    // At 250 ms only the periodic ticks at 100 ms and 200 ms have run.
    EXPECT_EQ(fired, (std::vector<std::pair<int, long long>>{{2, 100}, {2, 200}}));
    timers.advance(100ms);
    EXPECT_EQ(fired.back(), (std::pair<int, long long>{2, 300}));
    // At 300 ms both timers are due; the single-shot, which was made first, runs before the tick.
    EXPECT_EQ(fired[fired.size() - 2], (std::pair<int, long long>{1, 300}));
    EXPECT_EQ(timers.now(), 350ms);
}

TEST(ManualTimersTest, DestroyingTheHandleCancels)
{
    ManualTimers timers;
    int count = 0;
    auto h = timers.singleShot(100ms, [&] { ++count; });
    h.reset();
    timers.advance(1s);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(timers.pending(), 0);
}

TEST(ManualTimersTest, CallbackMayRescheduleItself)
{
    // A debounce restarts its own timer from inside callbacks of others.
    ManualTimers timers;
    std::unique_ptr<TimerHandle> debounce;
    int commits = 0;
    auto restart = [&] {
        // Assigning a new handle destroys the old one, which cancels its pending commit.
        debounce = timers.singleShot(300ms, [&] { ++commits; });
    };
    auto ticker = timers.periodic(100ms, restart);
    timers.advance(1s);
    EXPECT_EQ(commits, 0) << "restarted every 100 ms, never idle for 300 ms";
    ticker.reset();
    timers.advance(300ms);
    EXPECT_EQ(commits, 1);
}

TEST(QtTimersTest, SingleShotRunsOnTheEventLoop)
{
    QtTimers timers;
    QEventLoop loop;
    bool fired = false;
    auto h = timers.singleShot(0ms, [&] {
        fired = true;
        loop.quit();
    });
    // Even a 0 ms timer waits for the loop.
    EXPECT_FALSE(fired);
    loop.exec();
    EXPECT_TRUE(fired);
}

} // namespace
} // namespace kolvane
