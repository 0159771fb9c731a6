/*
 * Keeps the live touch points by id in m_touches. restartPinch sets the pinch state (m_pinching,
 * m_pinchStartDistance, m_pinchStartZoom) and updatePinch reads it, so a pinch always scales from
 * the zoom and finger distance captured when the current pair formed. event() also turns trackpad
 * zoom gestures into zoomTo and answers tooltip events with the block under the pointer.
 */
#include "features/timeline/timeline_widget.h"

#include <QLineF>
#include <QNativeGestureEvent>
#include <QTouchEvent>

// Touch screens and trackpads: one finger drives the same pointer handling as
// the mouse; a second finger turns everything into a pinch zoom.

namespace kolvane {

bool TimelineWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // handleTouch accepts every touch event, and returning true keeps the base class from
        // handling them.
        handleTouch(static_cast<QTouchEvent *>(event));
        return true;
    case QEvent::NativeGesture: {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // Stops any running fling first, so the content does not keep sliding while the zoom
            // changes. The gesture value is a relative step: 0.1 asks for ten percent more pixels
            // per second, and zoomTo clamps the result.
            m_fling.stop();
            zoomTo(m_pps * (1.0 + gesture->value()));
            return true;
        }
        break;
    }
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        showBlockToolTip(help->pos(), help->globalPos());
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void TimelineWidget::handleTouch(QTouchEvent *event)
{
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        // A cancel drops every finger and the pinch, then cancels the pointer action with no
        // pointerUp, so no tap or drag completes.
        m_touches.clear();
        m_pinchStartDistance.reset();
        pointerCancel();
        return;
    }
    const qint64 ts = qint64(event->timestamp());
    for (const QEventPoint &point : event->points()) {
        const int id = point.id();
        const QPointF pos = point.position();
        switch (point.state()) {
        case QEventPoint::Pressed:
            // A new touch sequence begins here, so the pinch flag left from the previous sequence
            // is cleared.
            if (m_touches.isEmpty())
                m_pinching = false;
            m_touches.insert(id, pos);
            if (m_touches.size() == 1) {
                pointerDown(pos, true, ts);
            } else {
                m_fling.stop();
                m_taps.pointerDown(pos);
                // A second finger hands whatever the first did over to pinching.
                pointerCancel();
                restartPinch();
            }
            break;
        case QEventPoint::Updated:
            if (!m_touches.contains(id))
                break;
            m_touches[id] = pos;
            // Two or more fingers drive the pinch. After a pinch drops to one finger, m_pinching
            // stays set, so the remaining finger neither scrubs nor drags until every finger has
            // lifted.
            if (m_touches.size() >= 2)
                updatePinch();
            else if (!m_pinching)
                pointerMove(pos, ts);
            break;
        case QEventPoint::Released: {
            if (!m_touches.contains(id))
                break;
            // Only the last finger of a sequence that never pinched ends as a pointerUp. When two
            // or more remain, the pinch restarts from the new pair so the zoom does not jump. When
            // one remains, the start distance is cleared so updatePinch does nothing.
            const bool last = m_touches.size() == 1;
            m_touches.remove(id);
            if (last && !m_pinching)
                pointerUp(pos, ts);
            else if (m_touches.size() >= 2)
                restartPinch();
            else
                m_pinchStartDistance.reset();
            break;
        }
        default:
            break;
        }
    }
}

void TimelineWidget::restartPinch()
{
    // QHash iteration order is not touch order, so with three fingers any two of them form the
    // pair; both callers here reach this with at least two entries.
    const QList<QPointF> points = m_touches.values();
    m_pinchStartDistance = QLineF(points[0], points[1]).length();
    m_pinchStartZoom = m_pps;
    m_pinching = true;
}

void TimelineWidget::updatePinch()
{
    // Pairs that began under one pixel apart are ignored, since dividing by such a distance would
    // make the zoom leap.
    if (!m_pinchStartDistance || *m_pinchStartDistance < 1)
        return;
    const QList<QPointF> points = m_touches.values();
    // The zoom follows the distance ratio: a pinch started 100 pixels apart at 80 px/s that
    // spreads to 150 pixels asks for 120 px/s, before zoomTo clamps it.
    zoomTo(m_pinchStartZoom * QLineF(points[0], points[1]).length() / *m_pinchStartDistance);
}

} // namespace kolvane
