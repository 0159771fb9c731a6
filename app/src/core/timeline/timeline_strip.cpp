/*
 * Turns lines into pixel blocks for a strip three viewport widths wide, and sizes the lanes. The
 * strip's left edge sits one width before the playhead's bucket, so placeBlocks subtracts
 * stripOrigin from each line's timeline pixel. setBlockSelected derives the hit area from the
 * visible edges, so it can be rerun on placed blocks. blockIndexOf tries a binary search by start
 * before a linear scan.
 */
#include "core/timeline/timeline_strip.h"

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

constexpr double kMinHit = 32.0;
constexpr double kMaxHandle = 16.0;

[[nodiscard]] double seconds(std::chrono::microseconds t)
{
    return double(t.count()) / 1e6;
}

} // namespace

LaneMetrics LaneMetrics::forTrack(int laneCount, double trackHeight)
{
    LaneMetrics m;
    m.lanes = std::max(laneCount, 2);
    // 3 lanes in a 200 px track: (200 - 16) / 3 = 61.3, clamped to 52, so contentHeight = 3 * 56 +
    // 4 = 172.
    m.laneHeight = std::clamp((trackHeight - (m.lanes + 1) * kGap) / m.lanes, 32.0, 52.0);
    m.contentHeight = m.lanes * (m.laneHeight + kGap) + kGap;
    return m;
}

double LaneMetrics::maxScroll(double trackHeight) const
{
    // An overflow of half a pixel or less counts as fitting, so no sub-pixel scroll range appears.
    return contentHeight - trackHeight > 0.5 ? contentHeight - trackHeight : 0.0;
}

qint64 bucketOf(std::chrono::microseconds playhead, double pps, double width)
{
    // Widths under 1 count as 1; a playhead at 25 s at 100 px/s in 800 px is pixel 2500, bucket 3,
    // strip origin 1600.
    return qint64(std::floor(seconds(playhead) * pps / std::max(width, 1.0)));
}

double stripOrigin(qint64 bucket, double width)
{
    return double(bucket - 1) * width;
}

QList<BlockPlacement> placeBlocks(const AssEventList &events,
                                  const LaneLayout &lanes,
                                  const QSet<QString> &selected,
                                  double pps,
                                  double width,
                                  qint64 bucket)
{
    const double c = stripOrigin(bucket, width);
    QList<BlockPlacement> blocks;
    for (const AssEvent &line : events) {
        const double left = seconds(line.start()) * pps - c;
        const double right = seconds(line.end()) * pps - c;
        // Skips lines lying more than 32 px outside the strip's span of 0 to 3 widths.
        if (right + kMinHit < 0 || left - kMinHit > 3 * width)
            continue;
        BlockPlacement b;
        b.line = line;
        b.lane = lanes.laneOf.value(line.id(), 0);
        // Blocks are at least 2 px wide, and the handle is a third of that up to 16 px: 30 px
        // gives 10, 90 px gives 16.
        const double w = std::max(right - left, 2.0);
        b.handle = std::min(w / 3, kMaxHandle);
        // With padding still 0, x and hitWidth hold the bare visible span, which setBlockSelected
        // reads back as its visible edges.
        b.x = left;
        b.hitWidth = w;
        setBlockSelected(b, selected.contains(line.id()));
        blocks.append(b);
    }
    return blocks;
}

void setBlockSelected(BlockPlacement &block, bool selected)
{
    const double left = block.visibleLeft();
    const double w = block.visibleWidth();
    block.selected = selected;
    // A selected block pads by 32 minus the handle (handle 10 gives 22); an unselected one pads to
    // 32 px in all, so 20 px wide gets 6 a side and 40 px gets none.
    block.padding = selected ? kMinHit - block.handle : std::max((kMinHit - w) / 2, 0.0);
    block.x = left - block.padding;
    block.hitWidth = w + 2 * block.padding;
}

qsizetype blockIndexOf(const QList<BlockPlacement> &blocks, const AssEvent &line)
{
    // Finds the first block with this start and checks ids among equal starts; this only finds the
    // line when the blocks around it are in start order.
    auto it = std::lower_bound(
        blocks.cbegin(), blocks.cend(), line.start(), [](const BlockPlacement &b, AssTime start) {
            return b.line.start() < start;
        });
    for (; it != blocks.cend() && it->line.start() == line.start(); ++it) {
        if (it->line.id() == line.id())
            return it - blocks.cbegin();
    }
    // Lines out of start order (a reorder) are looked for one by one.
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (blocks[i].line.id() == line.id())
            return i;
    }
    return -1;
}

} // namespace kolvane
