/*
 * Builds the timeline panel: a toolbar with the playhead/length label, a scrolling row of
 * `TimelineActions`, and multi-select, add and delete buttons, above a `TimelineWidget`. It
 * bridges both to `EditorController`: widget callbacks become editor calls, and the editor's
 * `changed` and `playheadChanged` signals push state back into the widget, the actions and the
 * label. With a `WaveformSource` it adds a waveform layer, edge snapping and Alt-wheel gain.
 * Zooming out never goes below the zoom that fits the whole project in the width.
 */
#include "features/timeline/timeline_pane.h"

#include "common/theme/icons.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/delete_with_undo.h"
#include "common/widgets/message_bars.h"
#include "common/widgets/retranslate.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/media/waveform_source.h"
#include "core/timeline/timeline_layout.h"
#include "core/timeline/waveform_snap.h"
#include "features/timeline/timeline_actions.h"
#include "features/timeline/timeline_widget.h"
#include "features/timeline/waveform_layer.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace kolvane {
namespace {

// Each zoom step multiplies or divides the pixels per second by 1.25: 100 becomes 125 on zoom in,
// or 80 on zoom out.
constexpr double kZoomFactor = 1.25;

// A linear search by id. It returns null when no line matches, and the pointer refers into the
// document's own event list.
[[nodiscard]] const AssEvent *findLine(const AssDocument &document, const QString &id)
{
    for (const AssEvent &line : document.events()) {
        if (line.id() == id)
            return &line;
    }
    return nullptr;
}

// The returned button has no parent until it is added to a layout.
[[nodiscard]] QToolButton *toolbarButton(const char *objectName, const QString &icon)
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(appIcon(icon));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    return button;
}

// The action row's scroller: a thin bar that leaves the 40-pixel row to the
// buttons, and a plain mouse wheel that scrolls sideways.
class ActionScroller final : public QScrollArea
{
public:
    ActionScroller()
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        applyThemeStyle(*this, ThemeStyle::timelineScroller);
        viewport()->setAutoFillBackground(false);
    }

protected:
    // Any wheel movement scrolls sideways by half its angle delta: one notch (120) moves 60
    // pixels, and turning the wheel up (+120) scrolls left.
    void wheelEvent(QWheelEvent *event) override
    {
        const QPoint delta = event->angleDelta();
        const int step = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step / 2);
        event->accept();
    }
};

} // namespace

TimelinePane::TimelinePane(EditorController &editor,
                           MessageBars &messages,
                           CurrentLocalizations &l10n,
                           std::function<void()> showStyle,
                           QWidget *parent,
                           WaveformSource *waveform)
    : QWidget(parent)
    , m_editor(editor)
    , m_messages(messages)
    , m_l10n(l10n)
    , m_waveform(waveform)
{
    m_timeLabel = new QLabel;
    m_timeLabel->setObjectName(QStringLiteral("timeline-time-label"));
    QFont timeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    timeFont.setPointSizeF(11);
    m_timeLabel->setFont(timeFont);
    applyThemeStyle(*m_timeLabel, ThemeStyle::timelineTime);

    // Zoom out stops at the fit zoom; zoom in has no cap here. With no waveform source,
    // `showWaveform` is left empty and `chooseAudioStream` does nothing.
    m_actions = new TimelineActions(
        editor,
        {.showStyle = std::move(showStyle),
         .edit = [this](const QString &id) { emit editRequested(id); },
         .zoomOut
         = [this] { m_editor.setZoom(std::max(effectiveZoom() / kZoomFactor, fitZoom())); },
         .zoomIn = [this] { m_editor.setZoom(effectiveZoom() * kZoomFactor); },
         .fit =
             [this] {
                 m_editor.setZoom(fitZoom());
             },
         .showWaveform = waveform ? [waveform](bool shown) { waveform->setShown(shown); }
                                  : std::function<void(bool)>(),
         .chooseAudioStream =
             [waveform](int ordinal) {
                 if (waveform)
                     waveform->chooseAudioStream(ordinal);
             }},
        l10n);
    auto *scroller = new ActionScroller;
    scroller->setWidget(m_actions);
    m_actions->setAutoFillBackground(false);

    m_multiSelect = toolbarButton("timeline-multi-select", QStringLiteral("checklist"));
    m_multiSelect->setCheckable(true);
    // The toggle reads the editor's state, not the button's, and `onEditorChanged` sets the check
    // mark back from the editor.
    connect(m_multiSelect, &QToolButton::clicked, this, [this] {
        m_editor.setTimelineMultiSelect(!m_editor.state().timelineMultiSelect);
    });
    QToolButton *add = toolbarButton("timeline-add", QStringLiteral("add"));
    connect(add, &QToolButton::clicked, this, [this] { m_editor.addSubtitle(); });
    m_delete = toolbarButton("timeline-delete", QStringLiteral("delete"));
    connect(m_delete, &QToolButton::clicked, this, [this] {
        deleteSelectedWithUndo(m_editor, m_l10n, m_messages);
    });

    auto *toolbar = new QWidget;
    toolbar->setFixedHeight(40);
    auto *bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(4, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(m_timeLabel);
    bar->addSpacing(8);
    bar->addWidget(scroller, 1);
    bar->addWidget(m_multiSelect);
    bar->addWidget(add);
    bar->addWidget(m_delete);

    // The widget shares the pane's timers, which run its long-press and fling.
    m_timeline = new TimelineWidget(m_timers, l10n);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar);
    column->addSpacing(8);
    column->addWidget(m_timeline, 1);

    retranslateOnLanguageChange(this, [this, add] {
        m_multiSelect->setToolTip(m_l10n.text("multiSelect"));
        m_multiSelect->setAccessibleName(m_l10n.text("multiSelect"));
        add->setToolTip(m_l10n.text("addSubtitleTooltip"));
        add->setAccessibleName(m_l10n.text("addSubtitleTooltip"));
        m_delete->setToolTip(m_l10n.text("delete"));
        m_delete->setAccessibleName(m_l10n.text("delete"));
    });
    wireTimeline();
    addWaveform();
    connect(&m_editor, &EditorController::playheadChanged, this, &TimelinePane::setPlayhead);
    connect(&m_editor, &EditorController::changed, this, &TimelinePane::onEditorChanged);
    // Running every change handler once syncs the widget, buttons, actions and label with the
    // editor before any signal arrives.
    onEditorChanged(EditorChange::document | EditorChange::video | EditorChange::zoom
                    | EditorChange::multiSelect | EditorChange::selection);
    setPlayhead(m_editor.state().playhead);
}

TimelinePane::~TimelinePane() = default;

double TimelinePane::fitZoom() const
{
    // A width of 0 before layout is treated as 1 pixel.
    return fitPxPerSecond(m_length, std::max(double(m_timeline->width()), 1.0));
}

double TimelinePane::effectiveZoom() const
{
    // The stored zoom can fall below the fit zoom when the widget grows, so the larger of the two
    // is used.
    return std::max(fitZoom(), m_editor.state().timelinePxPerSecond);
}

void TimelinePane::wireTimeline()
{
    EditorController &editor = m_editor;
    m_timeline->setCallbacks({
        .onScrub =
            [&editor](Microseconds t) {
                // A scrub pauses playback before moving the playhead; `onSeek` moves it without
                // pausing.
                if (editor.state().isPlaying)
                    editor.togglePlay();
                editor.setPlayhead(t);
            },
        .onSeek = [&editor](Microseconds t) { editor.setPlayhead(t); },
        .onZoom = [&editor](double z) { editor.setZoom(z); },
        .onMoveBlock =
            [&editor](const QString &id, Microseconds delta) {
                const QStringList &selected = editor.state().selectedIds;
                // Dragging a block that is part of a multi-line selection shifts the whole
                // selection; otherwise only that line moves.
                if (selected.contains(id) && selected.size() > 1)
                    editor.shiftSelected(delta);
                else
                    editor.shiftEvent(id, delta);
            },
        .onTapBlock = [&editor](const QString &id) { editor.tapTimelineBlock(id); },
        .onLongPressBlock = [&editor](const QString &id) { editor.longPressTimelineBlock(id); },
        .onTapBackground = [&editor] { editor.clearSelection(); },
        .onEditBlock = [this](const QString &id) { emit editRequested(id); },
        .onRetimeBlock =
            [&editor](const QString &id, AssTime start, AssTime end) {
                // Only start and end change; a retime of an id no longer in the document is
                // dropped.
                if (const AssEvent *line = findLine(*editor.state().document, id))
                    editor.updateEvent(id, line->copyWith({.start = start, .end = end}));
            },
        .onGestureStart = [&editor] { editor.beginGesture(); },
        .onGestureEnd = [&editor] { editor.endGesture(QStringLiteral("timeline")); },
    });
}

void TimelinePane::addWaveform()
{
    if (!m_waveform)
        return;
    auto layer = std::make_unique<WaveformLayer>();
    m_waveformLayer = layer.get();
    m_timeline->addLayer(TimelineLayerList::audio, WaveformLayer::kDependsOn, std::move(layer));
    connect(m_waveform, &WaveformSource::changed, this, &TimelinePane::refreshWaveform);
    // Snapping is off while the waveform is hidden or has no peaks.
    m_timeline->setEdgeSnap([this](Microseconds t) -> std::optional<Microseconds> {
        if (!m_waveform->shown() || !m_waveform->peaks())
            return std::nullopt;
        return nearestLevelEdge(*m_waveform->peaks(), t);
    });
    m_timeline->setAltWheel([this](double notches) {
        // Gain changes by 1.25 per notch: two notches multiply it by 1.5625. The audio input is
        // invalidated so the layer re-renders.
        m_waveformLayer->setGain(m_waveformLayer->gain() * std::pow(1.25, notches));
        m_timeline->invalidate(TimelineInput::audio);
        m_timeline->update();
    });
    refreshWaveform();
}

void TimelinePane::refreshWaveform()
{
    const bool shown = m_waveform->shown();
    // A hidden waveform hands the layer no peaks and no progress.
    m_waveformLayer->setPeaks(shown ? m_waveform->peaks() : nullptr,
                              shown ? m_waveform->progress() : std::nullopt);
    m_timeline->invalidate(TimelineInput::audio);
    m_timeline->update();
    m_actions->setWaveformShown(shown);
    m_actions->setAudioStreams(m_waveform->streams(), m_waveform->audioStream());
}

// Each change flag updates only the parts that depend on it, so a selection change does not
// recompute the length.
void TimelinePane::onEditorChanged(EditorChanges what)
{
    const EditorState &state = m_editor.state();
    // The widget passes over a document whose line list is the one it has.
    if (what & EditorChange::document)
        m_timeline->setEvents(state.document->events());
    if (what & (EditorChange::document | EditorChange::video)) {
        // Over every line: only when they or the video change, never per tick.
        m_length = projectLength(state.document->events(), state.videoDuration);
        m_timeline->setLength(m_length);
        refreshTimeLabel();
    }
    if (what & EditorChange::zoom)
        m_timeline->setPxPerSecond(state.timelinePxPerSecond);
    if (what & EditorChange::multiSelect)
        m_multiSelect->setChecked(state.timelineMultiSelect);
    if (what & EditorChange::selection) {
        const QStringList &ids = state.selectedIds;
        m_timeline->setSelectedIds(QSet<QString>(ids.begin(), ids.end()));
        m_delete->setEnabled(!ids.isEmpty());
    }
    if (what & (EditorChange::document | EditorChange::selection)) {
        std::optional<AssEvent> single;
        // The actions get their own copy of the line only when exactly one line is selected and
        // that id is still in the document.
        if (state.selectedIds.size() == 1) {
            if (const AssEvent *line = findLine(*state.document, state.selectedIds.first()))
                single = *line;
        }
        m_actions->setSelection(int(state.selectedIds.size()), single);
    }
}

void TimelinePane::setPlayhead(Microseconds playhead)
{
    // An unchanged playhead skips the updates to the widget, the actions and the label.
    if (playhead == m_playhead)
        return;
    m_playhead = playhead;
    m_timeline->setPlayhead(playhead);
    m_actions->setPlayhead(playhead);
    refreshTimeLabel();
}

void TimelinePane::refreshTimeLabel()
{
    // Whether to show hours depends on the length, so both times share one format.
    const bool hours = showsHours(m_length);
    m_timeLabel->setText(formatTimelineTime(m_playhead, hours) + QStringLiteral(" / ")
                         + formatTimelineTime(m_length, hours));
}

} // namespace kolvane
