/*
 * Builds the transport row under the preview and keeps it in step with the editor in both
 * directions. The buttons and the slider call EditorController::setPlayhead or togglePlay, and the
 * editor's playheadChanged and changed signals come back through setPlayhead, followLength and
 * followPlaying. The playhead is kept here in microseconds and shown twice: as the slider's
 * millisecond value and as ASS time in a TimeLabel. Both programmatic slider updates (range and
 * value) run under a QSignalBlocker, so showing a playhead never feeds back into setPlayhead.
 */
#include "features/preview/controls_bar.h"

#include "common/theme/icons.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/preview/preview_time.h"
#include "core/timeline/timeline_layout.h"
#include "features/preview/jump_slider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace kolvane {
namespace {

// Makes a flat, auto-raised button with a 20-pixel icon; `id` becomes its object name.
QToolButton *toolButton(const QString &icon, const QString &id, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(id);
    button->setAutoRaise(true);
    button->setIcon(appIcon(icon));
    button->setIconSize(QSize(20, 20));
    return button;
}

// Asks for room for the whole time (kept as its tooltip) while it shows the
// text cut to fit: a label asking for its cut text would never get more back.
class TimeLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // The width is the full time text in the tooltip plus 4 pixels, so the layout offers room for
    // the whole time even while the shown text is elided.
    [[nodiscard]] QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(toolTip()) + 4, QLabel::sizeHint().height()};
    }
    // The label may shrink down to 24 pixels; anything below its natural width shows the time with
    // an ellipsis.
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return {24, QLabel::minimumSizeHint().height()};
    }

protected:
    // Re-elides from the tooltip, not from the current text, so widening the label brings back
    // characters that were cut.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(toolTip(), Qt::ElideRight, width()));
    }
};

} // namespace

ControlsBar::ControlsBar(EditorController &editor, CurrentLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_play(toolButton(QStringLiteral("play_arrow"), QStringLiteral("controls-play"), this))
    , m_back(toolButton(QStringLiteral("fast_rewind"), QStringLiteral("controls-back"), this))
    , m_forward(
          toolButton(QStringLiteral("fast_forward"), QStringLiteral("controls-forward"), this))
    , m_slider(new JumpSlider(Qt::Horizontal, this))
    , m_time(new TimeLabel(this))
{
    m_slider->setObjectName(QStringLiteral("controls-slider"));
    // Room for the usual time; cut with an ellipsis only when squeezed further.
    m_time->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    for (QWidget *w : {static_cast<QWidget *>(m_play),
                       static_cast<QWidget *>(m_back),
                       static_cast<QWidget *>(m_forward)})
        row->addWidget(w);
    row->addWidget(m_slider, 1);
    row->addWidget(m_time);

    connect(m_play, &QToolButton::clicked, &m_editor, &EditorController::togglePlay);
    // One second back, held at zero so the playhead never goes negative.
    connect(m_back, &QToolButton::clicked, this, [this] {
        m_editor.setPlayhead(
            std::max(std::chrono::microseconds(0), m_playhead - std::chrono::seconds(1)));
    });
    connect(m_forward, &QToolButton::clicked, this, [this] {
        m_editor.setPlayhead(m_playhead + std::chrono::seconds(1));
    });
    // Slider values are milliseconds; they convert losslessly to the editor's microseconds.
    connect(m_slider, &QSlider::valueChanged, this, [this](int ms) {
        m_editor.setPlayhead(std::chrono::milliseconds(ms));
    });
    // Arrow keys move 100 ms, page keys one second.
    m_slider->setSingleStep(100);
    m_slider->setPageStep(1000);
    connect(&m_editor, &EditorController::playheadChanged, this, &ControlsBar::setPlayhead);
    // Only document or video changes can move the slider's end, and only the playing flag changes
    // the play icon; other changes are ignored here.
    connect(&m_editor, &EditorController::changed, this, [this](EditorChanges what) {
        if (what & (EditorChange::document | EditorChange::video))
            followLength();
        if (what & EditorChange::playing)
            followPlaying();
    });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &ControlsBar::retranslate);
    // Seeds the bar from the editor's current state, since none of the signals above has fired
    // yet.
    m_playhead = m_editor.state().playhead;
    followLength();
    followPlaying();
}

// Stores the playhead before showing it, because showPlayhead reads m_playhead.
void ControlsBar::setPlayhead(std::chrono::microseconds playhead)
{
    m_playhead = playhead;
    showPlayhead();
}

void ControlsBar::followLength()
{
    const EditorState &state = m_editor.state();
    // The whole project as the timeline measures it is reachable, never less
    // than two minutes without a video; with one, the slider spans the video.
    // Measured over every line: never per playhead tick.
    const auto project = std::chrono::ceil<std::chrono::milliseconds>(
        projectLength(state.document->events(), state.videoDuration));
    // A zero or negative duration counts as no video, so the two-minute minimum applies. For
    // example, a project measured at 45 000 ms without video still gets a 120 000 ms slider.
    const bool video = state.videoDuration && *state.videoDuration > std::chrono::microseconds(0);
    const auto length = video ? project : std::max(project, kMinimumRange);
    // Blocked so that a range change that clamps the value does not emit valueChanged and move the
    // editor's playhead.
    const QSignalBlocker quiet(m_slider);
    // QSlider holds an int, so the range is capped at INT_MAX milliseconds, about 24.8 days.
    m_slider->setRange(0, int(std::min<qint64>(length.count(), INT_MAX)));
    showPlayhead();
}

// Swaps the play/pause icon, then retranslate picks the tooltip that matches it.
void ControlsBar::followPlaying()
{
    m_play->setIcon(appIcon(m_editor.state().isPlaying ? QStringLiteral("pause")
                                                       : QStringLiteral("play_arrow")));
    retranslate();
}

void ControlsBar::showPlayhead()
{
    // Truncates to whole milliseconds: 1 234 567 µs puts the slider at 1 234.
    const qint64 ms = m_playhead.count() / 1000;
    const QSignalBlocker quiet(m_slider);
    // A playhead past the end pins the handle at the maximum instead of leaving the range.
    m_slider->setValue(int(std::clamp<qint64>(ms, 0, m_slider->maximum())));
    const QString text = formatAssTime(m_playhead);
    // Only a change in the text's length asks the layout for a new size, so most ticks skip
    // updateGeometry.
    const bool longer = text.size() != m_time->toolTip().size();
    m_time->setToolTip(text);
    m_time->setAccessibleName(text);
    if (longer)
        m_time->updateGeometry();
    // Elided here as well, because resizeEvent only runs when the size changes, not when the time
    // does.
    m_time->setText(
        m_time->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, m_time->width())));
}

void ControlsBar::retranslate()
{
    // The tooltip names what a click would do: pause while playing, play otherwise.
    const char *play = m_editor.state().isPlaying ? "pause" : "play";
    m_play->setToolTip(m_l10n.text(play));
    m_play->setAccessibleName(m_l10n.text(play));
    m_back->setToolTip(m_l10n.text("back1s"));
    m_back->setAccessibleName(m_l10n.text("back1s"));
    m_forward->setToolTip(m_l10n.text("forward1s"));
    m_forward->setAccessibleName(m_l10n.text("forward1s"));
    m_slider->setAccessibleName(m_l10n.text("timelinePosition"));
    // The time label is named by its full time, which needs no translation.
    m_time->setAccessibleName(m_time->toolTip());
}

} // namespace kolvane
