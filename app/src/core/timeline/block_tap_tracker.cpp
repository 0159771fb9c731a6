/*
 * Decides whether a block tap completes a double tap. pointerDown notes where the pointer went
 * down and whether the previous tap's timer was still running at that moment. blockTapped then
 * compares that with the remembered last tap. It either reports a double tap, or remembers this
 * tap and starts a fresh timer.
 */
#include "core/timeline/block_tap_tracker.h"

#include "core/timing/timers.h"

#include <QLineF>

namespace kolvane {

BlockTapTracker::BlockTapTracker(Timers &timers)
    : m_timers(timers)
{}

BlockTapTracker::~BlockTapTracker() = default;

void BlockTapTracker::pointerDown(QPointF position)
{
    m_lastDown = position;
    // The handle is kept after its timer fires, so a present handle counts as running only while
    // the fired flag is still false.
    m_timerRunningAtDown = m_timer != nullptr && !m_timerFired;
}

void BlockTapTracker::cancel()
{
    m_timer.reset();
}

BlockTapTracker::Tap BlockTapTracker::blockTapped(const QString &id)
{
    // The last tap is used up either way, so a third quick tap starts a new pair instead of making
    // a second double tap.
    const std::optional<LastTap> last = std::exchange(m_lastTap, std::nullopt);
    const std::optional<QPointF> down = m_lastDown;
    cancel();
    if (last && m_timerRunningAtDown && last->id == id && down
        && QLineF(last->position, *down).length() <= kDoubleTapSlop)
        return Tap::doubleTap;
    if (down) {
        m_lastTap = LastTap{*down, id};
        // Only whether it is still running counts; the handle is not dropped
        // from inside its own callback.
        m_timerFired = false;
        m_timer = m_timers.singleShot(kDoubleTapTimeout, [this] { m_timerFired = true; });
    }
    return Tap::single;
}

} // namespace kolvane
