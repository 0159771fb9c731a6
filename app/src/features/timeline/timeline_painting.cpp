/*
 * Draws `TimelineWidget` as a stack of layers. `addOwnLayers` registers each picture with the
 * inputs it depends on, and `paintEvent` first re-renders only the stale layers into their
 * pixmaps, then paints every layer in order over the panel fill. The ruler and block layers are
 * cached strips three widget widths wide, shifted on screen by `stripShift()`, so scrolling within
 * a strip only moves the pixmap. The overview marks and the rounded frame keep their own caches,
 * checked against the inputs they were last drawn from, while the grid, playhead and drag label
 * are drawn fresh each frame.
 */
#include "features/timeline/timeline_widget.h"

#include "common/theme/app_theme.h"
#include "features/timeline/block_painter.h"
#include "features/timeline/timeline_paint.h"
#include "features/timeline/timeline_time_texts.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace kolvane {
namespace {

constexpr QRgb kPanelFill = 0xFF1E1E22;
constexpr double kPanelRadius = 12.0;
// Height of the overview's rounded bar, which sits centred in `kOverviewHeight`.
constexpr double kBarHeight = 12.0;

} // namespace

void TimelineWidget::addOwnLayers()
{
    using Place = TimelineLayerList::Place;
    // Wraps a render and a paint function in a `FunctionLayer` and registers it under `place`.
    const auto add = [this](int place,
                            TimelineInputs dependsOn,
                            std::function<void()> render,
                            std::function<void(QPainter &)> paint) {
        addLayer(place,
                 dependsOn,
                 std::make_unique<FunctionLayer>(std::move(render), std::move(paint)));
    };
    // Layers with no inputs and no render function are painted from scratch on every frame.
    add(Place::overview, {}, {}, [this](QPainter &p) { paintOverview(p); });
    // The ruler is re-rendered only when the strip or the size changes, never for a playhead move
    // within the strip.
    add(Place::ruler,
        TimelineInput::strip | TimelineInput::size,
        [this] { renderRulerLayer(); },
        [this](QPainter &p) { paintRuler(p); });
    add(Place::grid, {}, {}, [this](QPainter &p) { paintGrid(p); });
    add(Place::blocks,
        TimelineInput::blocks | TimelineInput::strip | TimelineInput::laneScroll
            | TimelineInput::size,
        [this] { renderBlockLayer(); },
        [this](QPainter &p) { paintTrack(p); });
    m_blockLayerId = m_layerList.paintOrder().last();
    add(Place::playhead, {}, {}, [this](QPainter &p) {
        paintPlayheadLine(p);
        paintCenterLabel(p);
        paintDragTimes(p);
    });
    add(Place::frame, {}, {}, [this](QPainter &p) { paintFrame(p); });
}

void TimelineWidget::paintEvent(QPaintEvent *)
{
    // A change of device pixel ratio counts as a size change, so the cached pixmaps are rebuilt at
    // the new resolution.
    if (m_layersDpr != devicePixelRatioF()) {
        m_layersDpr = devicePixelRatioF();
        invalidate(TimelineInput::size);
    }
    const TimelineView shown = view();
    // Rendering runs before the widget's own `QPainter` opens, since layers draw into their
    // pixmaps here; `markDrawn` keeps each layer from rendering again until an input changes.
    for (const int id : m_layerList.paintOrder()) {
        if (m_layerList.isStale(id)) {
            m_layers[size_t(id)]->render(shown);
            m_layerList.markDrawn(id);
        }
    }
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(kPanelFill));
    for (const int id : m_layerList.paintOrder())
        m_layers[size_t(id)]->paint(p, shown);
}

void TimelineWidget::paintPlayheadLine(QPainter &p)
{
    // The playhead always sits at the horizontal centre, 2 pixels wide, from below the overview to
    // the bottom.
    p.fillRect(QRectF(m_width / 2 - 1, kOverviewHeight, 2, height() - kOverviewHeight),
               AppTheme::dark().seed);
}

void TimelineWidget::paintFrame(QPainter &p)
{
    // Clipping every frame to the rounded panel costs more than the rest of
    // the frame, so the corners and the border are laid over from a cache.
    if (m_frame.deviceIndependentSize() != QSizeF(size())
        || m_frameBase != palette().window().color())
        renderFrame();
    p.drawPixmap(0, 0, m_frame);
}

// The frame fills everything outside the rounded panel with the window colour, covering the
// corners, then strokes a 10 % white border. The half-pixel inset centres the 1-pixel pen on whole
// pixels.
void TimelineWidget::renderFrame()
{
    const qreal dpr = devicePixelRatioF();
    m_frame = QPixmap(size() * dpr);
    m_frame.setDevicePixelRatio(dpr);
    m_frame.fill(Qt::transparent);
    m_frameBase = palette().window().color();
    QPainter p(&m_frame);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius, kPanelRadius);
    p.fillPath(outside.subtracted(panel), m_frameBase);
    p.setPen(QPen(whiteAt(0.10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);
}

void TimelineWidget::renderOverviewMarks(QSizeF bar)
{
    const qreal dpr = devicePixelRatioF();
    const int devWidth = std::max(1, int(std::ceil(bar.width() * dpr)));
    m_overviewMarks = QPixmap(devWidth, std::max(1, int(std::ceil(bar.height() * dpr))));
    m_overviewMarks.setDevicePixelRatio(dpr);
    m_overviewMarks.fill(Qt::transparent);
    // Thousands of lines fall on the same few pixels: mark device pixels once,
    // then draw each covered run as one rectangle.
    std::vector<char> covered(size_t(devWidth), 0);
    // Times map to device pixels; the length is floored at 1 µs so an empty project does not
    // divide by zero.
    const double length = std::max<double>(double(m_length.count()), 1.0);
    for (const AssEvent &line : std::as_const(m_events)) {
        const double x0 = double(Microseconds(line.start()).count()) / length * devWidth;
        // Every line covers at least one device pixel. With 100 s over 1000 pixels at ratio 1, a
        // line from 10.00 to 10.05 s gives x0 = 100 and x1 = max(101, 100.5) = 101, so pixel 100
        // is marked.
        const double x1
            = std::max(x0 + dpr, double(Microseconds(line.end()).count()) / length * devWidth);
        // Clamping keeps lines past the length or before 0 inside the bitmap.
        const int from = std::clamp(int(std::floor(x0)), 0, devWidth);
        const int to = std::clamp(int(std::ceil(x1)), 0, devWidth);
        std::fill(covered.begin() + from, covered.begin() + to, 1);
    }
    QPainter p(&m_overviewMarks);
    // Scaling by 1 / dpr lets the runs below be drawn in device pixels.
    p.scale(1 / dpr, 1 / dpr);
    const QColor mark = whiteAt(0.38);
    const double top = 2 * dpr;
    const double h = (bar.height() - 4) * dpr;
    for (int x = 0; x < devWidth;) {
        if (!covered[size_t(x)]) {
            ++x;
            continue;
        }
        int end = x;
        while (end < devWidth && covered[size_t(end)])
            ++end;
        p.fillRect(QRectF(x, top, end - x, h), mark);
        x = end;
    }
    // The inputs drawn from are kept so `paintOverview` can tell when the marks are stale.
    m_marksEvents = m_events;
    m_marksCount = m_events.size();
    m_marksLength = m_length;
}

void TimelineWidget::paintOverview(QPainter &p)
{
    const QRectF bar(0, (kOverviewHeight - kBarHeight) / 2, m_width, kBarHeight);
    // The marks are redrawn when the event list no longer shares data with the list they were
    // drawn from, or when the count, the length or the bar size changed.
    if (!m_marksEvents.isSharedWith(m_events) || m_marksCount != m_events.size()
        || m_marksLength != m_length || m_overviewMarks.deviceIndependentSize() != bar.size())
        renderOverviewMarks(bar.size());
    p.setPen(Qt::NoPen);
    p.setBrush(whiteAt(0.10));
    p.drawRoundedRect(bar, 3, 3);
    p.drawPixmap(bar.topLeft(), m_overviewMarks);

    const double length = std::max<double>(double(m_length.count()), 1.0);
    // Times map across the full width and clamp to it, so a window running past either end stops
    // at the bar's edge.
    const auto xOf = [&](Microseconds t) {
        return std::clamp(double(t.count()) / length * m_width, 0.0, m_width);
    };
    const TimeWindow window = visibleWindow(m_playhead, m_pps, m_width);
    p.setPen(QPen(AppTheme::dark().seed, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(xOf(window.start), bar.top() - 2),
                      QPointF(xOf(window.end), bar.bottom() + 2)));
    p.fillRect(QRectF(xOf(m_playhead) - 1, bar.top() - 4, 2, bar.height() + 8), Qt::white);
}

void TimelineWidget::renderRulerLayer()
{
    const qreal dpr = devicePixelRatioF();
    // The strip spans three widget widths, starting at `stripOrigin(m_bucket, m_width)` in content
    // pixels.
    const double stripWidth = 3 * m_width;
    m_rulerLayer = QPixmap(QSize(int(std::ceil(stripWidth * dpr)), int(kRulerHeight * dpr)));
    m_rulerLayer.setDevicePixelRatio(dpr);
    m_rulerLayer.fill(Qt::transparent);
    QPainter p(&m_rulerLayer);
    const RulerSteps steps = rulerSteps(m_pps);
    const bool tenths = steps.major < std::chrono::seconds(1);
    const bool hours = showsHours(m_length);
    const double origin = stripOrigin(m_bucket, m_width);
    const qint64 minor = steps.minor.count();
    // Ticks run from time 0 or the strip's start, whichever is later, to the project length or the
    // strip's end, whichever is earlier.
    const qint64 firstUs = std::max<qint64>(0, qint64(std::ceil(origin / m_pps * 1e6)));
    const qint64 lastUs
        = std::min<qint64>(m_length.count(), qint64((origin + stripWidth) / m_pps * 1e6));
    QFont labelFont = font();
    labelFont.setPointSizeF(10);
    p.setFont(labelFont);
    const QColor tick = whiteAt(0.24);
    const QColor label = whiteAt(0.54);
    // The first tick is rounded up to a multiple of the minor step: a first time of 1 234 567 µs
    // with a 500 000 µs step starts at 1 500 000.
    for (qint64 t = (firstUs + minor - 1) / minor * minor; t <= lastUs; t += minor) {
        // Flooring puts each 1-pixel tick on a whole pixel.
        const double x = std::floor(double(t) / 1e6 * m_pps - origin);
        // Major ticks are 14 pixels tall and labelled; minor ticks are 5 pixels. Labels show
        // tenths only when the major step is under a second.
        const bool major = t % steps.major.count() == 0;
        const double len = major ? 14 : 5;
        p.fillRect(QRectF(x, kRulerHeight - len, 1, len), tick);
        if (major) {
            p.setPen(label);
            p.drawText(QRectF(x + 3, kRulerHeight - 14, 200, 14),
                       Qt::AlignLeft | Qt::AlignTop,
                       formatRulerLabel(Microseconds(t), hours, tenths));
        }
    }
}

// Leaves the painter saved, clipped and translated to the band, so the caller must call
// `restore()`.
void TimelineWidget::beginShadedBand(QPainter &p, const QRectF &band) const
{
    p.save();
    p.setClipRect(band, Qt::IntersectClip);
    p.translate(band.topLeft());
    shadeOutside(p,
                 band.size(),
                 timeToX(Microseconds(0), m_playhead, m_pps, m_width),
                 timeToX(m_length, m_playhead, m_pps, m_width));
}

void TimelineWidget::paintRuler(QPainter &p)
{
    beginShadedBand(p, QRectF(0, kOverviewHeight, m_width, kRulerHeight));
    // The shift is rounded so the cached pixmap lands on whole pixels and stays sharp.
    p.drawPixmap(QPointF(std::round(stripShift()), 0), m_rulerLayer);
    p.restore();
}

// The grid is drawn only for the visible window each frame, one line at each major step inside the
// project.
void TimelineWidget::paintGrid(QPainter &p)
{
    const QRectF track(0, trackTop(), m_width, trackHeight());
    beginShadedBand(p, track);
    const qint64 major = rulerSteps(m_pps).major.count();
    const TimeWindow window = visibleWindow(m_playhead, m_pps, m_width);
    const qint64 first = std::max<qint64>(0, window.start.count());
    const qint64 last = std::min(m_length.count(), window.end.count());
    const QColor line = whiteAt(0.04);
    for (qint64 t = (first + major - 1) / major * major; t <= last; t += major) {
        const double x = std::floor(timeToX(Microseconds(t), m_playhead, m_pps, m_width));
        p.fillRect(QRectF(x, 0, 1, track.height()), line);
    }
    p.restore();
}

void TimelineWidget::renderBlockLayer()
{
    const qreal dpr = devicePixelRatioF();
    const QSize size(int(std::ceil(3 * m_width * dpr)),
                     std::max(1, int(std::ceil(trackHeight() * dpr))));
    // The pixmap is reallocated only when its size changes; otherwise it is cleared and reused.
    if (m_blockLayer.size() != size) {
        m_blockLayer = QPixmap(size);
        m_blockLayer.setDevicePixelRatio(dpr);
    }
    m_blockLayer.fill(Qt::transparent);
    QPainter p(&m_blockLayer);
    BlockPainter painter(p, font(), laneMetrics(), m_laneScroll, trackHeight());
    painter.setProblemTest(m_hasProblem);
    for (const BlockPlacement &block : std::as_const(m_blocks))
        painter.paint(block);
}

QRectF TimelineWidget::blockLayerRect(const BlockPlacement &block, const LaneMetrics &metrics) const
{
    // The selection glow reaches 8 pixels beyond the block, its outline one more.
    return QRectF(block.visibleLeft(),
                  metrics.laneTop(block.lane) - m_laneScroll,
                  block.visibleWidth(),
                  metrics.laneHeight)
        .adjusted(-10, -10, 10, 10);
}

// Each dirty rectangle is cleared with `Source` composition, since drawing transparent with
// `SourceOver` would leave the old pixels. Every block whose padded reach overlaps it horizontally
// is then repainted, and the clip keeps the drawing inside the rectangle.
void TimelineWidget::redrawBlockLayer(const QList<QRectF> &dirty)
{
    QPainter p(&m_blockLayer);
    const LaneMetrics metrics = laneMetrics();
    for (const QRectF &rect : dirty) {
        const QRect area = rect.toAlignedRect();
        p.setClipRect(area);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // In document order, as the whole layer is drawn, so overlaps stack
        // the same way.
        BlockPainter painter(p, font(), metrics, m_laneScroll, trackHeight());
        painter.setProblemTest(m_hasProblem);
        for (const BlockPlacement &block : std::as_const(m_blocks)) {
            const QRectF reach = blockLayerRect(block, metrics);
            // Only the x overlap is tested; the clip cuts off anything outside in y.
            if (reach.right() >= area.left() && reach.left() <= area.right())
                painter.paint(block);
        }
    }
}

void TimelineWidget::paintTrack(QPainter &p)
{
    const QRectF track(0, trackTop(), m_width, trackHeight());
    p.save();
    p.setClipRect(track, Qt::IntersectClip);
    // The block strip is clipped to the track so lanes scrolled above or below it stay hidden.
    p.drawPixmap(QPointF(std::round(stripShift()), track.top()), m_blockLayer);
    p.restore();
}

void TimelineWidget::paintCenterLabel(QPainter &p)
{
    paintCenterPill(p,
                    font(),
                    QPointF(m_width / 2, kOverviewHeight + 1),
                    formatTimelineTime(m_playhead, showsHours(m_length)));
}

void TimelineWidget::paintDragTimes(QPainter &p)
{
    // The times label shows only during block drags, placed at the last pointer position and kept
    // within the widget below the overview, with 4 pixels of margin.
    const bool dragging
        = m_drag == Drag::blockMove || m_drag == Drag::longPressMove || m_drag == Drag::resize;
    if (!dragging || !m_gesture)
        return;
    paintDragLabel(p,
                   font(),
                   QPointF(m_lastDragX, m_lastDragY),
                   QRectF(rect()).adjusted(4, kOverviewHeight, -4, -4),
                   dragLabelText(m_l10n, m_gesture->line()));
}

} // namespace kolvane
