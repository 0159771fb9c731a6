#pragma once

#include "core/ass/ass_model.h"
#include "core/timeline/block_gesture.h"
#include "core/timeline/block_tap_tracker.h"
#include "core/timeline/fling_animation.h"
#include "core/timeline/timeline_layout.h"
#include "core/timeline/timeline_strip.h"
#include "features/timeline/timeline_layer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QSet>
#include <QWidget>

class QTouchEvent;

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kolvane {

class CurrentLocalizations;
class Timers;
class TimerHandle;

// Everything the timeline asks of its owner; it changes nothing by itself.
struct TimelineCallbacks
{
    std::function<void(Microseconds)> onScrub;
    std::function<void(Microseconds)> onSeek;
    std::function<void(double)> onZoom;
    std::function<void(const QString &, Microseconds)> onMoveBlock;
    std::function<void(const QString &)> onTapBlock;
    std::function<void(const QString &)> onLongPressBlock;
    std::function<void()> onTapBackground;
    std::function<void(const QString &)> onEditBlock;
    std::function<void(const QString &, AssTime, AssTime)> onRetimeBlock;
    std::function<void()> onGestureStart;
    std::function<void()> onGestureEnd;
};

// The interactive timeline: overview strip, ruler, lanes of blocks and a
// playhead fixed at the centre. One painted widget with its own hit testing;
// the content scrolls under the playhead. It paints an ordered list of layers
// (overview, ruler, grid, blocks, playhead, frame, and any added ones such as
// the waveform). The blocks of three viewport widths around the playhead are
// placed and painted into a cached layer, rebuilt only when the playhead
// crosses into another viewport-wide bucket or the inputs change, so a
// playhead update is a few blits.
class TimelineWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kOverviewHeight = 32;
    static constexpr int kRulerHeight = 28;
    static constexpr std::chrono::milliseconds kLongPress{500};

    TimelineWidget(Timers &timers, const CurrentLocalizations &l10n, QWidget *parent = nullptr);
    ~TimelineWidget() override;

    void setEvents(const AssEventList &events);
    void setPlayhead(Microseconds playhead);
    void setLength(Microseconds length);
    void setPxPerSecond(double pxPerSecond);
    void setSelectedIds(const QSet<QString> &ids);
    // Which lines carry a problem mark; call problemsChanged when the answer may differ.
    void setProblemTest(std::function<bool(const QString &id)> hasProblem);
    void problemsChanged();
    void setCallbacks(TimelineCallbacks callbacks) { m_callbacks = std::move(callbacks); }
    // Where an edge dragged with Shift held to `t` snaps to; nothing: it stays at `t`.
    void setEdgeSnap(std::function<std::optional<Microseconds>(Microseconds t)> snap)
    {
        m_edgeSnap = std::move(snap);
    }
    // The wheel turned with Alt held, in notches (positive: away from the user).
    void setAltWheel(std::function<void(double notches)> onTurn) { m_altWheel = std::move(onTurn); }

    [[nodiscard]] Microseconds playhead() const { return m_playhead; }
    // The texts it is announced with.
    [[nodiscard]] const CurrentLocalizations &l10n() const { return m_l10n; }
    [[nodiscard]] double pps() const { return m_pps; }
    [[nodiscard]] double viewportWidth() const { return m_width; }
    [[nodiscard]] qint64 bucket() const { return m_bucket; }
    [[nodiscard]] int blockRebuilds() const { return m_blockRebuilds; }
    [[nodiscard]] int runningBlockGestures() const { return m_blockGestures; }
    [[nodiscard]] const QList<BlockPlacement> &blocks() const { return m_blocks; }
    // Where a line's visible block is now, in widget coordinates (empty when not built).
    [[nodiscard]] QRectF blockRect(const QString &id) const;
    [[nodiscard]] double laneScroll() const { return m_laneScroll; }
    [[nodiscard]] Microseconds length() const { return m_length; }
    [[nodiscard]] const QSet<QString> &selectedIds() const { return m_selected; }
    // Moves the playhead by one major ruler step (keys and assistive tools).
    void stepPlayhead(int direction);

    // Adds a layer at a place of TimelineLayerList::Place; it draws again when
    // one of `dependsOn` changes, or when invalidate() names one of them.
    void addLayer(int place, TimelineInputs dependsOn, std::unique_ptr<TimelineLayer> layer);
    void invalidate(TimelineInputs changed);
    // What the layers see now.
    [[nodiscard]] TimelineView view() const;

    [[nodiscard]] QSize sizeHint() const override { return {600, 220}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {120, 140}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What a pointer that went down is about to do.
    enum class Press {
        none,
        overview,
        surface,
        block,       // tap, long press, or a direct move when selected
        resizeStart, // grip of a selected block
        resizeEnd,
    };
    enum class Drag { none, scrub, overview, blockMove, longPressMove, resize, laneScroll };

    // Geometry.
    void relayout();
    [[nodiscard]] double trackTop() const { return kOverviewHeight + kRulerHeight; }
    [[nodiscard]] double trackHeight() const;
    [[nodiscard]] LaneMetrics laneMetrics() const;
    [[nodiscard]] const LaneLayout &lanes() const;
    [[nodiscard]] double stripShift() const;
    void rebuildBlocks();
    void invalidateLayers();
    [[nodiscard]] double clampScroll(double scroll) const;

    // Painting (timeline_painting.cpp).
    void paintOverview(QPainter &p);
    // Saves the painter, clips and moves it to `band`, and darkens what lies
    // outside the project there; the caller restores.
    void beginShadedBand(QPainter &p, const QRectF &band) const;
    void paintRuler(QPainter &p);
    void paintGrid(QPainter &p);
    void paintTrack(QPainter &p);
    void paintCenterLabel(QPainter &p);
    void paintPlayheadLine(QPainter &p);
    void paintFrame(QPainter &p);
    void addOwnLayers();
    // Start, end and duration beside the pointer while a block is dragged.
    void paintDragTimes(QPainter &p);
    void showBlockToolTip(const QPoint &pos, const QPoint &globalPos);
    [[nodiscard]] bool seekFromRuler(QPointF pos);
    void renderRulerLayer();
    void renderBlockLayer();
    // The part of the block layer a block may draw on.
    [[nodiscard]] QRectF blockLayerRect(const BlockPlacement &block,
                                        const LaneMetrics &metrics) const;
    // Draws the layer again inside `dirty` only.
    void redrawBlockLayer(const QList<QRectF> &dirty);
    void renderOverviewMarks(QSizeF bar);
    void renderFrame();

    // Time and zoom.
    [[nodiscard]] Microseconds clampTime(Microseconds t) const;
    void scrubTo(Microseconds t);
    void zoomTo(double z);
    [[nodiscard]] Microseconds overviewTime(double x) const;

    // Pointers (timeline_input.cpp).
    void pointerDown(QPointF pos, bool touch, qint64 timestampMs);
    void pointerMove(QPointF pos, qint64 timestampMs);
    void pointerUp(QPointF pos, qint64 timestampMs);
    void pointerCancel();
    void handleTouch(QTouchEvent *event);
    void restartPinch();
    void updatePinch();
    // Turns a press into a drag once it has moved far enough; false while it has not.
    [[nodiscard]] bool startDrag(QPointF pos);
    void setLaneScroll(double scroll);
    void onLongPress();
    void onBlockTap(const QString &id);
    void startFling(double velocityPxPerSecond);
    [[nodiscard]] const BlockPlacement *blockAt(QPointF pos, Press *part) const;
    [[nodiscard]] bool multiTouch() const { return m_touches.size() >= 2; }
    [[nodiscard]] double dragVelocity() const;

    // Block gestures.
    void startBlockGesture(AssEvent line);
    void blockGestureStarted();
    void blockGestureEnded();
    void syncGestureLine();

    Timers &m_timers;
    const CurrentLocalizations &m_l10n;
    TimelineCallbacks m_callbacks;
    std::function<std::optional<Microseconds>(Microseconds)> m_edgeSnap;
    std::function<void(double)> m_altWheel;

    // Inputs.
    AssEventList m_events;
    QHash<QString, qsizetype> m_indexOf;
    Microseconds m_playhead{0};
    Microseconds m_length{std::chrono::seconds(120)};
    double m_requestedPps = 80.0;
    QSet<QString> m_selected;

    // Layout state.
    double m_width = 1.0;
    double m_pps = 80.0;
    qint64 m_bucket = 0;
    LaneLayout m_lanes;
    std::optional<LaneLayout> m_frozenLanes;
    int m_blockGestures = 0;
    QList<BlockPlacement> m_blocks;
    std::function<bool(const QString &id)> m_hasProblem;
    int m_blockRebuilds = 0;
    double m_laneScroll = 0.0;

    // Layers, back to front; m_layerList keeps their order and validity.
    TimelineLayerList m_layerList;
    std::vector<std::unique_ptr<TimelineLayer>> m_layers; // by layer id
    int m_blockLayerId = -1;
    qreal m_layersDpr = 0;

    // Cached pictures: the strip's ruler ticks and blocks, the overview marks.
    QPixmap m_rulerLayer;
    QPixmap m_blockLayer;
    QPixmap m_frame; // the panel's rounded corners and border
    QColor m_frameBase;
    QPixmap m_overviewMarks;
    AssEventList m_marksEvents; // the lines the marks were drawn for
    qsizetype m_marksCount = -1;
    Microseconds m_marksLength{-1};

    // Pointers.
    QHash<int, QPointF> m_touches;
    std::optional<double> m_pinchStartDistance;
    double m_pinchStartZoom = 80.0;
    bool m_pinching = false;
    Press m_press = Press::none;
    Drag m_drag = Drag::none;
    QString m_pressId;
    QPointF m_pressPos;
    bool m_pressTouch = false;
    Microseconds m_dragStartPlayhead{0};
    Microseconds m_scrubTarget{0};
    std::optional<Microseconds> m_lastScrubbed;
    double m_lastDragX = 0.0;
    double m_lastDragY = 0.0;
    QList<std::pair<qint64, double>> m_dragSamples; // (ms, x) of recent moves
    std::unique_ptr<TimerHandle> m_longPressTimer;
    BlockTapTracker m_taps;
    FlingAnimation m_fling;
    std::unique_ptr<BlockGesture> m_gesture;
    QString m_gestureId;
    bool m_snapHeld = false; // Shift, on the last pointer move
    // Gestures whose line went away; they end on the next turn of the event loop.
    QList<std::shared_ptr<BlockGesture>> m_orphans;
};

} // namespace kolvane
