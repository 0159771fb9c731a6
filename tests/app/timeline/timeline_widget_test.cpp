/*
 * Tests the timeline widget's gestures and drawing on the fixture's 800 px, 60 s timeline at 80
 * px/s. Drags scrub by distance and fling with momentum run by the manual timers; wheels scrub or
 * zoom, pinches zoom, and the playhead is clamped to the project. Other tests check that blocks
 * after edits match a freshly built widget, that lanes scroll vertically, that rebuilds happen
 * only on a bucket change, that selection redraws match a rebuild, and how taps reach the
 * callbacks.
 */
#include "app/timeline/timeline_fixture.h"

#include <QNativeGestureEvent>

#include <functional>

namespace kolvane::testing {
namespace {

using namespace std::chrono_literals;

TEST_F(TimelineTest, DragScrubsByTheDistanceAndClampsToTheProject)
{
    widget->setPlayhead(30s);
    const double y = 200;
    drag({600, y}, {200, y}); // W / 2 to the left at 80 px/s
    // 400 px to the left is 5 s at 80 px/s, and leftward drags move forward in time, so 30 s
    // becomes 35 s, written here as the width over 160.
    EXPECT_EQ(widget->playhead(), Microseconds(30s + Microseconds(kWidth * 1'000'000LL / 160)));
    // Each slow drag covers 780 px, about 9.75 s, with 400 ms steps too slow to fling. Eight of
    // them overshoot either end, so the playhead stops at 0 and then at 60 s.
    for (int i = 0; i < 8; ++i)
        drag({10, y}, {790, y}, 4, 400); // far to the right, slowly: no fling
    EXPECT_EQ(widget->playhead(), 0us);
    for (int i = 0; i < 8; ++i)
        drag({790, y}, {10, y}, 4, 400);
    EXPECT_EQ(widget->playhead(), Microseconds(60s));
}

TEST_F(TimelineTest, SlowFlingDoesNothingFastFlingCoastsAndStopsAtTheEnd)
{
    widget->setPlayhead(30s);
    // 40 px over four 250 ms steps is 40 px/s, which does not fling, so advancing time leaves the
    // playhead where it is.
    drag({400, 200}, {440, 200}, 4, 250); // 40 px/s
    const Microseconds afterSlow = widget->playhead();
    timers.advance(2s);
    EXPECT_EQ(widget->playhead(), afterSlow);

    drag({600, 200}, {200, 200}, 4, 10); // 10 000 px/s to the left: forward in time
    const Microseconds released = widget->playhead();
    // The coast goes on with timer ticks after release. After 10 s more it has reached 60 s and
    // left no timer pending.
    timers.advance(100ms);
    EXPECT_GT(widget->playhead(), released);
    timers.advance(10s);
    EXPECT_EQ(widget->playhead(), Microseconds(60s)); // a long coast stops at the end
    EXPECT_EQ(timers.pending(), 0);
}

TEST_F(TimelineTest, FlingStopsWhenSomethingElseMovesThePlayhead)
{
    widget->setPlayhead(30s);
    drag({400, 200}, {380, 200}, 4, 10);
    timers.advance(32ms);
    widget->setPlayhead(5s); // playback or a seek
    // The outside setPlayhead ends the coast begun 32 ms earlier, so further time does not move
    // the playhead.
    timers.advance(1s);
    EXPECT_EQ(widget->playhead(), 5s);
}

TEST_F(TimelineTest, WheelScrubsAndCtrlWheelZoomsExponentially)
{
    widget->setPlayhead(30s);
    wheel({0, -120}); // one notch down: 120 px later
    EXPECT_EQ(widget->playhead(), 31500ms);
    wheel({0, 300}, Qt::ControlModifier);
    ASSERT_EQ(zooms.size(), 1);
    // A Ctrl-wheel delta of 300 multiplies the zoom by e, so the factor is e to the power of delta
    // over 300. Further notches stop at 400 px/s, and zooming out stops at the fit for 60 s across
    // 800 px.
    EXPECT_NEAR(zooms[0], 80 * std::exp(1.0), 1e-9);
    for (int i = 0; i < 20; ++i)
        wheel({0, 300}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zooms.last(), 400);
    for (int i = 0; i < 40; ++i)
        wheel({0, -300}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zooms.last(), fitPxPerSecond(60s, kWidth)); // never beyond the fit
}

// After each edit the blocks stand where a timeline given the same lines
// afresh draws them: the index and lanes kept across in-place edits are
// right, and so are the ones built again.
TEST_F(TimelineTest, BlocksAfterEachEditMatchAFreshTimeline)
{
    widget->setPlayhead(30s);
    setLines({makeLine(29s, 31s, "a"), makeLine(30s, 32s, "b"), makeLine(31s, 33s, "c"),
              makeLine(34s, 35s, "d")});
    const auto retimed = [&](const char *id, Microseconds start, Microseconds end) {
        return lineOf(QString::fromLatin1(id)).copyWith(
            {.start = toAssTime(start), .end = toAssTime(end)});
    };
    // Each edit runs on the lines left by the one before: a text-only change, a retime that frees
    // a lane, one that needs an extra lane, a reorder, an insertion and a removal.
    const std::function<void()> edits[] = {
        [&] { replace("b", lineOf("b").copyWith({.text = QStringLiteral("retyped")})); },
        [&] { replace("c", retimed("c", 32100ms, 33s)); }, // frees a lane
        [&] { replace("d", retimed("d", 29500ms, 34s)); }, // needs one more
        [&] { setLines({events[1], events[0], events[2], events[3]}); }, // two rows swap
        [&] { setLines({events[0], events[1], makeLine(30500ms, 31s, "e"), events[2]}); },
        [&] { setLines({events[0], events[2]}); },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        edits[i]();
        TimelineWidget fresh(timers, *l10n);
        fresh.resize(widget->size());
        fresh.setLength(widget->length());
        fresh.setPlayhead(widget->playhead());
        fresh.setEvents(AssEventList(events.toList())); // other list, same lines
        for (const AssEvent &line : events)
            EXPECT_EQ(widget->blockRect(line.id()), fresh.blockRect(line.id()))
                << "edit " << i << ", line " << line.id().toStdString();
    }
}

TEST_F(TimelineTest, TrackpadPinchZooms)
{
    static QPointingDevice *pad = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
    const QPointF pos(400, 150);
    QNativeGestureEvent e(
        Qt::ZoomNativeGesture, pad, 2, pos, pos, widget->mapToGlobal(pos), 0.5, QPointF());
    QApplication::sendEvent(widget.get(), &e);
    ASSERT_EQ(zooms.size(), 1);
    // A pinch of 0.5 scales 80 px/s by 1.5, giving 120.
    EXPECT_DOUBLE_EQ(zooms[0], 120);
}

TEST_F(TimelineTest, ManyLanesScrollVerticallyWithinTheirContent)
{
    AssEventList stacked;
    for (int i = 0; i < 8; ++i)
        stacked.append(makeLine(29s, 31s, QString::number(i)));
    setLines(stacked);
    widget->setPlayhead(30s);
    const double top = widget->blockRect("0").top();
    drag({100, 200}, {100, 140}); // upwards: the lanes follow the pointer
    // A vertical drag scrolls the lanes by its 60 px and leaves the playhead at 30 s.
    EXPECT_DOUBLE_EQ(widget->laneScroll(), 60);
    EXPECT_DOUBLE_EQ(widget->blockRect("0").top(), top - 60);
    EXPECT_EQ(widget->playhead(), 30s);
    wheel({0, -2000}, Qt::ShiftModifier);
    // The furthest scroll: eight 36 px lanes plus 4 px make 292, less 260 - 60 = 200, which gives
    // 92.
    const double max = 8 * 36 + 4 - (260 - 60);
    EXPECT_DOUBLE_EQ(widget->laneScroll(), max);
    // The lowest lane is reachable and its block still takes taps.
    mouse(QEvent::MouseButtonPress, centreOf("7"));
    mouse(QEvent::MouseButtonRelease, centreOf("7"));
    EXPECT_EQ(calls, QStringList{"tap:7"});
}

TEST_F(TimelineTest, BlocksRebuildOnlyWhenThePlayheadChangesBucket)
{
    AssEventList lines;
    for (int i = 0; i < 50; ++i)
        lines.append(makeLine(AssTime(i * 1000), AssTime(i * 1000 + 800), QString::number(i)));
    setLines(lines);
    widget->setPlayhead(1s);
    // At 80 px/s an 800 px view spans 10 s, so playheads from 1 s to just under 10 s stay in
    // bucket 0 and cause no rebuild. 10 s enters bucket 1.
    const int before = widget->blockRebuilds();
    for (int ms = 1000; ms < 10000; ms += 16)
        widget->setPlayhead(Microseconds(ms * 1000)); // bucket 0: 0 to 10 s at 80 px/s
    EXPECT_EQ(widget->blockRebuilds(), before);
    widget->setPlayhead(10s);
    EXPECT_EQ(widget->bucket(), 1);
    EXPECT_EQ(widget->blockRebuilds(), before + 1);
    // The strip holds three viewports around the bucket: 0 to 30 s.
    EXPECT_EQ(widget->blocks().size(), 31); // plus the one 32 px beyond
}

TEST_F(TimelineTest, ASelectionChangeRedrawsTheFlippedBlocksAsAFullRebuildWould)
{
    // Overlapping neighbours, so a redrawn block's glow covers others.
    AssEventList lines;
    for (int i = 0; i < 30; ++i)
        lines.append(makeLine(AssTime(i * 700), AssTime(i * 700 + 1500), QString::number(i)));
    setLines(lines);
    widget->setPlayhead(8s);
    const auto frame = [](TimelineWidget &w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        w.render(&image);
        return image;
    };
    const QImage unselected = frame(*widget);
    const auto drawnFresh = [&](const QSet<QString> &selected) {
        TimelineWidget fresh(timers, *l10n);
        fresh.resize(widget->size());
        fresh.setLength(60s);
        fresh.setEvents(events);
        fresh.setPlayhead(8s);
        fresh.setSelectedIds(selected);
        return frame(fresh);
    };

    const int before = widget->blockRebuilds();
    widget->setSelectedIds({"11", "12"});
    EXPECT_EQ(frame(*widget), drawnFresh({"11", "12"}));
    widget->setSelectedIds({"12"});
    EXPECT_EQ(frame(*widget), drawnFresh({"12"}));
    widget->setSelectedIds({});
    EXPECT_EQ(frame(*widget), unselected);
    // The selection changes are drawn without any block rebuild, yet match a fresh widget pixel
    // for pixel.
    EXPECT_EQ(widget->blockRebuilds(), before);
    // The hit areas follow: a selected block reaches out for its grips.
    widget->setSelectedIds({"12"});
    // Blocks 11 and 12 are the same length, so the wider hit area comes from 12 being selected.
    EXPECT_GT(widget->blocks()[12].hitWidth, widget->blocks()[11].hitWidth);
}

TEST_F(TimelineTest, TapsSelectDoubleTapEditsAndBackgroundClears)
{
    setLines({makeLine(29s, 31s, "a"), makeLine(31s, 33s, "b")});
    widget->setPlayhead(30s);
    const QPointF a = centreOf("a");
    mouse(QEvent::MouseButtonPress, a);
    mouse(QEvent::MouseButtonRelease, a);
    // The second tap, 3 px off and with no timer advanced, counts as a double tap. It reports a
    // long press, which the fixture turns into a selection, and then an edit.
    mouse(QEvent::MouseButtonPress, a + QPointF(3, 0));
    mouse(QEvent::MouseButtonRelease, a + QPointF(3, 0));
    EXPECT_EQ(calls, (QStringList{"tap:a", "longPress:a", "edit:a"}));

    calls.clear();
    // Advancing the manual timers by 1 s ends the double-tap window, so the next tap on a is a
    // single tap again.
    timers.advance(1s);
    mouse(QEvent::MouseButtonPress, a);
    mouse(QEvent::MouseButtonRelease, a);
    const QPointF b = centreOf("b");
    mouse(QEvent::MouseButtonPress, b);
    mouse(QEvent::MouseButtonRelease, b);
    mouse(QEvent::MouseButtonPress, {20, 240});
    mouse(QEvent::MouseButtonRelease, {20, 240});
    EXPECT_EQ(calls, (QStringList{"tap:a", "tap:b", "background"}));
}

TEST_F(TimelineTest, OverviewTapSeeksAndDragScrubs)
{
    // x 200 of 800 px is a quarter of the overview's 60 s, and the press alone seeks there.
    mouse(QEvent::MouseButtonPress, {200, 16}); // a quarter of 60 s
    EXPECT_EQ(widget->playhead(), 15s);
    mouse(QEvent::MouseButtonRelease, {200, 16});
    drag({200, 16}, {400, 16});
    EXPECT_EQ(widget->playhead(), 30s);
    EXPECT_GT(scrubs, 0);
}

} // namespace
} // namespace kolvane::testing
