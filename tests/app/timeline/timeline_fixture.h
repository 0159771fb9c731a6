/*
 * Builds an 800 by 260 px timeline over a 60 s project and answers its callbacks as the pane does,
 * using the fixture's own line list as the model. Moves and retimes rewrite that list and hand it
 * back through setLines, so the widget draws what lineOf returns. Scrubs, zooms and moves are
 * counted, and the remaining callbacks are appended to calls for tests to inspect. The mouse, drag
 * and wheel helpers send synthetic events straight to the widget, and the manual timers let tests
 * advance time for flings and tap timeouts.
 */
#pragma once

#include "core/editor/editor_fixture.h"
#include "core/timing/timers.h"
#include "features/timeline/timeline_widget.h"
#include "support/english_localizations.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kolvane::testing {

// A timeline wired the way its pane wires it, to a small in-test model: scrubs
// and seeks move the playhead, zooms set the zoom, retimes and moves change
// the lines. Everything else is recorded.
class TimelineTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 800;

    void SetUp() override
    {
        widget = std::make_unique<TimelineWidget>(timers, *l10n);
        // The comma expressions record first and then apply, so a scrub or zoom also moves the
        // widget's own playhead or scale.
        widget->setCallbacks({
            .onScrub = [this](Microseconds t) { ++scrubs, widget->setPlayhead(t); },
            .onSeek = [this](Microseconds t) { widget->setPlayhead(t); },
            .onZoom = [this](double z) { zooms.append(z), widget->setPxPerSecond(z); },
            .onMoveBlock = [this](const QString &id, Microseconds d) { move(id, d); },
            .onTapBlock = [this](const QString &id) { calls.append("tap:" + id); },
            .onLongPressBlock = [this](const QString &id) { longPress(id); },
            .onTapBackground = [this] { calls.append("background"); },
            .onEditBlock = [this](const QString &id) { calls.append("edit:" + id); },
            .onRetimeBlock = [this](const QString &id, AssTime s, AssTime e) { retime(id, s, e); },
            .onGestureStart = [this] { calls.append("begin"); },
            .onGestureEnd = [this] { calls.append("end"); },
        });
        widget->resize(kWidth, 260);
        widget->setLength(std::chrono::seconds(60));
        widget->show();
    }

    void setLines(AssEventList lines)
    {
        events = std::move(lines);
        widget->setEvents(events);
    }
    void replace(const QString &id, const AssEvent &line)
    {
        // Works on a copy and passes the whole list to setLines, so the widget is given a new
        // list. Every line with a matching id is replaced, and an unknown id leaves the lines
        // unchanged.
        AssEventList next = events;
        for (qsizetype i = 0; i < next.size(); ++i) {
            if (next[i].id() == id)
                next.replace(i, line);
        }
        setLines(next);
    }
    void move(const QString &id, Microseconds d)
    {
        moves.append(d);
        const AssEvent e = lineOf(id);
        // Both ends shift by the same amount, so a move keeps the duration: a d of +1 s turns
        // 29–31 s into 30–32 s.
        replace(id, e.copyWith({.start = e.start() + toAssTime(d), .end = e.end() + toAssTime(d)}));
    }
    void retime(const QString &id, AssTime s, AssTime e)
    {
        replace(id, lineOf(id).copyWith({.start = s, .end = e}));
    }
    void longPress(const QString &id)
    {
        calls.append("longPress:" + id);
        select({id});
    }
    void select(const QSet<QString> &ids) { widget->setSelectedIds(ids); }
    [[nodiscard]] AssEvent lineOf(const QString &id) const
    {
        for (const AssEvent &e : events) {
            if (e.id() == id)
                return e;
        }
        // An unknown id yields a default-constructed line.
        return {};
    }

    void mouse(QEvent::Type type, QPointF pos, qint64 ts = 0, Qt::KeyboardModifiers mods = {})
    {
        // Moves carry no changed button and a release carries no held buttons, as a real
        // left-button gesture reports them.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, pos, widget->mapToGlobal(pos), button, buttons, mods);
        // The timestamp is what the drag helpers vary to set a gesture's speed.
        e.setTimestamp(quint64(ts));
        QApplication::sendEvent(widget.get(), &e);
    }
    // Press, move in `steps` equal steps `ms` apart, release.
    void drag(QPointF from, QPointF to, int steps = 4, qint64 ms = 16)
    {
        qint64 ts = m_clock;
        mouse(QEvent::MouseButtonPress, from, ts);
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / steps, ts += ms);
        mouse(QEvent::MouseButtonRelease, to, ts);
        // The next drag's press comes 1000 ms after this release in event time, so timestamps keep
        // rising across drags.
        m_clock = ts + 1000;
    }
    void wheel(QPoint angle, Qt::KeyboardModifiers mods = {})
    {
        const QPointF pos(kWidth / 2.0, 150);
        QWheelEvent e(pos,
                      widget->mapToGlobal(pos),
                      QPoint(),
                      angle,
                      Qt::NoButton,
                      mods,
                      Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(widget.get(), &e);
    }
    [[nodiscard]] QPointF centreOf(const QString &id) const
    {
        return widget->blockRect(id).center();
    }

    ManualTimers timers;
    test::EnglishLocalizations l10n;
    std::unique_ptr<TimelineWidget> widget;
    AssEventList events;
    QStringList calls;
    QList<double> zooms;
    QList<Microseconds> moves;
    int scrubs = 0;
    qint64 m_clock = 1000;
};

} // namespace kolvane::testing
