/*
 * Tests how the timeline widget turns mouse and touch input on a subtitle block into moves,
 * resizes, scrubs and zooms. Each test starts with line a from 29 to 31 s and z from 0.5 to 2 s,
 * with the playhead at 30 s. The TimelineTest fixture records each move, each zoom and a list of
 * calls naming long presses and each gesture's begin and end. The expected numbers follow a scale
 * of 8 px per 100 ms step, so 16 px is two steps. Tests check that every gesture that begins also
 * ends, whatever interrupts it.
 */
#include "app/timeline/timeline_fixture.h"

namespace kolvane::testing {
namespace {

using namespace std::chrono_literals;

class BlockDragTest : public TimelineTest
{
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        setLines({makeLine(29s, 31s, "a"), makeLine(500ms, 2s, "z")});
        widget->setPlayhead(30s);
    }

    // Presses on `at`, holds for the long press, then moves by each offset in turn.
    void longPressDrag(QPointF at, const QList<double> &offsets)
    {
        mouse(QEvent::MouseButtonPress, at);
        // Holding the press for kLongPress on the manual clock makes it a long press before any
        // move.
        timers.advance(TimelineWidget::kLongPress);
        for (double dx : offsets)
            mouse(QEvent::MouseMove, at + QPointF(dx, 0));
        // The release happens where the last move ended, or at the press point when there were no
        // moves.
        mouse(QEvent::MouseButtonRelease, at + QPointF(offsets.isEmpty() ? 0 : offsets.last(), 0));
    }
};

TEST_F(BlockDragTest, LongPressDragMovesInWholeStepsOfTheZoom)
{
    // 7 px is short of one 8 px step, so nothing moves, yet the long press still begins and ends a
    // gesture.
    longPressDrag(centreOf("a"), {7});
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(calls, (QStringList{"longPress:a", "begin", "end"}));

    longPressDrag(centreOf("a"), {8});
    EXPECT_EQ(moves, (QList<Microseconds>{100ms}));

    moves.clear();
    // Moves of 5, 10, 15 and 20 px cross the 8 and 16 px steps, giving two 100 ms moves. Together
    // with the earlier 8 px drag, a's start goes 29 s + 100 ms + 200 ms = 29.3 s.
    longPressDrag(centreOf("a"), {5, 10, 15, 20});
    EXPECT_EQ(moves, (QList<Microseconds>{100ms, 100ms}));
    EXPECT_EQ(lineOf("a").start(), 29300ms);
    EXPECT_EQ(widget->runningBlockGestures(), 0);
}

TEST_F(BlockDragTest, UnselectedBlockScrubsButASelectedOneMovesDirectly)
{
    // An unselected block does not move. Dragging it 16 px right scrubs instead, taking the
    // playhead back 200 ms to 29.8 s.
    drag(centreOf("a"), centreOf("a") + QPointF(16, 0));
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(widget->playhead(), 29800ms);

    select({"a"});
    widget->setPlayhead(30s);
    calls.clear();
    // Once a is selected, the same 16 px drag moves it by two 100 ms steps, leaves the playhead
    // alone, and has no long press in its calls.
    drag(centreOf("a"), centreOf("a") + QPointF(16, 0));
    EXPECT_EQ(moves, (QList<Microseconds>{100ms, 100ms}));
    EXPECT_EQ(widget->playhead(), 30s);
    EXPECT_EQ(calls, (QStringList{"begin", "end"}));
}

TEST_F(BlockDragTest, StartGripKeepsTheMinimumLengthAndStopsAtZero)
{
    select({"a", "z"});
    // The grip point is 2 px inside a's left edge and 20 px down into the block.
    const QPointF grip = widget->blockRect("a").topLeft() + QPointF(2, 20);
    mouse(QEvent::MouseButtonPress, grip);
    mouse(QEvent::MouseMove, grip + QPointF(200, 0));
    // 200 px is 2.5 s, which would put the start at 31.5 s, past the 31 s end. The start stops at
    // 30.8 s, keeping a 200 ms minimum length.
    EXPECT_EQ(lineOf("a").start(), 30800ms);
    EXPECT_EQ(lineOf("a").end(), 31s);
    // 80 px from the press is 1 s, so the start is worked out from the press, not from the clamped
    // 30.8 s, and lands on 30 s.
    mouse(QEvent::MouseMove, grip + QPointF(80, 0)); // 1.5 s back from the unclamped edge
    EXPECT_EQ(lineOf("a").start(), 30s);
    mouse(QEvent::MouseButtonRelease, grip + QPointF(80, 0));

    widget->setPlayhead(1s);
    const QPointF zGrip = widget->blockRect("z").topLeft() + QPointF(1, 20);
    // Dragging z's start 2.5 s left from 0.5 s stops at 0.
    drag(zGrip, zGrip - QPointF(200, 0));
    EXPECT_EQ(lineOf("z").start(), 0ms);
    // calls is not cleared between the two resizes, so each must add one begin and one end.
    EXPECT_EQ(calls.count("begin"), 2);
    EXPECT_EQ(calls.count("end"), 2);
}

TEST_F(BlockDragTest, LongPressOnAGripMovesTheBlockOfATinySelection)
{
    setLines({makeLine(30s, 30025ms, "tiny")}); // 2 px: nearly all of it is grips
    select({"tiny"});
    // 16 px is two steps, 200 ms. The end moving from 30.025 s to 30.225 s shows the whole block
    // moved instead of one edge.
    longPressDrag(widget->blockRect("tiny").center() + QPointF(10, 0), {16});
    EXPECT_EQ(moves, (QList<Microseconds>{200ms}));
    EXPECT_EQ(lineOf("tiny").end(), 30225ms); // moved, not resized
}

TEST_F(BlockDragTest, LanesStayFrozenWhileABlockIsDragged)
{
    setLines({makeLine(29s, 31s, "a"), makeLine(30s, 32s, "b"), makeLine(31s, 33s, "c")});
    select({"a"});
    const double laneTop = widget->blockRect("a").top();
    const QPointF at = centreOf("a");
    mouse(QEvent::MouseButtonPress, at);
    // 160 px is 2 s, which puts a at 31 s.
    mouse(QEvent::MouseMove, at + QPointF(160, 0)); // 2 s later: re-laid it would go lower
    EXPECT_EQ(lineOf("a").start(), 31s);
    // During the drag a keeps the lane it had at the press.
    EXPECT_EQ(widget->blockRect("a").top(), laneTop);
    mouse(QEvent::MouseButtonRelease, at + QPointF(160, 0));
    // After release the lanes are laid out again, and a, now overlapping b and c differently,
    // drops lower.
    EXPECT_GT(widget->blockRect("a").top(), laneTop);
}

TEST_F(BlockDragTest, SecondFingerEndsTheMoveAndPinchZooms)
{
    // The touch device is static, so it is created once and reused by later runs of this test in
    // the same process.
    static QPointingDevice *touch = QTest::createTouchDevice();
    select({"a"});
    const QPoint at = centreOf("a").toPoint();
    QTest::touchEvent(widget.get(), touch).press(0, at);
    QTest::touchEvent(widget.get(), touch).move(0, at + QPoint(20, 0));
    EXPECT_EQ(moves, (QList<Microseconds>{200ms}));
    // A second finger ends the move at once, with one begin and one end and nothing left running.
    QTest::touchEvent(widget.get(), touch).stationary(0).press(1, at + QPoint(100, 0));
    EXPECT_EQ(calls, (QStringList{"begin", "end"}));
    EXPECT_EQ(widget->runningBlockGestures(), 0);
    // The fingers were 80 px apart, with finger 0 at +20 and finger 1 at +100. Moving finger 0 to
    // -60 makes them 160 px apart, so a zoom of 80 becomes 80 × 160 / 80 = 160.
    QTest::touchEvent(widget.get(), touch).move(0, at - QPoint(60, 0)).stationary(1);
    EXPECT_EQ(moves.size(), 1);
    ASSERT_FALSE(zooms.isEmpty());
    EXPECT_NEAR(zooms.last(), 80 * 160.0 / 80.0, 1e-9); // fingers 80 px apart, then 160
    QTest::touchEvent(widget.get(), touch).release(0, at).release(1, at);
}

TEST_F(BlockDragTest, APressDuringALiveDragEndsItBeforeHitTesting)
{
    select({"a"});
    const QPointF at = centreOf("a");
    mouse(QEvent::MouseButtonPress, at);
    mouse(QEvent::MouseMove, at + QPointF(16, 0));
    ASSERT_EQ(calls, (QStringList{"begin"}));
    // The release went to another window: the next press finds the drag live.
    // Ending it re-lays every block, and the press must not read the old ones.
    const QPointF again = centreOf("a");
    // The new press must first end the live drag and lay the blocks out again, and only then
    // hit-test, so it finds a at its new place.
    mouse(QEvent::MouseButtonPress, again);
    EXPECT_EQ(calls, (QStringList{"begin", "end"}));
    EXPECT_EQ(widget->runningBlockGestures(), 0);
    mouse(QEvent::MouseMove, again + QPointF(8, 0));
    mouse(QEvent::MouseButtonRelease, again + QPointF(8, 0));
    // The first drag moved a 200 ms to 29.2 s and the new 8 px drag adds 100 ms, giving 29.3 s.
    EXPECT_EQ(lineOf("a").start(), 29300ms);
    EXPECT_EQ(calls, (QStringList{"begin", "end", "begin", "end"}));
}

TEST_F(BlockDragTest, ALineThatGoesAwayMidGestureStillEndsIt)
{
    mouse(QEvent::MouseButtonPress, centreOf("a"));
    timers.advance(TimelineWidget::kLongPress);
    // Removing a while its long press is live must end the gesture right away.
    setLines({makeLine(500ms, 2s, "z")});
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, (QStringList{"longPress:a", "begin", "end"}));
    EXPECT_EQ(widget->runningBlockGestures(), 0);
    mouse(QEvent::MouseMove, centreOf("z"));
    mouse(QEvent::MouseButtonRelease, centreOf("z"));
    // The later move and release over z belong to no gesture, so no move is recorded.
    EXPECT_TRUE(moves.isEmpty());
}

} // namespace
} // namespace kolvane::testing
