#include "editor_fixture.h"

#include "core/editor/playback_clock.h"

namespace kolvane::testing {
namespace {

TEST(PlaybackClock, ATickStepsATenthAndStopsAtTheStartPastTenMinutes)
{
    const struct
    {
        Microseconds from;
        Microseconds to;
        bool playing;
    } cases[] = {
        {0ms, 100ms, true},
        {Microseconds(599'900'000), Microseconds(600'000'000), true},
        {Microseconds(599'900'001), 0ms, false},
        {Microseconds(599'950'000), 0ms, false},
    };
    for (const auto &c : cases) {
        const PlaybackClock::Position next = PlaybackClock::afterTick(c.from);
        EXPECT_EQ(next.playhead, c.to) << c.from.count();
        EXPECT_EQ(next.playing, c.playing) << c.from.count();
    }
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

} // namespace
} // namespace kolvane::testing
