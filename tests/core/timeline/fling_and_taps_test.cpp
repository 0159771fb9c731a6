/*
 * Checks the friction model behind flings, the animation that plays it on injected timers, and
 * double-tap detection on timeline blocks. FrictionSimulation takes a drag, a start position and a
 * velocity; each second the velocity is multiplied by the drag, so the position tends to start −
 * velocity / ln(drag). FlingAnimation feeds positions to a callback on the timers until the
 * simulation is done or the callback returns false. BlockTapTracker pairs pointerDown with
 * blockTapped and reports a double tap only for the same block, nearby, within the timeout.
 */
#include "core/timeline/block_tap_tracker.h"
#include "core/timeline/fling_animation.h"
#include "core/timing/timers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

TEST(FrictionSimulationTest, VelocityDecaysByTheDragPerSecond)
{
    const FrictionSimulation sim(0.135, 10.0, 2.0);
    EXPECT_DOUBLE_EQ(sim.x(0), 10.0);
    // After one second the velocity is 2 × 0.135 = 0.27.
    EXPECT_NEAR(sim.dx(1), 0.27, 1e-12);
    EXPECT_NEAR(sim.x(1), 10.0 + 2.0 * (0.135 - 1) / std::log(0.135), 1e-12);
    EXPECT_FALSE(sim.isDone(1));
    EXPECT_TRUE(sim.isDone(10));
}

TEST(FlingAnimationTest, TicksOnTheInjectedClockUntilDoneOrStopped)
{
    ManualTimers timers;
    FlingAnimation fling(timers);
    QList<double> values;
    fling.start(FrictionSimulation(0.135, 0, 1), [&](double v) {
        values.append(v);
        return true;
    });
    timers.advance(16ms);
    ASSERT_EQ(values.size(), 1);
    EXPECT_GT(values[0], 0);
    timers.advance(20s);
    EXPECT_FALSE(fling.isRunning());
    // The limit is 0 − 1 / ln(0.135), about 0.499.
    EXPECT_NEAR(values.last(), -1 / std::log(0.135), 1e-3);
    // Once the fling is done, no timer stays queued.
    EXPECT_EQ(timers.pending(), 0);

    values.clear();
    fling.start(FrictionSimulation(0.135, 0, 1), [&](double v) {
        values.append(v);
        // Returning false on the third value stops the animation, so the rest of the second adds
        // nothing.
        return values.size() < 3;
    });
    timers.advance(1s);
    EXPECT_EQ(values.size(), 3);
}

TEST(BlockTapTrackerTest, DoubleTapNeedsSameBlockNearbyWithinTheTimeout)
{
    ManualTimers timers;
    BlockTapTracker taps(timers);
    using Tap = BlockTapTracker::Tap;

    taps.pointerDown({10, 10});
    EXPECT_EQ(taps.blockTapped("a"), Tap::single);
    timers.advance(200ms);
    taps.pointerDown({60, 10});
    // A second tap 200 ms later and 50 px to the right still counts as a double tap.
    EXPECT_EQ(taps.blockTapped("a"), Tap::doubleTap);

    taps.pointerDown({10, 10});
    EXPECT_EQ(taps.blockTapped("a"), Tap::single);
    taps.pointerDown({20, 10});
    EXPECT_EQ(taps.blockTapped("b"), Tap::single); // another block
    taps.pointerDown({20, 10});
    EXPECT_EQ(taps.blockTapped("b"), Tap::doubleTap);

    taps.pointerDown({10, 10});
    EXPECT_EQ(taps.blockTapped("a"), Tap::single);
    timers.advance(301ms);
    taps.pointerDown({10, 10});
    EXPECT_EQ(taps.blockTapped("a"), Tap::single); // too late

    // This tap is 140 px from the last one and comes within the timeout, so distance alone refuses
    // it.
    taps.pointerDown({150, 10});
    EXPECT_EQ(taps.blockTapped("a"), Tap::single); // too far
}

} // namespace
} // namespace kolvane
