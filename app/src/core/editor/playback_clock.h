#pragma once

#include "core/ass/ass_model.h"
#include "core/editor/editor_state.h"

#include <functional>
#include <memory>

namespace kolvane {

class TimerHandle;
class Timers;

// Moves the playhead while the editor plays, once per display frame. The
// playhead is worked out from a monotonic clock anchored to a known position
// and the speed, so it moves smoothly between the video's reports; a report
// that disagrees by more than a frame re-anchors it. Without a video the
// anchor alone drives it. "Playing" never means a playhead that stands still,
// so losing the video mid-play leaves the clock running on its anchor.
class PlaybackClock
{
public:
    // About one frame of a 60 Hz display.
    static constexpr AssTime kTick{16};
    // Playback without a video stops here and goes back to the start.
    static constexpr Microseconds kLimit{600'000'000};
    // The tolerance of a report when the video does not say its frame rate.
    static constexpr double kDefaultRate = 25.0;
    static constexpr Microseconds kDefaultFrame{40'000};
    static constexpr double kMaxSpeed = 4.0;

    struct Position
    {
        Microseconds playhead{0};
        bool playing = true;
    };
    using ReadPlayhead = std::function<Microseconds()>;
    using Move = std::function<void(Position)>;

    // `playhead` reads the editor's playhead when playback starts; each tick
    // hands the next position to `move`.
    PlaybackClock(Timers &timers, ReadPlayhead playhead, Move move);
    ~PlaybackClock();
    PlaybackClock(const PlaybackClock &) = delete;
    PlaybackClock &operator=(const PlaybackClock &) = delete;

    void setPlaying(bool playing);
    void setVideoClock(bool active);
    // Negative plays backwards. Keeps the current position.
    void setSpeed(double speed);
    // The user moved the playhead: playback continues from there.
    void seek(Microseconds position);
    // Where the video is; ignored while paused or playing backwards (the
    // video then follows the playhead rather than leading it).
    void videoReport(Microseconds position);
    // Frames per second of the video; 0 when unknown (then 25).
    void setFrameRate(double fps);
    [[nodiscard]] double frameRate() const { return m_fps; }

    [[nodiscard]] bool isTicking() const { return m_timer != nullptr; }
    // The position the clock would show now.
    [[nodiscard]] Microseconds estimate() const;

    // The speed after J (direction -1) or L (+1): the first press plays that
    // way at normal speed, each further press doubles it up to kMaxSpeed.
    [[nodiscard]] static double nextSpeed(bool playing, double speed, int direction);
    // The start of the frame `frames` away from the one showing at `playhead`.
    [[nodiscard]] static Microseconds stepFrames(Microseconds playhead, double fps, int frames);

private:
    void anchor(Microseconds position);
    void follow();
    void onTick();
    void stopTimer();

    Timers &m_timers;
    ReadPlayhead m_playhead;
    Move m_move;
    std::unique_ptr<TimerHandle> m_timer;
    bool m_playing = false;
    bool m_videoClock = false;
    double m_speed = 1.0;
    double m_fps = kDefaultRate;
    Microseconds m_frame = kDefaultFrame;
    Microseconds m_anchorPosition{0};
    Microseconds m_anchorTime{0};
};

} // namespace kolvane
