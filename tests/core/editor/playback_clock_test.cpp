#include "editor_fixture.h"

#include "core/editor/playback_clock.h"

namespace kolvane::testing {
namespace {

constexpr auto kTick = PlaybackClock::kTick;

// The clock on its own: positions handed out by ticks, reports fed by hand.
class PlaybackClockTest : public ::testing::Test
{
protected:
    ManualTimers timers;
    Microseconds playhead{0};
    QList<PlaybackClock::Position> moves;
    PlaybackClock clock{timers,
                        [this] { return playhead; },
                        [this](PlaybackClock::Position p) {
                            playhead = p.playhead;
                            moves.append(p);
                        }};
};

TEST_F(PlaybackClockTest, MovesEveryDisplayFrameByTheTimePassedTimesTheSpeed)
{
    playhead = 1s;
    clock.setPlaying(true);
    timers.advance(kTick);
    EXPECT_EQ(playhead, 1s + kTick);
    timers.advance(kTick * 9);
    EXPECT_EQ(moves.size(), 10);
    EXPECT_EQ(playhead, 1s + kTick * 10);

    clock.setSpeed(2.0); // keeps the position it has reached
    timers.advance(kTick * 5);
    EXPECT_EQ(playhead, 1s + kTick * 10 + kTick * 10);

    clock.setSpeed(-1.0);
    timers.advance(kTick * 5);
    EXPECT_EQ(playhead, 1s + kTick * 15);

    clock.seek(4s); // the user moved it: playback goes on from there
    timers.advance(kTick);
    EXPECT_EQ(playhead, 4s - kTick);
}

TEST_F(PlaybackClockTest, EndsAtTheLimitGoingForwardsAndAtTheStartGoingBackwards)
{
    const struct
    {
        Microseconds from;
        double speed;
    } cases[] = {{PlaybackClock::kLimit - 10ms, 1.0}, {10ms, -1.0}, {20ms, -4.0}};
    for (const auto &c : cases) {
        moves.clear();
        playhead = c.from;
        clock.setSpeed(c.speed);
        clock.setPlaying(true);
        timers.advance(kTick);
        ASSERT_EQ(moves.size(), 1) << c.from.count();
        EXPECT_EQ(moves[0].playhead, 0ms) << c.from.count();
        EXPECT_FALSE(moves[0].playing) << c.from.count();
        EXPECT_FALSE(clock.isTicking());
        clock.setPlaying(false);
    }
}

TEST_F(PlaybackClockTest, AVideoReportReanchorsOnlyWhenMoreThanAFrameOff)
{
    clock.setFrameRate(25); // 40 ms a frame
    clock.setVideoClock(true);
    clock.setPlaying(true);
    timers.advance(kTick * 10); // 160 ms
    // The reports jitter around the clock: following them would shake the playhead.
    clock.videoReport(190ms);
    clock.videoReport(130ms);
    EXPECT_EQ(moves.size(), 10);
    timers.advance(kTick);
    EXPECT_EQ(playhead, kTick * 11);

    // A report a frame and more away (a stall, a seek) moves the playhead at once.
    clock.videoReport(300ms);
    ASSERT_EQ(moves.size(), 12);
    EXPECT_EQ(playhead, 300ms);
    timers.advance(kTick);
    EXPECT_EQ(playhead, 300ms + kTick);

    // With a video the limit is the video's own: it loops by itself.
    clock.videoReport(PlaybackClock::kLimit + 1s);
    timers.advance(kTick);
    EXPECT_TRUE(moves.last().playing);

    // Playing backwards the video follows the playhead, not the other way round.
    clock.setSpeed(-1.0);
    const Microseconds before = playhead;
    clock.videoReport(2s);
    timers.advance(kTick);
    EXPECT_EQ(playhead, before - kTick);
}

TEST(PlaybackClockSteps, JAndLPlayThatWayAndEachFurtherPressDoublesUpToFourTimes)
{
    const struct
    {
        bool playing;
        double speed;
        int direction;
        double next;
    } cases[] = {
        {false, 1.0, +1, 1.0},
        {true, 1.0, +1, 2.0},
        {true, 2.0, +1, 4.0},
        {true, 4.0, +1, 4.0},
        {true, -2.0, +1, 1.0},
        {false, 1.0, -1, -1.0},
        {true, 1.0, -1, -1.0},
        {true, -1.0, -1, -2.0},
        {true, -4.0, -1, -4.0},
        {false, -4.0, -1, -1.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlaybackClock::nextSpeed(c.playing, c.speed, c.direction), c.next)
            << c.playing << " " << c.speed << " " << c.direction;
}

TEST(PlaybackClockSteps, AFrameStepLandsOnTheStartOfTheNextOrPreviousFrame)
{
    const struct
    {
        Microseconds from;
        double fps;
        int frames;
        Microseconds to;
    } cases[] = {
        {0us, 25, 1, 40ms},
        {40ms, 25, 1, 80ms}, // from a frame's start
        {60ms, 25, 1, 80ms}, // from inside a frame
        {80ms, 25, -1, 40ms},
        {10ms, 25, -1, 0us}, // never before the start
        {0us, 30, 1, 33'334us},
        {33'334us, 30, 1, 66'667us},
        // 23.976 fps, far into the film: rounding down would land a frame early.
        {Microseconds(41'708'333), 24000.0 / 1001, 1, Microseconds(41'750'042)},
        {Microseconds(41'750'042), 24000.0 / 1001, -1, Microseconds(41'708'334)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlaybackClock::stepFrames(c.from, c.fps, c.frames), c.to)
            << c.from.count() << " " << c.fps << " " << c.frames;
}

using PlaybackClockInEditor = EditorTest;

// A watcher that pauses as soon as playback starts (a video that cannot play)
// must not leave the timer moving a paused playhead.
TEST_F(PlaybackClockInEditor, AWatcherThatPausesAtOnceLeavesNoTimerRunning)
{
    QObject::connect(editor.get(), &EditorController::changed, editor.get(), [this] {
        if (editor->state().isPlaying)
            editor->pause();
    });
    editor->togglePlay();
    EXPECT_FALSE(editor->state().isPlaying);
    EXPECT_EQ(timers.pending(), 0);
    timers.advance(500ms);
    EXPECT_EQ(editor->state().playhead, 0ms);
}

TEST_F(PlaybackClockInEditor, PlaybackKeysStepWhilePausedAndSetTheSpeed)
{
    editor->setVideoFrameRate(25);
    editor->setPlayhead(1s);
    editor->stepFrames(1);
    EXPECT_EQ(editor->state().playhead, 1040ms);
    editor->stepSeconds(-1);
    EXPECT_EQ(editor->state().playhead, 40ms);
    editor->stepSeconds(-1);
    EXPECT_EQ(editor->state().playhead, 0ms);

    editor->playForward();
    editor->playForward();
    EXPECT_TRUE(editor->state().isPlaying);
    EXPECT_EQ(editor->state().playbackSpeed, 2.0);
    timers.advance(kTick * 5);
    EXPECT_EQ(editor->state().playhead, kTick * 10);
    editor->stepFrames(1); // only while paused
    EXPECT_EQ(editor->state().playhead, kTick * 10);

    editor->pause(); // K; the next play is at normal speed again
    EXPECT_FALSE(editor->state().isPlaying);
    EXPECT_EQ(editor->state().playbackSpeed, 1.0);
    editor->playBackward();
    timers.advance(kTick * 5);
    EXPECT_EQ(editor->state().playhead, kTick * 5);
    EXPECT_EQ(editor->state().playbackSpeed, -1.0);
}

} // namespace
} // namespace kolvane::testing
