/*
 * Limits how often seeks run. A target runs at once unless a seek ran within kInterval or a timer
 * is waiting. Otherwise only the newest target is kept, and a single timer runs it once the
 * interval since the last seek is over. playheadSeek decides from the gap between player and
 * playhead whether to seek at all.
 */
#include "core/preview/seek_throttle.h"

#include "core/timing/timers.h"

#include <QElapsedTimer>

#include <cstdlib>

namespace kolvane {
namespace {

SeekThrottle::Clock stopwatch()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] {
        return std::chrono::milliseconds(timer->elapsed());
    };
}

} // namespace

SeekThrottle::SeekThrottle(SeekAction seek, Timers &timers, Clock clock)
    : m_seek(std::move(seek))
    , m_timers(timers)
    , m_clock(clock ? std::move(clock) : stopwatch())
{}

SeekThrottle::~SeekThrottle() = default;

void SeekThrottle::add(Duration target)
{
    const auto now = m_clock();
    const bool recent = m_lastSeek && now - *m_lastSeek < kInterval;
    if (!m_timer && !recent) {
        run(target, now);
        return;
    }
    m_pending = target;
    // Reached only after a recent seek, so m_lastSeek is set. A seek 30 ms ago waits kInterval
    // minus 30 ms.
    if (!m_timer)
        m_timer = m_timers.singleShot(kInterval - (now - *m_lastSeek), [this] { flush(); });
}

void SeekThrottle::cancel()
{
    m_timer.reset();
    m_pending.reset();
}

void SeekThrottle::run(Duration target, std::chrono::milliseconds now)
{
    m_lastSeek = now;
    m_seek(target);
}

void SeekThrottle::flush()
{
    // The handle is still running this callback: release it after.
    auto firing = std::move(m_timer);
    const auto pending = std::exchange(m_pending, std::nullopt);
    if (pending)
        run(*pending, m_clock());
}

PlayheadSeek playheadSeek(std::chrono::microseconds playerPosition,
                          std::chrono::microseconds playhead,
                          bool playing)
{
    const long long gapMs = std::llabs((playerPosition - playhead).count() / 1000);
    // While playing, drift up to 400 ms is tolerated and a larger gap seeks at once; paused, any
    // gap over 20 ms seeks through the throttle.
    if (playing)
        return gapMs > 400 ? PlayheadSeek::now : PlayheadSeek::none;
    return gapMs > 20 ? PlayheadSeek::throttled : PlayheadSeek::none;
}

} // namespace kolvane
