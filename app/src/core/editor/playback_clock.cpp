#include "core/editor/playback_clock.h"

#include "core/timing/timers.h"

namespace kolvane {

PlaybackClock::PlaybackClock(Timers &timers, ReadPlayhead playhead, Move move)
    : m_timers(timers)
    , m_playhead(std::move(playhead))
    , m_move(std::move(move))
{}

PlaybackClock::~PlaybackClock()
{
    stopTimer();
}

void PlaybackClock::setPlaying(bool playing)
{
    m_playing = playing;
    follow();
}

void PlaybackClock::setVideoClock(bool active)
{
    m_videoClock = active;
    follow();
}

PlaybackClock::Position PlaybackClock::afterTick(Microseconds playhead)
{
    const Microseconds next = playhead + kTick;
    if (next > kLimit)
        return {.playhead = Microseconds(0), .playing = false};
    return {.playhead = next, .playing = true};
}

void PlaybackClock::follow()
{
    if (!m_playing || m_videoClock)
        stopTimer();
    else if (!m_timer) // a running timer keeps its rhythm
        m_timer = m_timers.periodic(kTick, [this] { onTick(); });
}

void PlaybackClock::onTick()
{
    const Position next = afterTick(m_playhead());
    if (!next.playing) {
        m_playing = false;
        stopTimer();
    }
    m_move(next);
}

void PlaybackClock::stopTimer()
{
    // The handle may belong to the tick that is running: release it last.
    auto timer = std::move(m_timer);
}

} // namespace kolvane
