#include "core/editor/playback_clock.h"

#include "core/timing/timers.h"

#include <algorithm>
#include <cmath>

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
    if (playing && !m_playing)
        anchor(m_playhead());
    m_playing = playing;
    follow();
}

void PlaybackClock::setVideoClock(bool active)
{
    m_videoClock = active;
}

void PlaybackClock::setSpeed(double speed)
{
    if (m_playing)
        anchor(estimate());
    m_speed = speed;
}

void PlaybackClock::seek(Microseconds position)
{
    anchor(position);
}

void PlaybackClock::videoReport(Microseconds position)
{
    if (!m_playing || !m_videoClock || m_speed < 0)
        return;
    const Microseconds gap = position - estimate();
    // Small differences are the jitter of the reports themselves: following
    // them would make the playhead stutter.
    if (std::chrono::abs(gap) <= m_frame)
        return;
    anchor(position);
    m_move({.playhead = position, .playing = true});
}

void PlaybackClock::setFrameRate(double fps)
{
    m_fps = fps > 0 && std::isfinite(fps) ? fps : kDefaultRate;
    m_frame = Microseconds(std::llround(1e6 / m_fps));
}

double PlaybackClock::nextSpeed(bool playing, double speed, int direction)
{
    const bool sameWay = playing && (speed > 0) == (direction > 0);
    if (!sameWay)
        return direction > 0 ? 1.0 : -1.0;
    return std::clamp(speed * 2, -kMaxSpeed, kMaxSpeed);
}

Microseconds PlaybackClock::stepFrames(Microseconds playhead, double fps, int frames)
{
    // A frame's start rounded down to microseconds still belongs to that
    // frame, not to the one before: hence the margin of two microseconds.
    const double seconds = double(playhead.count() + 2) / 1e6;
    const auto current = std::floor(seconds * fps);
    const double target = std::max(0.0, (current + frames) / fps);
    // Rounded up, so an exact seek lands on that frame and not the one before.
    return Microseconds(qint64(std::ceil(target * 1e6 - 1e-6)));
}

Microseconds PlaybackClock::estimate() const
{
    if (!m_playing)
        return m_anchorPosition;
    const auto elapsed = double((m_timers.monotonicNow() - m_anchorTime).count());
    return m_anchorPosition + Microseconds(std::llround(elapsed * m_speed));
}

void PlaybackClock::anchor(Microseconds position)
{
    m_anchorPosition = position;
    m_anchorTime = m_timers.monotonicNow();
}

void PlaybackClock::follow()
{
    if (!m_playing)
        stopTimer();
    else if (!m_timer) // a running timer keeps its rhythm
        m_timer = m_timers.periodic(kTick, [this] { onTick(); });
}

void PlaybackClock::onTick()
{
    Position next{.playhead = estimate(), .playing = true};
    // A video loops on its own; without one, playback ends at the limit, and
    // playing backwards ends at the start.
    const bool pastEnd = !m_videoClock && next.playhead > kLimit;
    const bool pastStart = next.playhead < Microseconds(0);
    if (pastEnd || pastStart) {
        next = {.playhead = Microseconds(0), .playing = false};
        m_playing = false;
        anchor(next.playhead);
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
