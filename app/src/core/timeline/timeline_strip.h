#pragma once

#include "core/ass/ass_model.h"
#include "core/timeline/timeline_layout.h"

#include <QList>
#include <QSet>
#include <QString>

#include <chrono>

namespace kolvane {

// Heights of the lanes in a track of height H: at least two lanes' worth of
// space, each lane 32 to 52 pixels, 4 pixels apart.
struct LaneMetrics
{
    static constexpr double kGap = 4.0;
    int lanes = 2;
    double laneHeight = 32.0;
    double contentHeight = 0.0;

    [[nodiscard]] static LaneMetrics forTrack(int laneCount, double trackHeight);
    [[nodiscard]] double laneTop(int lane) const { return lane * (laneHeight + kGap) + kGap; }
    // How far the lanes can scroll; 0 when they fit.
    [[nodiscard]] double maxScroll(double trackHeight) const;
};

// One block as placed in the built strip, in strip pixels (x = 0 is the strip's
// left edge, one viewport width before the playhead's bucket).
struct BlockPlacement
{
    AssEvent line;
    int lane = 0;
    double x = 0.0;        // left of the hit area
    double hitWidth = 0.0; // visible width + 2 x padding
    double padding = 0.0;  // p: hit area beyond each visible edge
    double handle = 0.0;   // e: resize zone inside each visible edge
    bool selected = false;

    [[nodiscard]] double visibleLeft() const { return x + padding; }
    [[nodiscard]] double visibleWidth() const { return std::max(hitWidth - 2 * padding, 0.0); }
};

// The slice of the timeline that holds the playhead, counted in viewport widths.
[[nodiscard]] qint64 bucketOf(std::chrono::microseconds playhead, double pps, double width);
// Timeline pixel of the strip's left edge.
[[nodiscard]] double stripOrigin(qint64 bucket, double width);

// The blocks of the lines near the view: three viewport widths around the
// playhead's bucket, plus 32 pixels, in document order. Every block offers at
// least 32 pixels to hit; a selected one reaches 32 - e beyond each edge for
// its resize grips.
[[nodiscard]] QList<BlockPlacement> placeBlocks(const AssEventList &events,
                                                const LaneLayout &lanes,
                                                const QSet<QString> &selected,
                                                double pps,
                                                double width,
                                                qint64 bucket);

// Gives a placed block the hit area of its new selection state; its visible
// place does not move.
void setBlockSelected(BlockPlacement &block, bool selected);

// The block showing `line`, or -1 when the line has none (out of the strip).
[[nodiscard]] qsizetype blockIndexOf(const QList<BlockPlacement> &blocks, const AssEvent &line);

} // namespace kolvane
