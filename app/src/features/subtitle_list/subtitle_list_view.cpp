/*
 * Turns pointer and key input on the painted rows into toggle, seek, edit and reorder signals, and
 * never changes the model itself. A left press records the row (as a persistent index) and the
 * part of the row under the pointer. The handle starts a drag at once, while the body or the check
 * box starts the long-press timer. At release, a timer that is still running means a tap; a timer
 * that has fired has already asked for an edit. During a drag, `updateDrag` tracks the drop gap
 * and auto-scroll, `finishDrag` emits the reorder, and `paintEvent` draws the drop line and the
 * carried row's outline.
 */
#include "features/subtitle_list/subtitle_list_view.h"

#include "common/theme/app_theme.h"
#include "features/subtitle_list/subtitle_row_delegate.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

namespace kolvane {
namespace {

using Part = RowGeometry::Part;

// Within this distance of the top or bottom edge a drag scrolls the list.
constexpr int kAutoScrollMargin = 28;
// Pixels scrolled per auto-scroll tick; with the 30 ms timer below that is about 400 pixels a
// second.
constexpr int kAutoScrollStep = 12;

} // namespace

SubtitleListView::SubtitleListView(QWidget *parent)
    : QListView(parent)
{
    // Qt's own selection and editing stay off: taps and key presses are turned into requests
    // through signals instead.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // `dataChanged` below depends on this to skip a full relayout; the widget turns it off when
    // rows can carry a taller warning.
    setUniformItemSizes(true);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // One-shot timer set to the platform's press-and-hold time; whether it is still running at
    // release tells a tap from a long press.
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&m_longPress, &QTimer::timeout, this, &SubtitleListView::onLongPress);
    m_autoScroll.setInterval(30);
    connect(&m_autoScroll, &QTimer::timeout, this, &SubtitleListView::scrollWhileDragging);
}

void SubtitleListView::dataChanged(const QModelIndex &topLeft,
                                   const QModelIndex &bottomRight,
                                   const QList<int> &roles)
{
    // Qt's list mode lays out every row again on any data change, which costs
    // milliseconds at 100,000 lines. Rows of one height cannot move when their
    // data changes, so then a repaint of the changed rows is enough.
    if (uniformItemSizes())
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}

void SubtitleListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QListView::mousePressEvent(event);
        return;
    }
    // The pressed row becomes current and the list takes focus, so the keys in `keyPressEvent`
    // then act on this row.
    setCurrentIndex(index);
    setFocus(Qt::MouseFocusReason);
    // The part is found from the delegate's geometry for this row's rectangle and the layout
    // direction, so mirrored layouts hit the right part.
    const Part part = SubtitleRowDelegate::geometry(visualRect(index), layoutDirection())
                          .partAt(event->position().toPoint());
    m_pressed = index;
    m_pressedPart = int(part);
    m_longPressed = false;
    // A press on the handle starts the drag at once. A press on the edit button starts no timer
    // and is judged only at release.
    if (part == Part::handle) {
        m_dragRow = index.row();
        m_dragPos = event->position().toPoint();
        updateDrag(m_dragPos);
    } else if (part == Part::body || part == Part::check) {
        m_longPress.start();
    }
    // Accepted without passing it to QListView, so Qt starts no selection or drag of its own.
    event->accept();
}

void SubtitleListView::mouseMoveEvent(QMouseEvent *event)
{
    // While dragging, moves only move the drop gap and the auto-scroll.
    if (m_dragRow >= 0) {
        updateDrag(event->position().toPoint());
        event->accept();
        return;
    }
    if (m_longPress.isActive() && indexAt(event->position().toPoint()) != QModelIndex(m_pressed)) {
        m_longPress.stop(); // the press wandered off its row: neither tap nor long press
        m_pressed = QPersistentModelIndex();
    }
    QListView::mouseMoveEvent(event);
}

void SubtitleListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QListView::mouseReleaseEvent(event);
        return;
    }
    // The release point sets the final gap before the drop.
    if (m_dragRow >= 0) {
        updateDrag(event->position().toPoint());
        finishDrag(true);
        event->accept();
        return;
    }
    // A timer still running here means the press was shorter than a long press, so it counts as a
    // tap.
    const bool wasWaiting = m_longPress.isActive();
    m_longPress.stop();
    const QModelIndex index = indexAt(event->position().toPoint());
    // A release on another row, or after a long press already asked for an edit, emits nothing.
    if (m_pressed.isValid() && index == QModelIndex(m_pressed) && !m_longPressed) {
        const Part part = SubtitleRowDelegate::geometry(visualRect(index), layoutDirection())
                              .partAt(event->position().toPoint());
        // The edit button needs both the press and the release on it. A press there never started
        // the timer, so releasing elsewhere on the row does nothing.
        if (Part(m_pressedPart) == Part::edit && part == Part::edit)
            emit editRequested(index.row());
        else if (wasWaiting) {
            emit toggleRequested(index.row());
            // A tap on the text also seeks; a tap on the check box only toggles.
            if (Part(m_pressedPart) == Part::body)
                emit seekRequested(index.row());
        }
    }
    m_pressed = QPersistentModelIndex();
    event->accept();
}

void SubtitleListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A second click is another tap: it toggles back, as on a touch screen.
    mousePressEvent(event);
}

void SubtitleListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    // Escape cancels a running drag without a drop, even when no row is current.
    if (m_dragRow >= 0 && event->key() == Qt::Key_Escape) {
        finishDrag(false);
        return;
    }
    if (!current.isValid()) {
        QListView::keyPressEvent(event);
        return;
    }
    const int row = current.row();
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        emit toggleRequested(row);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        emit editRequested(row);
        return;
    case Qt::Key_Up:
        if (alt && row > 0) {
            // `newIndex` counts positions before removal, so row 5 moving above row 4 is (5, 4),
            // and the current row follows it.
            emit reorderRequested(row, row - 1);
            setCurrentIndex(model()->index(row - 1, 0));
            return;
        }
        break;
    case Qt::Key_Down:
        if (alt && row + 1 < model()->rowCount()) {
            // Row 5 moving below row 6 goes into gap 7, before removal, hence row + 2. Afterwards
            // it sits at row 6, hence row + 1 for the current row.
            emit reorderRequested(row, row + 2);
            setCurrentIndex(model()->index(row + 1, 0));
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

int SubtitleListView::gapAt(const QPoint &pos) const
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0)
        return 0;
    // The probe uses the horizontal middle, so only the pointer's height decides the gap.
    const QModelIndex index = indexAt(QPoint(viewport()->width() / 2, pos.y()));
    if (!index.isValid())
        return pos.y() < visualRect(model()->index(0, 0)).top() ? 0 : rows;
    const QRect rect = visualRect(index);
    // The upper half of row 4 gives gap 4 (above it); the lower half gives gap 5.
    return pos.y() < rect.center().y() ? index.row() : index.row() + 1;
}

void SubtitleListView::updateDrag(const QPoint &pos)
{
    // Kept for the auto-scroll ticks, which have no pointer event of their own.
    m_dragPos = pos;
    const int gap = gapAt(pos);
    if (gap != m_dropGap) {
        m_dropGap = gap;
        viewport()->update();
    }
    // With a 600-pixel viewport, the pointer is near an edge when y < 28 or y > 572.
    const bool nearEdge
        = pos.y() < kAutoScrollMargin || pos.y() > viewport()->height() - kAutoScrollMargin;
    // QTimer::start restarts the interval, so starting it on every move would keep it from ever
    // firing while the pointer moves.
    if (nearEdge && !m_autoScroll.isActive())
        m_autoScroll.start();
    else if (!nearEdge)
        m_autoScroll.stop();
}

void SubtitleListView::scrollWhileDragging()
{
    QScrollBar *bar = verticalScrollBar();
    // The timer only runs near an edge, so anything not above the top margin is the bottom one: up
    // or down by 12 pixels.
    bar->setValue(bar->value()
                  + (m_dragPos.y() < kAutoScrollMargin ? -kAutoScrollStep : kAutoScrollStep));
    // The pointer has not moved, but the rows under it have, so the gap is taken again.
    updateDrag(m_dragPos);
}

void SubtitleListView::finishDrag(bool drop)
{
    // The carried row's own index follows edits that land during the drag.
    const int from = m_pressed.isValid() ? m_pressed.row() : -1;
    // Copied before the drag state below is reset.
    const int gap = m_dropGap;
    m_dragRow = -1;
    m_dropGap = -1;
    m_autoScroll.stop();
    m_pressed = QPersistentModelIndex();
    viewport()->update();
    // Dropping into the gap just above or below the row leaves it where it was.
    if (drop && from >= 0 && gap >= 0 && gap != from && gap != from + 1)
        emit reorderRequested(from, gap);
}

void SubtitleListView::onLongPress()
{
    // The press was dropped when the pointer wandered off its row.
    if (!m_pressed.isValid())
        return;
    // Marks the press as used, so the release neither toggles nor seeks.
    m_longPressed = true;
    emit editRequested(m_pressed.row());
}

void SubtitleListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // The overlay is drawn only during a drag that has a gap and whose carried row still exists.
    if (m_dragRow < 0 || m_dropGap < 0 || !m_pressed.isValid() || model()->rowCount() == 0)
        return;
    const int rows = model()->rowCount();
    // Gap g is drawn at the top of row g; the gap below the last row (g == rowCount()) is drawn
    // one pixel under that row's bottom.
    const int y = m_dropGap < rows ? visualRect(model()->index(m_dropGap, 0)).top()
                                   : visualRect(model()->index(rows - 1, 0)).bottom() + 1;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::dark().primary, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, y), QPointF(viewport()->width() - 12, y));
    // The row being carried stays marked where it came from.
    QColor carried = AppTheme::dark().primary;
    carried.setAlphaF(0.5);
    painter.setPen(QPen(carried, 1.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(visualRect(m_pressed)).adjusted(6, 2, -6, -2), 10, 10);
}

} // namespace kolvane
