/*
 * Tests SeekThrottle, which runs the first seek target at once and then keeps seeks at least 100
 * ms apart. The newest target waits on a timer for the rest of the interval, and cancel drops that
 * waiting target. The throttle reads the time from the same ManualTimers it schedules on, so
 * advancing the timers moves both. playheadSeek decides whether a playhead move needs no seek, an
 * immediate seek or a throttled one.
 */
#include "core/preview/seek_throttle.h"

#include "core/timing/timers.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

class SeekThrottleTest : public ::testing::Test
{
protected:
    std::vector<std::pair<long long, long long>> m_seeks; // (target ms, time ms)
    ManualTimers m_timers;
    // Records each seek with the time it ran, both in whole milliseconds.
    SeekThrottle m_throttle{[this](std::chrono::microseconds target) {
                                m_seeks.push_back({target.count() / 1000, m_timers.now().count()});
                            },
                            m_timers,
                            [this] {
                                return m_timers.now();
                            }};
};

TEST_F(SeekThrottleTest, FirstTargetRunsAtOnceAndTheNewestTrailsAfterTheInterval)
{
    // Targets 0, 300, 600 and 900 ms arrive at 0, 30, 60 and 90 ms. The first seek runs at once,
    // the middle targets are replaced, and 900 runs at 100 ms, one interval after the first.
    for (int ms : {0, 30, 60, 90}) {
        m_timers.advance(std::chrono::milliseconds(ms) - m_timers.now());
        m_throttle.add(std::chrono::milliseconds(ms * 10));
    }
    m_timers.advance(500ms);
    EXPECT_EQ(m_seeks, (std::vector<std::pair<long long, long long>>{{0, 0}, {900, 100}}));
}

TEST_F(SeekThrottleTest, TargetsAfterTheIntervalRunAtOnce)
{
    m_throttle.add(1s);
    m_timers.advance(150ms);
    m_throttle.add(2s);
    EXPECT_EQ(m_seeks, (std::vector<std::pair<long long, long long>>{{1000, 0}, {2000, 150}}));
    // A target arriving after the interval runs at once and leaves no timer pending.
    EXPECT_EQ(m_timers.pending(), 0);
}

TEST_F(SeekThrottleTest, SeeksNeverComeCloserThanTheInterval)
{
    m_throttle.add(1s);
    m_timers.advance(100ms);
    m_throttle.add(2s); // exactly one interval later: at once
    m_timers.advance(40ms);
    // Added at 140 ms, 40 ms after the last seek, so it runs at 200 ms.
    m_throttle.add(3s); // waits for the rest of the interval
    m_timers.advance(100ms);
    EXPECT_EQ(m_seeks,
              (std::vector<std::pair<long long, long long>>{{1000, 0}, {2000, 100}, {3000, 200}}));
}

TEST_F(SeekThrottleTest, CancelDropsTheTrailingSeekButKeepsTheLastSeekTime)
{
    m_throttle.add(1s);
    m_timers.advance(20ms);
    m_throttle.add(2s);
    m_throttle.cancel();
    m_timers.advance(200ms);
    EXPECT_EQ(m_seeks.size(), 1u);

    m_throttle.add(3s);
    m_timers.advance(50ms);
    m_throttle.add(4s);
    m_throttle.cancel();
    m_timers.advance(30ms);
    // The seek to 3 s ran at once at 220 ms. Cancelling at 270 ms kept that time, so 5 s, added at
    // 300 ms, waits until 220 + 100 = 320 ms.
    m_throttle.add(5s); // 80 ms after the seek to 3 s: throttled, not at once
    EXPECT_EQ(m_seeks.back().first, 3000);
    m_timers.advance(30ms);
    EXPECT_EQ(m_seeks.back(), (std::pair<long long, long long>{5000, 320}));
}

TEST(PlayheadSeekTest, JumpsSeekWhilePlayingAndScrubsWhilePaused)
{
    struct Case
    {
        long long playerMs;
        long long playheadMs;
        bool playing;
        PlayheadSeek expected;
    };
    // While playing, moves of 300 and 400 ms are left to playback, and 500 ms either way seeks
    // now. While paused, moves of 15 and 20 ms are ignored, and 25 ms either way is throttled.
    const Case cases[] = {
        {1000, 1300, true, PlayheadSeek::none},
        {1000, 1500, true, PlayheadSeek::now},
        {1500, 1000, true, PlayheadSeek::now},
        {1000, 1400, true, PlayheadSeek::none},
        {1000, 1015, false, PlayheadSeek::none},
        {1000, 1025, false, PlayheadSeek::throttled},
        {1025, 1000, false, PlayheadSeek::throttled},
        {1000, 1020, false, PlayheadSeek::none},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(playheadSeek(std::chrono::milliseconds(c.playerMs),
                               std::chrono::milliseconds(c.playheadMs),
                               c.playing),
                  c.expected)
            << c.playerMs << " -> " << c.playheadMs << (c.playing ? " playing" : " paused");
    }
}

} // namespace
} // namespace kolvane
