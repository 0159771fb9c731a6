/*
 * Paints timeline blocks for one paint pass: a BlockPainter is built with the painter, base font,
 * lane metrics, vertical scroll and visible height, then paint is called once per block. paint
 * culls blocks outside the visible height, dims comments, and sends narrow unselected blocks to
 * paintThin and all others to paintBody, which draws the rounded body, comment hatching, texts,
 * problem mark and grips. The fonts and their metrics are made once in the constructor, so each
 * block only measures and draws. paintThin keeps per-lane state across calls and skips a thin
 * block only when the previous thin block of that lane fell in the same pixel column, so it saves
 * work only when a lane's blocks arrive one after another along x.
 */
#include "features/timeline/block_painter.h"

#include "features/timeline/problem_mark.h"

#include "common/theme/app_theme.h"
#include "features/timeline/timeline_paint.h"
#include "features/timeline/timeline_time_texts.h"

#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <cmath>

namespace kolvane {
namespace {

constexpr QRgb kBlockFill = 0xFF2D2D30;
// Width in pixels below which an unselected block gets the bare-pixel path instead of a body.
constexpr double kThin = 3.0;

// Works on a copy, so the caller's base font is left as it was.
[[nodiscard]] QFont sized(const QFont &base, double points, QFont::Weight weight)
{
    QFont f = base;
    f.setPointSizeF(points);
    f.setWeight(weight);
    return f;
}

} // namespace

// The metrics are built from the fonts, which works because the header declares the fonts before
// the metrics. Each lane starts at INT_MIN so no real pixel column matches the first thin block of
// a lane.
BlockPainter::BlockPainter(
    QPainter &p, const QFont &base, LaneMetrics lanes, double scroll, double height)
    : m_p(p)
    , m_lanes(lanes)
    , m_scroll(scroll)
    , m_height(height)
    , m_label(sized(base, 10, QFont::Normal))
    , m_labelBold(sized(base, 10, QFont::DemiBold))
    , m_times(sized(base, 8, QFont::Normal))
    , m_labelMetrics(m_label)
    , m_labelBoldMetrics(m_labelBold)
    , m_timesMetrics(m_times)
    , m_thinColor(QColor::fromRgba(kBlockFill).lighter(160))
    , m_lastThinColumn(lanes.lanes, INT_MIN)
{}

QRectF BlockPainter::visibleRect(const BlockPlacement &block) const
{
    // Lane tops are in content coordinates; subtracting the scroll gives the y in the visible
    // strip.
    return {block.visibleLeft(),
            m_lanes.laneTop(block.lane) - m_scroll,
            block.visibleWidth(),
            m_lanes.laneHeight};
}

void BlockPainter::paint(const BlockPlacement &block)
{
    const QRectF r = visibleRect(block);
    // Culls blocks fully above or below the view: with height 200, a block whose top is 210 is
    // skipped.
    if (r.bottom() < 0 || r.top() > m_height)
        return;
    // Comments are dimmed; the thousands of thin blocks of a zoomed-out
    // project skip the painter's state saving.
    const bool dim = block.line.isComment();
    // Opacity is set and put back to 1.0 directly rather than through save and restore, which the
    // thin path avoids.
    if (dim)
        m_p.setOpacity(0.5);
    // A selected block always gets a full body, however narrow, so its glow and grips show.
    if (r.width() < kThin && !block.selected) {
        paintThin(block, r);
    } else {
        m_p.save();
        paintBody(block, r);
        m_p.restore();
    }
    if (dim)
        m_p.setOpacity(1.0);
}

void BlockPainter::paintThin(const BlockPlacement &block, const QRectF &r)
{
    // For left 12.7 and width 0.4 the column is 12 and the fill is 1 pixel wide, since a rounded
    // width of 0 is raised to 1.
    const int column = int(std::floor(r.left()));
    // Grows the list when a lane lies beyond the lane count given at construction.
    if (block.lane >= m_lastThinColumn.size())
        m_lastThinColumn.resize(block.lane + 1, INT_MIN);
    if (m_lastThinColumn[block.lane] == column)
        return;
    m_lastThinColumn[block.lane] = column;
    m_p.fillRect(QRectF(column, r.top(), std::max(1.0, std::round(r.width())), r.height()),
                 m_thinColor);
}

void BlockPainter::paintBody(const BlockPlacement &block, const QRectF &r)
{
    // The radius never exceeds half of either side: width 10 and height 30 give min(8, 5, 15) = 5.
    const double radius = std::min({kRadius, r.width() / 2, r.height() / 2});
    m_p.setRenderHint(QPainter::Antialiasing);
    const QColor seed = AppTheme::dark().seed;
    if (block.selected) {
        // A soft glow: rings fading out over 8 pixels.
        QColor glow = seed;
        // Outermost ring first, so the denser inner rings cover it: ring 4 grows by 8 with alpha
        // 0.035, and ring 1 grows by 2 with alpha 0.14.
        for (int ring = 4; ring >= 1; --ring) {
            glow.setAlphaF(float(0.4 * 0.35 * (5 - ring) / 4.0));
            m_p.setPen(Qt::NoPen);
            m_p.setBrush(glow);
            const double grow = ring * 2.0;
            m_p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
        }
        m_p.setBrush(seed);
        m_p.setPen(QPen(Qt::white, 1.5));
    } else {
        m_p.setBrush(QColor::fromRgba(kBlockFill));
        m_p.setPen(QPen(whiteAt(0.12), 1));
    }
    // The half-pixel inset keeps the stroke within r.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    m_p.drawRoundedRect(body, radius, radius);
    if (block.line.isComment()) {
        // Comments are hatched so they read as "not shown" at any size.
        m_p.setPen(Qt::NoPen);
        // The hatching is a second fill over the same rounded shape, drawn with no pen.
        m_p.setBrush(QBrush(whiteAt(0.18), Qt::BDiagPattern));
        m_p.drawRoundedRect(body, radius, radius);
    }
    paintTexts(block, r);
    // The mark is drawn only when a problem test was set.
    if (m_hasProblem && m_hasProblem(block.line.id()))
        paintProblemMark(m_p, r);
    if (block.selected)
        paintGrips(r);
}

void BlockPainter::paintTexts(const BlockPlacement &block, const QRectF &r)
{
    if (r.width() < kMinTextWidth)
        return;
    // The wider padding on a selected block keeps the text clear of the grips, which reach 7
    // pixels in from each edge.
    const double pad = block.selected ? 12 : 6;
    const QRectF inner = r.adjusted(pad, 0, -pad, 0);
    if (inner.width() <= 0)
        return;
    const QFontMetricsF &labelMetrics = block.selected ? m_labelBoldMetrics : m_labelMetrics;
    const QString firstLine = block.line.plainText().section(QLatin1Char('\n'), 0, 0);
    const QString label = labelMetrics.elidedText(firstLine, Qt::ElideRight, inner.width());
    const bool times = r.height() >= kMinTimesHeight;
    const double labelHeight = labelMetrics.height();
    const double total = labelHeight + (times ? m_timesMetrics.height() : 0);
    // Centres the label, and the times when shown, vertically: height 30 with a label 14 high and
    // no times gives y = top + 8.
    double y = r.top() + (r.height() - total) / 2;
    m_p.setFont(block.selected ? m_labelBold : m_label);
    m_p.setPen(Qt::white);
    m_p.drawText(QRectF(inner.left(), y, inner.width(), labelHeight),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 label);
    // The start text is right-aligned on the label's own row. It is given the elided label's width
    // so it can avoid the label.
    if (!times) {
        // A low lane has no room for the times under the label: a wide
        // block shows its start beside it.
        const QString start = startTextThatFits(
            m_timesMetrics, block.line, labelMetrics.horizontalAdvance(label), inner.width());
        m_p.setFont(m_times);
        m_p.setPen(whiteAt(0.54));
        m_p.drawText(QRectF(inner.left(), y, inner.width(), labelHeight),
                     Qt::AlignRight | Qt::AlignVCenter,
                     start);
        return;
    }
    y += labelHeight;
    // The start and end times are joined with a dash and elided to the inner width.
    const QString span
        = fmtShort(block.line.start()) + QStringLiteral(" - ") + fmtShort(block.line.end());
    m_p.setFont(m_times);
    m_p.setPen(whiteAt(0.54));
    m_p.drawText(QRectF(inner.left(), y, inner.width(), m_timesMetrics.height()),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 m_timesMetrics.elidedText(span, Qt::ElideRight, inner.width()));
}

void BlockPainter::paintGrips(const QRectF &r)
{
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(whiteAt(0.7));
    // Each grip is 4 by 18, centred vertically and sitting 3 pixels inside its edge.
    const double top = r.center().y() - 9;
    m_p.drawRoundedRect(QRectF(r.left() + 3, top, 4, 18), 2, 2);
    m_p.drawRoundedRect(QRectF(r.right() - 7, top, 4, 18), 2, 2);
}

} // namespace kolvane
