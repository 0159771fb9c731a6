#pragma once

#include "core/ass/ass_model.h"
#include "core/editor/editor_state.h"

#include <functional>
#include <memory>

namespace kolvane {

class TimerHandle;
class Timers;

// Moves the playhead while the editor plays with no video to follow: a video
// that plays reports its own position, and the timer then stays off.
// "Playing" never means a playhead that stands still, so losing the video
// mid-play hands playback back to the timer.
class PlaybackClock
{
public:
    static constexpr AssTime kTick{100};
    // Playback without a video stops here and goes back to the start.
    static constexpr Microseconds kLimit{600'000'000};

    struct Position
    {
        Microseconds playhead{0};
        bool playing = true;
    };
    using ReadPlayhead = std::function<Microseconds()>;
    using Move = std::function<void(Position)>;

    // Each tick reads the playhead (the user may have moved it) and hands the
    // next position to `move`.
    PlaybackClock(Timers &timers, ReadPlayhead playhead, Move move);
    ~PlaybackClock();
    PlaybackClock(const PlaybackClock &) = delete;
    PlaybackClock &operator=(const PlaybackClock &) = delete;

    void setPlaying(bool playing);
    void setVideoClock(bool active);
    [[nodiscard]] bool isTicking() const { return m_timer != nullptr; }

    // Where one tick takes the playhead from `playhead`.
    [[nodiscard]] static Position afterTick(Microseconds playhead);

private:
    void follow();
    void onTick();
    void stopTimer();

    Timers &m_timers;
    ReadPlayhead m_playhead;
    Move m_move;
    std::unique_ptr<TimerHandle> m_timer;
    bool m_playing = false;
    bool m_videoClock = false;
};

} // namespace kolvane
