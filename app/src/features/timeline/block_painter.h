#pragma once

#include "core/timeline/timeline_strip.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>

#include <functional>

class QPainter;

namespace kolvane {

// Draws blocks into the strip layer: rounded, seed-filled and glowing when
// selected, grey otherwise, with the label and times when there is room.
// Blocks too thin to show anything are drawn as bare pixels, once per pixel
// column and lane, so a zoomed-out project of thousands of lines stays cheap.
class BlockPainter
{
public:
    static constexpr double kRadius = 8.0;
    static constexpr double kMinTextWidth = 28.0;
    static constexpr double kMinTimesHeight = 40.0;

    BlockPainter(QPainter &p, const QFont &base, LaneMetrics lanes, double scroll, double height);

    void paint(const BlockPlacement &block);
    // Which lines carry a problem mark; none without it.
    void setProblemTest(std::function<bool(const QString &id)> hasProblem)
    {
        m_hasProblem = std::move(hasProblem);
    }

private:
    [[nodiscard]] QRectF visibleRect(const BlockPlacement &block) const;
    void paintThin(const BlockPlacement &block, const QRectF &r);
    void paintBody(const BlockPlacement &block, const QRectF &r);
    void paintTexts(const BlockPlacement &block, const QRectF &r);
    void paintGrips(const QRectF &r);

    QPainter &m_p;
    LaneMetrics m_lanes;
    double m_scroll;
    double m_height;
    QFont m_label;
    QFont m_labelBold;
    QFont m_times;
    QFontMetricsF m_labelMetrics;
    QFontMetricsF m_labelBoldMetrics;
    QFontMetricsF m_timesMetrics;
    QColor m_thinColor;
    QList<int> m_lastThinColumn; // by lane: the pixel column last drawn thin
    std::function<bool(const QString &id)> m_hasProblem;
};

} // namespace kolvane
