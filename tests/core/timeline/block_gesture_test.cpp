/*
 * Drives BlockGesture at 80 px/s on a 1000–2000 ms line, recording each reported move and counting
 * gesture starts and ends. The retime callback writes the new start and end back into the
 * gesture's line, so each resize builds on the last one. At this scale a 100 ms step is 8 px.
 * Long-press drags move only in whole steps and carry the leftover pixels. Grips clamp at a 200 ms
 * minimum length and at zero. A second finger ends a gesture and refuses a new one.
 */
#include "core/timeline/block_gesture.h"

#include "core/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;
using testing::makeLine;

// A block at 80 px/s whose retimes are applied to its line, as the surface does.
class BlockGestureTest : public ::testing::Test
{
protected:
    BlockGestureTest()
        : gesture({.onMove = [this](std::chrono::microseconds d) { moves.append(d); },
                   .onRetime =
                       [this](AssTime s, AssTime e) {
                           gesture.setLine(gesture.line().copyWith({.start = s, .end = e}));
                       },
                   .onGestureStart = [this] { ++starts; },
                   .onGestureEnd = [this] { ++ends; },
                   .multiTouch =
                       [this] {
                           return twoFingers;
                       }})
    {
        gesture.setLine(makeLine(1000ms, 2000ms, "a"));
        gesture.setPps(80);
    }

    BlockGesture gesture;
    QList<std::chrono::microseconds> moves;
    int starts = 0;
    int ends = 0;
    bool twoFingers = false;
};

TEST_F(BlockGestureTest, LongPressDragMovesInWholeStepsAndKeepsTheRemainder)
{
    gesture.longPressStart();
    EXPECT_EQ(starts, 1);
    // Offsets are measured from the press point: 7 px is under one step, so nothing moves yet; 8
    // px then makes one 100 ms move.
    gesture.longPressMove(7);
    EXPECT_TRUE(moves.isEmpty());
    gesture.longPressMove(8);
    EXPECT_EQ(moves, (QList<std::chrono::microseconds>{100ms}));
    gesture.end();

    moves.clear();
    gesture.longPressStart();
    for (int i = 1; i <= 4; ++i)
        gesture.longPressMove(5.0 * i);
    EXPECT_EQ(moves, (QList<std::chrono::microseconds>{100ms, 100ms}));
    EXPECT_DOUBLE_EQ(gesture.remainder(), 4.0);
    gesture.longPressMove(-20); // back past the origin: 4 - 40 px is four steps back, -4 left
    EXPECT_EQ(moves.last(), std::chrono::microseconds(-400ms));
    EXPECT_DOUBLE_EQ(gesture.remainder(), -4.0);
    gesture.end();
    EXPECT_EQ(ends, 2);
}

TEST_F(BlockGestureTest, StartGripClampsAtMinimumLengthAndAtZeroAndRemembersTheUnclampedEdge)
{
    gesture.begin();
    gesture.resizeStartBy(70); // 875 ms: past end - 200 ms
    EXPECT_EQ(gesture.line().start(), 1800ms);
    gesture.resizeStartBy(-16); // unclamped 1675 ms: moves back at once
    EXPECT_EQ(gesture.line().start(), 1675ms);
    gesture.resizeStartBy(-400);
    EXPECT_EQ(gesture.line().start(), 0ms);
    gesture.end();

    gesture.begin();
    // -200 px is -2500 ms, which would put the end at -500 ms; it stops at the 0 ms start plus the
    // 200 ms minimum.
    gesture.resizeEndBy(-200);
    EXPECT_EQ(gesture.line().end(), 200ms);
    gesture.end();
}

TEST_F(BlockGestureTest, SecondFingerEndsTheGestureAndBlocksANewOne)
{
    gesture.begin();
    // 4 px is 50 ms, under one step, so nothing moves before the second finger arrives.
    gesture.moveBy(4);
    twoFingers = true;
    gesture.moveBy(20);
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_FALSE(gesture.live());
    EXPECT_EQ(ends, 1);
    // With two fingers still down, begin starts nothing, so the following end reports nothing
    // either.
    gesture.begin();
    EXPECT_EQ(starts, 1);
    gesture.end();
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace kolvane
