/*
 * Checks the lane metrics of the timeline track and which blocks placeBlocks builds for a bucket.
 * The figures fit lanes of (height − 4) / lanes − 4 px with 4 px gaps, clamped between 32 and 52
 * px, with never fewer than two lanes. placeBlocks keeps only the lines inside a bucket's
 * three-viewport strip, marks selected ids and pads small hit areas.
 */
#include "core/timeline/timeline_strip.h"

#include "core/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;
using testing::makeLine;

TEST(LaneMetricsTest, AtLeastTwoLanesClampedHeightsAndScrolling)
{
    // Two lanes in 100 px: (100 − 4) / 2 − 4 = 44, so the second lane starts at 4 + 44 + 4 = 52.
    const LaneMetrics two = LaneMetrics::forTrack(0, 100);
    EXPECT_EQ(two.lanes, 2);
    EXPECT_DOUBLE_EQ(two.laneHeight, 44);
    EXPECT_DOUBLE_EQ(two.laneTop(1), 52);
    EXPECT_DOUBLE_EQ(two.maxScroll(100), 0);

    const LaneMetrics tall = LaneMetrics::forTrack(2, 400);
    EXPECT_DOUBLE_EQ(tall.laneHeight, 52);

    const LaneMetrics many = LaneMetrics::forTrack(6, 100);
    EXPECT_DOUBLE_EQ(many.laneHeight, 32);
    EXPECT_DOUBLE_EQ(many.contentHeight, 6 * 36 + 4);
    // The content is 220 px tall, so a 100 px view can scroll 120 px.
    EXPECT_DOUBLE_EQ(many.maxScroll(100), 120);
}

TEST(PlaceBlocksTest, KeepsTheThreeViewportStripAndPadsHitAreas)
{
    // W = 800 at 80 px/s: a viewport is 10 s; bucket 1 builds 0..30 s.
    const AssEventList lines{makeLine(0ms, 100ms, "tiny"),
                             makeLine(5000ms, 7000ms, "sel"),
                             makeLine(29000ms, 31000ms, "edge"),
                             makeLine(31000ms, 32000ms, "far")};
    const LaneLayout lanes = assignLanes(lines);
    EXPECT_EQ(bucketOf(15s, 80, 800), 1);
    // "far" starts at 31 s, after the strip ends at 30 s, so it is left out; "edge" overlaps that
    // end and stays.
    const QList<BlockPlacement> blocks = placeBlocks(lines, lanes, {"sel"}, 80, 800, 1);
    ASSERT_EQ(blocks.size(), 3);

    EXPECT_EQ(blocks[0].line.id(), "tiny"); // 8 px wide: padded to 32
    EXPECT_DOUBLE_EQ(blocks[0].hitWidth, 32);
    EXPECT_DOUBLE_EQ(blocks[0].visibleWidth(), 8);
    EXPECT_DOUBLE_EQ(blocks[0].visibleLeft(), 0);

    EXPECT_TRUE(blocks[1].selected); // 160 px: handle 16, padding 16
    EXPECT_DOUBLE_EQ(blocks[1].handle, 16);
    EXPECT_DOUBLE_EQ(blocks[1].padding, 16);
    // "sel" starts at 5 s, which is x 400, and the block begins its 16 px padding earlier.
    EXPECT_DOUBLE_EQ(blocks[1].x, 400 - 16);

    EXPECT_EQ(blocks[2].line.id(), "edge");
    // No line reaches bucket 5's strip.
    EXPECT_TRUE(placeBlocks(lines, lanes, {}, 80, 800, 5).isEmpty());
}

} // namespace
} // namespace kolvane
