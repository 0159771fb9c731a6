/*
 * Turns mouse and wheel input, and the shared pointer path that touch input also takes through
 * `pointerDown`, `pointerMove` and `pointerUp`, into timeline actions: scrubbing and flinging the
 * playhead, seeking from the overview or ruler, scrolling the lanes, moving or resizing blocks
 * through `m_gesture`, taps, double taps and long presses. A press records what it landed on in
 * `m_press`; the first move past the slop picks one `Drag` in `startDrag`; the release acts on
 * that drag, or treats the press as a tap if no drag began. Mouse handlers ignore events while
 * `m_touches` is not empty, so the two inputs never drive one gesture at once. Moves keep
 * timestamped x samples from the last 100 ms, and `dragVelocity` reads them on release to decide
 * on a fling.
 */
#include "features/timeline/timeline_widget.h"

#include "core/timing/timers.h"

#include <QLineF>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace kolvane {
namespace {

// How far a pointer travels before a press becomes a drag.
constexpr double kMouseSlop = 4.0;
// A touch press must travel 18 pixels before it becomes a drag, against 4 for a mouse; `startDrag`
// picks the slop from `m_pressTouch`.
constexpr double kTouchSlop = 18.0;
// A scrub released slower than 50 pixels per second stops where it is, with no fling.
constexpr double kMinFlingVelocity = 50.0;
// `pointerMove` keeps samples only this far back from the newest, and `dragVelocity` measures
// across them.
constexpr qint64 kVelocityWindowMs = 100;

} // namespace

// Only the left button starts a press, and only while no touch is tracked.
void TimelineWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_touches.isEmpty())
        return;
    pointerDown(event->position(), false, qint64(event->timestamp()));
}

void TimelineWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Shift is sampled on every move, whether or not a button is held.
    m_snapHeld = event->modifiers() & Qt::ShiftModifier;
    if ((event->buttons() & Qt::LeftButton) && m_touches.isEmpty())
        pointerMove(event->position(), qint64(event->timestamp()));
}

void TimelineWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_touches.isEmpty())
        pointerUp(event->position(), qint64(event->timestamp()));
}

// `pixelDelta` is preferred when the device reports it; otherwise `angleDelta` is used, in eighths
// of a degree, so one wheel notch is 120. Alt is tested first, then Ctrl, then Shift; a plain
// wheel scrubs.
void TimelineWidget::wheelEvent(QWheelEvent *event)
{
    m_fling.stop();
    const QPointF raw = event->pixelDelta().isNull() ? QPointF(event->angleDelta())
                                                     : QPointF(event->pixelDelta());
    // Positive means scrolling down or right, as the content would move.
    const double dx = -raw.x();
    const double dy = -raw.y();
    if (event->modifiers() & Qt::AltModifier) {
        // Some platforms turn the wheel sideways while Alt is held.
        const QPoint notches = event->angleDelta();
        // The larger axis wins, and dividing by 120 gives notches: `angleDelta` (0, -240) hands
        // -2.0 to `m_altWheel`.
        const int turn = std::abs(notches.x()) > std::abs(notches.y()) ? notches.x() : notches.y();
        if (m_altWheel)
            m_altWheel(turn / 120.0);
    } else if (event->modifiers() & Qt::ControlModifier) {
        // Zoom is exponential in the scroll distance: dy = 120 (a notch down) multiplies `m_pps`
        // by exp(-0.4), about 0.67, while dy = -120 multiplies it by about 1.49.
        zoomTo(m_pps * std::exp(-dy / 300.0));
    } else if (event->modifiers() & Qt::ShiftModifier) {
        // The lanes' own vertical scrolling, for mice without a touch screen.
        setLaneScroll(m_laneScroll + dy);
    } else {
        // The dominant axis scrubs, converted to time at the current pixels per second.
        const double delta = std::abs(dx) > std::abs(dy) ? dx : dy;
        scrubTo(m_playhead + durationForPx(delta, m_pps));
    }
    event->accept();
}

void TimelineWidget::setLaneScroll(double scroll)
{
    const double clamped = clampScroll(scroll);
    // An unchanged clamped value skips the invalidate, so the block layer is not redrawn for
    // nothing.
    if (clamped == m_laneScroll)
        return;
    m_laneScroll = clamped;
    invalidate(TimelineInput::laneScroll);
    update();
}

void TimelineWidget::pointerDown(QPointF pos, bool touch, qint64 timestampMs)
{
    m_fling.stop();
    // A press while a block gesture is still live (its release went to another
    // window) ends that gesture first: ending re-lays the blocks, so the hit
    // test below must see the new layout, not the one it replaced.
    if (m_gesture && m_gesture->live())
        m_gesture->end();
    // Press state is reset in full here, so nothing from the previous press survives into this
    // one.
    m_taps.pointerDown(pos);
    m_pressPos = pos;
    m_lastDragX = pos.x();
    m_lastDragY = pos.y();
    m_pressTouch = touch;
    m_drag = Drag::none;
    // Velocity samples restart at the press point.
    m_dragSamples = {{timestampMs, pos.x()}};
    m_longPressTimer.reset();
    // Presses on the overview band seek at once and never reach the block hit test.
    if (pos.y() < kOverviewHeight) {
        m_press = Press::overview;
        if (m_callbacks.onSeek)
            m_callbacks.onSeek(overviewTime(pos.x()));
        return;
    }
    Press part = Press::surface;
    // Only presses at or below `trackTop()` can hit a block; a press on the ruler stays
    // `Press::surface`.
    const BlockPlacement *block = pos.y() >= trackTop() ? blockAt(pos, &part) : nullptr;
    m_press = part;
    if (!block)
        return;
    m_pressId = block->line.id();
    // The gesture object is prepared on every block press, but it only starts moving the block
    // once `startDrag` calls `begin()`.
    startBlockGesture(block->line);
    // Grips let hits through to the block below, so a long press works there too.
    m_longPressTimer = m_timers.singleShot(kLongPress, [this] { onLongPress(); });
}

void TimelineWidget::onLongPress()
{
    // A long press acts only on a block or one of its grips, before any drag has started and while
    // a gesture exists.
    const bool onBlock
        = m_press == Press::block || m_press == Press::resizeStart || m_press == Press::resizeEnd;
    if (!onBlock || m_drag != Drag::none || !m_gesture)
        return;
    if (m_callbacks.onLongPressBlock)
        m_callbacks.onLongPressBlock(m_pressId);
    // The callback can leave no gesture behind, so `m_gesture` is checked again before it is used.
    if (!m_gesture) // the line went away
        return;
    m_drag = Drag::longPressMove;
    m_gesture->longPressStart();
}

void TimelineWidget::pointerMove(QPointF pos, qint64 timestampMs)
{
    m_dragSamples.append({timestampMs, pos.x()});
    // Samples older than 100 ms are dropped; the newest is never dropped, since its own difference
    // is 0. Samples at 0, 50 and 120 ms leave 50 and 120.
    while (timestampMs - m_dragSamples.first().first > kVelocityWindowMs)
        m_dragSamples.removeFirst();
    // Until a drag starts, a move only records samples.
    if (m_drag == Drag::none && !startDrag(pos))
        return;
    // `startDrag` resets the last position to the press point, so the first step includes the slop
    // distance.
    const double step = pos.x() - m_lastDragX;
    const double stepY = pos.y() - m_lastDragY;
    m_lastDragX = pos.x();
    m_lastDragY = pos.y();
    switch (m_drag) {
    case Drag::longPressMove:
        if (m_gesture)
            m_gesture->longPressMove(pos.x() - m_pressPos.x());
        update(); // the times label follows the pointer
        break;
    case Drag::blockMove:
        if (m_gesture)
            m_gesture->moveBy(step);
        update();
        break;
    case Drag::resize:
        if (m_gesture && m_press == Press::resizeStart)
            m_gesture->resizeStartBy(step);
        else if (m_gesture)
            m_gesture->resizeEndBy(step);
        update();
        break;
    case Drag::scrub:
        // Scrubbing uses the total offset against the playhead at drag start, with the content
        // following the pointer: dragging 100 pixels to the right moves the playhead back by
        // `durationForPx(100, m_pps)`.
        if (step != 0)
            scrubTo(m_dragStartPlayhead - durationForPx(pos.x() - m_pressPos.x(), m_pps));
        break;
    case Drag::overview:
        scrubTo(overviewTime(pos.x()));
        break;
    case Drag::laneScroll:
        // Subtracting `stepY` makes the lanes follow the pointer: moving up by 10 pixels raises
        // the scroll by 10.
        setLaneScroll(m_laneScroll - stepY);
        break;
    case Drag::none:
        break;
    }
}

bool TimelineWidget::startDrag(QPointF pos)
{
    const double slop = m_pressTouch ? kTouchSlop : kMouseSlop;
    const QPointF moved = pos - m_pressPos;
    // No drag starts after a release or cancel (`Press::none`), nor within the slop distance;
    // later moves try again.
    if (m_press == Press::none || QLineF(pos, m_pressPos).length() < slop)
        return false;
    m_longPressTimer.reset();
    // Drags count from the pointer down, so the slop is not lost.
    m_lastDragX = m_pressPos.x();
    m_lastDragY = m_pressPos.y();
    // A move with equal horizontal and vertical travel counts as horizontal.
    const bool horizontal = std::abs(moved.x()) >= std::abs(moved.y());
    if (m_press == Press::overview) {
        m_fling.stop();
        m_drag = Drag::overview;
        return true;
    }
    if (!horizontal) {
        // A vertical drag scrolls the lanes only if the pointer is now inside the track; otherwise
        // no drag starts yet.
        m_drag = pos.y() >= trackTop() ? Drag::laneScroll : Drag::none;
        return m_drag != Drag::none;
    }
    // Grips always drag their block, while a block body drags only if the block is selected;
    // dragging an unselected block scrubs instead.
    const bool ownDrag = m_gesture
                         && (m_press == Press::resizeStart || m_press == Press::resizeEnd
                             || (m_press == Press::block && m_selected.contains(m_pressId)));
    if (ownDrag) {
        m_drag = m_press == Press::block ? Drag::blockMove : Drag::resize;
        m_gesture->begin();
        // `begin()` can leave the gesture not live, and then no drag starts.
        if (!m_gesture->live())
            m_drag = Drag::none;
        return m_drag != Drag::none;
    }
    m_fling.stop();
    m_taps.forgetLastTap();
    // Both values are seeded with the current playhead, so a scrub counts from here and a fling
    // can start from here even if no scrub step landed.
    m_dragStartPlayhead = m_playhead;
    m_scrubTarget = m_playhead;
    m_drag = Drag::scrub;
    return true;
}

void TimelineWidget::pointerUp(QPointF, qint64)
{
    m_longPressTimer.reset();
    // Press and drag are cleared before any callback runs, so the callbacks see no press or drag
    // in progress.
    const Press press = std::exchange(m_press, Press::none);
    const Drag drag = std::exchange(m_drag, Drag::none);
    switch (drag) {
    case Drag::longPressMove:
    case Drag::blockMove:
    case Drag::resize:
        if (m_gesture)
            m_gesture->end();
        update(); // takes the times label away
        return;
    case Drag::scrub: {
        // Only scrubs can fling; overview and lane-scroll drags end where they are.
        const double v = dragVelocity();
        if (std::abs(v) >= kMinFlingVelocity)
            startFling(v);
        return;
    }
    case Drag::overview:
    case Drag::laneScroll:
        return;
    case Drag::none:
        break;
    }
    // With no drag, the press is a tap. Grips count as block taps, a ruler press seeks, and any
    // other surface press calls `onTapBackground`.
    if (press == Press::block || press == Press::resizeStart || press == Press::resizeEnd)
        onBlockTap(m_pressId);
    else if (press == Press::surface && seekFromRuler(m_pressPos))
        return;
    else if (press == Press::surface && m_callbacks.onTapBackground)
        m_callbacks.onTapBackground();
}

// Ends the press without a tap or a fling; a live block gesture is still ended.
void TimelineWidget::pointerCancel()
{
    m_longPressTimer.reset();
    m_press = Press::none;
    m_drag = Drag::none;
    if (m_gesture && m_gesture->live())
        m_gesture->end();
}

// Velocity is measured from the oldest sample within 100 ms of the newest. For samples (1000 ms, x
// 10) and (1080 ms, x 90), it is 80 / 80 × 1000 = 1000 pixels per second; if only the newest is in
// range, t1 == t0 and the result is 0.
double TimelineWidget::dragVelocity() const
{
    // Only the last 100 ms count: a pointer that stopped before letting go
    // does not fling.
    if (m_dragSamples.isEmpty())
        return 0.0;
    const auto &[t1, x1] = m_dragSamples.last();
    for (const auto &[t0, x0] : m_dragSamples) {
        if (t1 - t0 <= kVelocityWindowMs)
            return t1 > t0 ? (x1 - x0) / double(t1 - t0) * 1000.0 : 0.0;
    }
    return 0.0;
}

void TimelineWidget::startFling(double velocityPxPerSecond)
{
    // The simulation runs in seconds: the start is the scrub target and the speed is the pointer
    // speed over `m_pps`, negated as in scrubbing. At 1000 px/s and 100 pps, time runs back at 10
    // seconds per second.
    const double x0 = double(m_scrubTarget.count()) / 1e6;
    const double v0 = -velocityPxPerSecond / m_pps;
    m_fling.start(FrictionSimulation(FrictionSimulation::kDefaultDrag, x0, v0), [this](double s) {
        // Each step returns whether to go on. It stops once the playhead is no longer the time it
        // last scrubbed to, or when the target reaches 0 or the end.
        if (m_lastScrubbed != m_playhead)
            return false;
        scrubTo(Microseconds(std::llround(s * 1e6)));
        return m_scrubTarget > Microseconds{0} && m_scrubTarget < m_length;
    });
}

void TimelineWidget::onBlockTap(const QString &id)
{
    // A double tap calls the long-press callback first, then the edit callback; a single tap calls
    // only `onTapBlock`.
    if (m_taps.blockTapped(id) == BlockTapTracker::Tap::doubleTap) {
        if (m_callbacks.onLongPressBlock)
            m_callbacks.onLongPressBlock(id);
        if (m_callbacks.onEditBlock)
            m_callbacks.onEditBlock(id);
        return;
    }
    if (m_callbacks.onTapBlock)
        m_callbacks.onTapBlock(id);
}

const BlockPlacement *TimelineWidget::blockAt(QPointF pos, Press *part) const
{
    const LaneMetrics metrics = laneMetrics();
    // `sx` is in strip coordinates and `y` in lane content coordinates including `m_laneScroll`,
    // matching where `BlockPlacement` positions are kept.
    const double sx = pos.x() - stripShift();
    const double y = pos.y() - trackTop() + m_laneScroll;
    const auto inLane = [&](const BlockPlacement &b) {
        const double top = metrics.laneTop(b.lane);
        return y >= top && y < top + metrics.laneHeight;
    };
    // Grips of selected blocks lie over everything else.
    for (auto it = m_blocks.crbegin(); it != m_blocks.crend(); ++it) {
        if (!it->selected || !inLane(*it))
            continue;
        const double grip = it->padding + it->handle;
        if (sx >= it->x && sx < it->x + grip) {
            *part = Press::resizeStart;
            return &*it;
        }
        if (sx >= it->x + it->hitWidth - grip && sx < it->x + it->hitWidth) {
            *part = Press::resizeEnd;
            return &*it;
        }
    }
    for (auto it = m_blocks.crbegin(); it != m_blocks.crend(); ++it) {
        if (inLane(*it) && sx >= it->x && sx < it->x + it->hitWidth) {
            *part = Press::block;
            return &*it;
        }
    }
    *part = Press::surface;
    return nullptr;
}

// Only the band between the overview and the track counts; the offset is measured from the centred
// playhead and the result is clamped to the timeline.
bool TimelineWidget::seekFromRuler(QPointF pos)
{
    // A click on the ruler moves the playhead to the time under it.
    if (pos.y() < kOverviewHeight || pos.y() >= trackTop() || !m_callbacks.onSeek)
        return false;
    m_callbacks.onSeek(clampTime(m_playhead + durationForPx(pos.x() - m_width / 2, m_pps)));
    return true;
}

} // namespace kolvane
