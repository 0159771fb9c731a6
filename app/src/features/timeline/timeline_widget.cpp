/*
 * Holds the timeline's inputs (lines, playhead, length, requested zoom, selection) and derives
 * from them the layout: width, effective pps, bucket, lanes and placed blocks. Each change marks
 * the dependent layers stale through m_layerList and schedules a repaint. Setters return early
 * when nothing changed, and most of them end in rebuildBlocks. Seeks, scrubs, zooms and block
 * edits are never applied here; they go out through TimelineCallbacks for the owner to feed back
 * in through the setters. A block drag runs through a BlockGesture, and while any gesture runs the
 * lane layout stays frozen so blocks do not change lanes under the pointer.
 */
#include "features/timeline/timeline_widget.h"

#include "core/subtitle_list/line_list_diff.h"
#include "core/timing/timers.h"
#include "features/timeline/timeline_accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

// Beyond this many flipped blocks drawing the whole layer is as cheap.
constexpr qsizetype kMaxRedrawnBlocks = 64;

} // namespace

TimelineWidget::TimelineWidget(Timers &timers, const CurrentLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , m_timers(timers)
    , m_l10n(l10n)
    , m_taps(timers)
    , m_fling(timers)
{
    // Opaque painting tells Qt the widget covers every pixel itself, so no background is cleared
    // first. With mouse tracking off, move events arrive only while a button is held.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    installTimelineAccessibility();
    addOwnLayers();
}

TimelineWidget::~TimelineWidget()
{
    // The fling and tap timers stop before the gestures end. Any live gesture and every orphan
    // still waiting is then ended, so each one closes its history transaction.
    m_fling.stop();
    m_taps.cancel();
    // A gesture still open must close its history transaction.
    if (m_gesture && m_gesture->live())
        m_gesture->end();
    for (const std::shared_ptr<BlockGesture> &orphan : std::as_const(m_orphans))
        orphan->end();
}

void TimelineWidget::setEvents(const AssEventList &events)
{
    // Lists that share their data are equal, so all the work below is skipped.
    if (events.isSharedWith(m_events))
        return;
    // An edit changes a few lines in place: only they are looked at. The
    // index by id stands while every row keeps its line, the lanes while no
    // line moved in time; anything else builds both again.
    const LineListWindow changed = differingWindow(m_events, events);
    // Rows count as unchanged only when the differing window ends at the same row in both lists
    // and an index already exists; an empty index always forces a build.
    bool sameRows = changed.oldEnd == changed.newEnd && !m_indexOf.isEmpty();
    bool sameTimes = sameRows;
    // Inside the window the ids must match row by row for the index to stand, and the start and
    // end must match too for the lanes to stand. Retyping row 5's text keeps both; dragging row 5
    // keeps the index but assigns the lanes again.
    for (qsizetype i = changed.begin; sameRows && i < changed.newEnd; ++i) {
        const AssEvent &before = m_events[i];
        const AssEvent &after = events[i];
        sameRows = before.id() == after.id();
        sameTimes = sameTimes && sameRows && before.start() == after.start()
                    && before.end() == after.end();
    }
    m_events = events;
    if (!sameRows) {
        m_indexOf.clear();
        m_indexOf.reserve(m_events.size());
        for (qsizetype i = 0; i < m_events.size(); ++i)
            m_indexOf.insert(m_events[i].id(), i);
    }
    if (!sameTimes)
        m_lanes = assignLanes(m_events);
    // Must follow the index rebuild: the gesture's line is looked up by id in m_indexOf.
    syncGestureLine();
    rebuildBlocks();
    update();
}

void TimelineWidget::setPlayhead(Microseconds playhead)
{
    if (playhead == m_playhead)
        return;
    m_playhead = playhead;
    // Within one bucket the cached strip only shifts by stripShift, so playback costs no rebuild.
    // A new bucket is taken only while the widget has a width; until then every call compares
    // again.
    const qint64 bucket = bucketOf(m_playhead, m_pps, m_width);
    if (bucket != m_bucket && width() > 0) {
        m_bucket = bucket;
        invalidate(TimelineInput::strip);
        rebuildBlocks();
    }
    update();
    // Tells assistive tools that the timeline's value changed.
    notifyTimelineValueChanged(this);
}

void TimelineWidget::setLength(Microseconds length)
{
    if (length == m_length)
        return;
    m_length = length;
    relayout();
}

void TimelineWidget::setPxPerSecond(double pxPerSecond)
{
    if (pxPerSecond == m_requestedPps)
        return;
    // The request is kept apart from m_pps, because relayout may raise it to the fit. A later
    // relayout with a lower fit can then use the request as asked.
    m_requestedPps = pxPerSecond;
    relayout();
}

void TimelineWidget::setSelectedIds(const QSet<QString> &ids)
{
    if (ids == m_selected)
        return;
    // Only the blocks whose state flips are redrawn: at a zoomed-out view the
    // strip holds every line, and drawing them all again takes a frame or more.
    QList<qsizetype> flipped;
    // The layer can be patched only when it is already drawn; a stale layer is drawn whole at the
    // next paint anyway.
    bool placedAll = !m_layerList.isStale(m_blockLayerId);
    // Two passes: ids that are newly selected, then ids that are no longer selected. Ids found in
    // both sets did not flip and are skipped.
    const std::pair<const QSet<QString> *, const QSet<QString> *> sides[]
        = {{&ids, &m_selected}, {&m_selected, &ids}};
    for (const auto &[side, other] : sides) {
        for (const QString &id : *side) {
            if (other->contains(id))
                continue;
            const qsizetype event = m_indexOf.value(id, -1);
            // Ids that match no line, and lines whose block lies outside the placed strip, have
            // nothing drawn to flip.
            if (event < 0)
                continue;
            const qsizetype block = blockIndexOf(m_blocks, m_events[event]);
            if (block >= 0)
                flipped.append(block);
            if (flipped.size() > kMaxRedrawnBlocks)
                placedAll = false;
        }
    }
    // Stored before either branch, because rebuildBlocks places the blocks with m_selected.
    m_selected = ids;
    if (!placedAll) {
        rebuildBlocks();
    } else {
        QList<QRectF> dirty;
        for (const qsizetype i : std::as_const(flipped)) {
            // Each flipped block's area is collected, and only those rectangles are painted again.
            dirty.append(blockLayerRect(m_blocks[i], laneMetrics()));
            setBlockSelected(m_blocks[i], m_selected.contains(m_blocks[i].line.id()));
        }
        redrawBlockLayer(dirty);
    }
    update();
}

double TimelineWidget::trackHeight() const
{
    // Never negative: a widget shorter than the overview plus the ruler (60 pixels) has a track of
    // zero height.
    return std::max(double(height()) - trackTop(), 0.0);
}

LaneMetrics TimelineWidget::laneMetrics() const
{
    return LaneMetrics::forTrack(lanes().laneCount, trackHeight());
}

const LaneLayout &TimelineWidget::lanes() const
{
    // While a block gesture runs, the lanes captured at its start are used, so retiming a line
    // does not move blocks between lanes mid-drag.
    return m_frozenLanes ? *m_frozenLanes : m_lanes;
}

double TimelineWidget::stripShift() const
{
    // The x offset that puts the playhead at the centre. At 80 px/s, a 2 s playhead and an
    // 800-pixel view: 400 minus 160 gives 240, plus the origin of the current bucket's strip.
    return m_width / 2 - double(m_playhead.count()) / 1e6 * m_pps + stripOrigin(m_bucket, m_width);
}

double TimelineWidget::clampScroll(double scroll) const
{
    return std::clamp(scroll, 0.0, laneMetrics().maxScroll(trackHeight()));
}

void TimelineWidget::relayout()
{
    // At least 1, so overviewTime and the fit zoom never divide by zero before the widget has a
    // size.
    m_width = std::max(double(width()), 1.0);
    // The effective zoom is the request, but never lower than the zoom that fits the whole length
    // into the width.
    m_pps = std::max(m_requestedPps, fitPxPerSecond(m_length, m_width));
    // Width and pps both move the bucket boundaries, so the bucket is worked out again, and the
    // lane scroll is clamped again because the height may have shrunk.
    m_bucket = bucketOf(m_playhead, m_pps, m_width);
    m_laneScroll = clampScroll(m_laneScroll);
    invalidate(TimelineInput::strip | TimelineInput::size);
    rebuildBlocks();
    update();
}

void TimelineWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TimelineWidget::rebuildBlocks()
{
    // Placement uses lanes(), so the frozen lanes while a gesture runs. m_blockRebuilds counts
    // each rebuild so callers can observe how often it happens.
    m_blocks = placeBlocks(m_events, lanes(), m_selected, m_pps, m_width, m_bucket);
    ++m_blockRebuilds;
    invalidateLayers();
}

void TimelineWidget::invalidateLayers()
{
    invalidate(TimelineInput::blocks);
}

void TimelineWidget::addLayer(int place,
                              TimelineInputs dependsOn,
                              std::unique_ptr<TimelineLayer> layer)
{
    // The list hands out the layer's id; m_layers is indexed by that id, grows to fit it and owns
    // the layer.
    const int id = m_layerList.add(place, dependsOn);
    m_layers.resize(size_t(id) + 1);
    m_layers[size_t(id)] = std::move(layer);
    update();
}

void TimelineWidget::invalidate(TimelineInputs changed)
{
    m_layerList.invalidate(changed);
}

TimelineView TimelineWidget::view() const
{
    return {.playhead = m_playhead,
            .length = m_length,
            .pps = m_pps,
            .width = m_width,
            .bucket = m_bucket,
            .stripShift = stripShift(),
            .track = QRectF(0, trackTop(), m_width, trackHeight()),
            .laneScroll = m_laneScroll,
            .dpr = devicePixelRatioF(),
            .font = font()};
}

void TimelineWidget::setProblemTest(std::function<bool(const QString &id)> hasProblem)
{
    m_hasProblem = std::move(hasProblem);
    problemsChanged();
}

void TimelineWidget::problemsChanged()
{
    // The marks are part of the block layer: drawn again at the next paint.
    invalidateLayers();
    update();
}

QRectF TimelineWidget::blockRect(const QString &id) const
{
    const LaneMetrics metrics = laneMetrics();
    // A linear search of the placed blocks; a line outside the strip gives an empty rectangle.
    // Adding stripShift turns strip x into widget x, and the lane scroll moves y up.
    for (const BlockPlacement &b : m_blocks) {
        if (b.line.id() == id) {
            return {b.visibleLeft() + stripShift(),
                    trackTop() + metrics.laneTop(b.lane) - m_laneScroll,
                    b.visibleWidth(),
                    metrics.laneHeight};
        }
    }
    return {};
}

Microseconds TimelineWidget::clampTime(Microseconds t) const
{
    return std::clamp(t, Microseconds{0}, m_length);
}

void TimelineWidget::scrubTo(Microseconds t)
{
    // The clamped time is both sent to the owner and remembered as the scrub target and the last
    // scrubbed time.
    const Microseconds clamped = clampTime(t);
    m_scrubTarget = clamped;
    m_lastScrubbed = clamped;
    if (m_callbacks.onScrub)
        m_callbacks.onScrub(clamped);
}

void TimelineWidget::zoomTo(double z)
{
    // The zoom is clamped between the fit and 400 px/s. When the fit exceeds 400, std::max
    // collapses the range onto the fit, which keeps std::clamp's bounds in order.
    const double fit = fitPxPerSecond(m_length, m_width);
    if (m_callbacks.onZoom)
        m_callbacks.onZoom(std::clamp(z, fit, std::max(fit, 400.0)));
}

Microseconds TimelineWidget::overviewTime(double x) const
{
    // Maps the whole width onto the whole length: at 1000 pixels for a 120 s project, x 250 gives
    // 30 s, rounded to the microsecond.
    const double fraction = std::clamp(x, 0.0, m_width) / m_width;
    return Microseconds{qint64(std::round(fraction * double(m_length.count())))};
}

void TimelineWidget::stepPlayhead(int direction)
{
    // One major ruler step, so each key press moves further as the view zooms out.
    const Microseconds step = rulerSteps(m_pps).major;
    if (m_callbacks.onSeek)
        m_callbacks.onSeek(clampTime(m_playhead + (direction < 0 ? -step : step)));
}

void TimelineWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // Left and right step the playhead and are consumed; every other key goes to QWidget.
        stepPlayhead(event->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TimelineWidget::syncGestureLine()
{
    if (!m_gesture)
        return;
    // The gesture follows the new copy of its line, found by id, so it keeps working from current
    // times.
    const auto it = m_indexOf.constFind(m_gestureId);
    if (it != m_indexOf.constEnd()) {
        m_gesture->setLine(m_events[*it]);
        return;
    }
    // The line went away mid-gesture: the gesture still has to close its
    // history transaction, but not from inside the change that removed it.
    std::shared_ptr<BlockGesture> orphan(m_gesture.release());
    m_orphans.append(orphan);
    m_gestureId.clear();
    // Drag and press are reset so that later pointer moves do not drive a line that no longer
    // exists.
    m_drag = Drag::none;
    m_press = Press::none;
    // The zero-delay shot runs after the current change returns. The shared_ptr keeps the gesture
    // alive both here and in m_orphans, and if the widget dies first Qt drops the shot and the
    // destructor ends the gesture.
    QTimer::singleShot(0, this, [this, orphan] {
        m_orphans.removeOne(orphan);
        orphan->end();
    });
}

void TimelineWidget::startBlockGesture(AssEvent line)
{
    // By value: ending a live gesture re-lays the blocks, which frees the
    // placement the caller read the line from.
    if (m_gesture && m_gesture->live())
        m_gesture->end();
    m_gestureId = line.id();
    // Each lambda captures the id by value, so it reports the line it began on even after
    // m_gestureId changes.
    m_gesture = std::make_unique<BlockGesture>(BlockGesture::Callbacks{
        .onMove =
            [this, id = m_gestureId](Microseconds delta) {
                if (m_callbacks.onMoveBlock)
                    m_callbacks.onMoveBlock(id, delta);
            },
        .onRetime =
            [this, id = m_gestureId](AssTime start, AssTime end) {
                if (m_callbacks.onRetimeBlock)
                    m_callbacks.onRetimeBlock(id, start, end);
            },
        .onGestureStart = [this] { blockGestureStarted(); },
        .onGestureEnd = [this] { blockGestureEnded(); },
        .multiTouch = [this] { return multiTouch(); },
    });
    m_gesture->setLine(line);
    m_gesture->setPps(m_pps);
    // An edge snaps only while Shift was held on the last pointer move and a snap function is set;
    // a snap that returns nothing leaves the edge at `t`.
    m_gesture->setSnapEdge([this](AssTime t) {
        if (!m_snapHeld || !m_edgeSnap)
            return t;
        const std::optional<Microseconds> snapped = m_edgeSnap(t);
        return snapped ? toAssTime(*snapped) : t;
    });
}

void TimelineWidget::blockGestureStarted()
{
    // Clears the tap tracker's last tap as the gesture begins.
    m_taps.forgetLastTap();
    ++m_blockGestures;
    // The lanes freeze at the first of any overlapping gestures; an already frozen layout is kept.
    if (!m_frozenLanes)
        m_frozenLanes = m_lanes;
    if (m_callbacks.onGestureStart)
        m_callbacks.onGestureStart();
}

void TimelineWidget::blockGestureEnded()
{
    if (m_callbacks.onGestureEnd)
        m_callbacks.onGestureEnd();
    // The lanes thaw only when the last running gesture ends, and the count is floored at zero.
    // The blocks are then placed again on the current lanes.
    if (--m_blockGestures <= 0) {
        m_blockGestures = 0;
        m_frozenLanes.reset();
        rebuildBlocks();
        update();
    }
}

} // namespace kolvane
