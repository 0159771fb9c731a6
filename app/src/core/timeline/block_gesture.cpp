/*
 * Turns a timeline block's pixel drags into time edits: moves gather pixels and emit whole 100 ms
 * steps, while resizes keep an unclamped edge per side and report a clamped start/end pair. begin
 * must open a gesture before any move or resize acts. A second touch pointer stops begin from
 * starting, and during a drag it ends the gesture, which clears both drag edges.
 */
#include "core/timeline/block_gesture.h"

#include <cmath>

namespace kolvane {

BlockGesture::BlockGesture(Callbacks callbacks)
    : m_callbacks(std::move(callbacks))
{}

void BlockGesture::begin()
{
    if (m_live || (m_callbacks.multiTouch && m_callbacks.multiTouch()))
        return;
    m_live = true;
    // Leftover pixels from an earlier gesture would otherwise shift the first step.
    m_remainder = 0.0;
    if (m_callbacks.onGestureStart)
        m_callbacks.onGestureStart();
}

void BlockGesture::end()
{
    if (!m_live)
        return;
    m_live = false;
    m_dragStart.reset();
    m_dragEnd.reset();
    if (m_callbacks.onGestureEnd)
        m_callbacks.onGestureEnd();
}

void BlockGesture::longPressStart()
{
    m_lastLongPressOffset = 0.0;
    begin();
}

void BlockGesture::longPressMove(double offsetFromOrigin)
{
    const double delta = offsetFromOrigin - m_lastLongPressOffset;
    m_lastLongPressOffset = offsetFromOrigin;
    moveBy(delta);
}

bool BlockGesture::stillLive()
{
    if (!m_live)
        return false;
    if (m_callbacks.multiTouch && m_callbacks.multiTouch()) {
        end();
        return false;
    }
    return true;
}

void BlockGesture::moveBy(double dx)
{
    if (!stillLive())
        return;
    m_remainder += dx;
    // At 80 px/s one step is 8 px: 20 px gives trunc(2.5) = 2 steps of 100 ms and leaves 4 px.
    // Truncation keeps the sign, so leftward drags step the same way.
    const auto steps = qint64(std::trunc(m_remainder / m_pps * 1000.0 / 100.0));
    if (steps == 0)
        return;
    m_remainder -= double(steps) * 100.0 / 1000.0 * m_pps;
    if (m_callbacks.onMove)
        m_callbacks.onMove(std::chrono::microseconds(steps * kMoveStep));
}

AssTime BlockGesture::px(double dx) const
{
    return AssTime(qint64(std::round(dx / m_pps * 1000.0)));
}

void BlockGesture::resizeStartBy(double dx)
{
    if (!stillLive())
        return;
    // Starts from the line's start on the first call, then builds on the unsnapped value, so a
    // snap never feeds into later drag deltas.
    m_dragStart = m_dragStart.value_or(m_line.start()) + px(dx);
    const AssTime s = m_snapEdge ? m_snapEdge(*m_dragStart) : *m_dragStart;
    // Never before 0, even for a line already shorter than the minimum.
    const AssTime clamped = std::max(std::min(s, m_line.end() - kMinLength), AssTime(0));
    if (clamped != m_line.start() && m_callbacks.onRetime)
        m_callbacks.onRetime(clamped, m_line.end());
}

void BlockGesture::resizeEndBy(double dx)
{
    if (!stillLive())
        return;
    m_dragEnd = m_dragEnd.value_or(m_line.end()) + px(dx);
    const AssTime t = m_snapEdge ? m_snapEdge(*m_dragEnd) : *m_dragEnd;
    // The end has no upper clamp; it only stays at least 200 ms past the start.
    const AssTime clamped = std::max(t, m_line.start() + kMinLength);
    if (clamped != m_line.end() && m_callbacks.onRetime)
        m_callbacks.onRetime(m_line.start(), clamped);
}

} // namespace kolvane
