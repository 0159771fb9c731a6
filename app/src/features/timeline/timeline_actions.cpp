/*
 * Builds the toolbar above the timeline. It has a selection set (split, optional style, edit,
 * duplicate, count chip with clear, set start or end to playhead, and nudges) and a zoom set;
 * setSelection shows one set or the other. An optional audio set adds a waveform toggle and an
 * audio stream chooser. Buttons call the EditorController directly or the callbacks in Actions,
 * while the owner pushes state in through setSelection, setPlayhead, setWaveformShown and
 * setAudioStreams. Each icon button keeps its tooltip key as a property, so retranslate can reread
 * every text when the language changes.
 */
#include "features/timeline/timeline_actions.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/retranslate.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

constexpr QSize kIconSize(18, 18);

// Creating the layout with an owner installs it as that owner's layout, with no margins.
[[nodiscard]] QHBoxLayout *row(QWidget *owner, int spacing = 2)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The tooltip also serves as the accessible name, since these buttons show only icons.
void setTip(QWidget *w, const QString &tip)
{
    w->setToolTip(tip);
    w->setAccessibleName(tip);
}

} // namespace

TimelineActions::TimelineActions(EditorController &editor,
                                 Actions actions,
                                 const CurrentLocalizations &l10n,
                                 QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_actions(std::move(actions))
    , m_l10n(l10n)
{
    auto *layout = row(this, 0);
    m_selectionSet = new QWidget(this);
    m_zoomSet = new QWidget(this);
    layout->addWidget(m_selectionSet);
    layout->addWidget(m_zoomSet);
    buildSelectionSet();
    buildZoomSet();
    // The audio set is built only when a waveform callback is given. Later code tests m_waveform
    // and m_audioStream for null instead.
    if (m_actions.showWaveform)
        buildAudioSet();
    layout->addStretch(1);
    // Runs after both sets are built because it touches the chip, the edit button and the split
    // button. A count of 0 shows the zoom set.
    setSelection(0, std::nullopt);
    retranslateOnLanguageChange(this, [this] { retranslate(); });
}

QToolButton *
TimelineActions::iconButton(const char *objectName, const QString &icon, const char *tooltipKey)
{
    // The button has no parent here and is reparented when a layout adds it.
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(appIcon(icon));
    button->setIconSize(kIconSize);
    button->setAutoRaise(true);
    // The key, not the text, is stored so retranslate can look the text up again.
    button->setProperty("tooltipKey", QByteArray(tooltipKey));
    setTip(button, m_l10n.text(tooltipKey));
    return button;
}

QToolButton *
TimelineActions::nudgeButton(const char *objectName, const QString &icon, const char *tooltipKey)
{
    QToolButton *button = iconButton(objectName, icon, tooltipKey);
    // Nudge buttons reuse iconButton, then get a white icon, a fixed 32 by 32 size and a raised
    // look.
    button->setIcon(appIcon(icon, Qt::white));
    button->setAutoRaise(false);
    button->setFixedSize(32, 32);
    applyThemeStyle(*button, ThemeStyle::nudgeButton);
    return button;
}

void TimelineActions::buildSelectionSet()
{
    auto *layout = row(m_selectionSet);
    m_split = iconButton("timeline-split", QStringLiteral("content_cut"), "splitAtPlayhead");
    connect(m_split, &QToolButton::clicked, this, [this] { m_editor.splitSelectedAtPlayhead(); });
    layout->addWidget(m_split);

    // The style button exists only when a style callback was given.
    if (m_actions.showStyle) {
        QToolButton *style = iconButton("timeline-style", QStringLiteral("palette"), "tabStyle");
        connect(style, &QToolButton::clicked, this, [this] { m_actions.showStyle(); });
        layout->addWidget(style);
    }

    m_edit = iconButton("timeline-edit", QStringLiteral("edit"), "editSubtitle");
    // Edit acts only on a single selection, and only when an edit callback exists.
    connect(m_edit, &QToolButton::clicked, this, [this] {
        if (m_single && m_actions.edit)
            m_actions.edit(m_single->id());
    });
    layout->addWidget(m_edit);

    QToolButton *duplicate
        = iconButton("timeline-duplicate", QStringLiteral("content_copy"), "duplicateSubtitles");
    connect(duplicate, &QToolButton::clicked, this, [this] { m_editor.duplicateSelected(); });
    layout->addWidget(duplicate);

    // The chip shows the count and a clear button, and is visible only when more than one line is
    // selected.
    m_chip = new QWidget;
    m_chip->setObjectName(QStringLiteral("timeline-selection-chip"));
    applyThemeStyle(*m_chip, ThemeStyle::selectionChip);
    auto *chipRow = row(m_chip, 0);
    chipRow->setContentsMargins(10, 0, 2, 0);
    m_chipLabel = new QLabel;
    QFont chipFont = m_chipLabel->font();
    chipFont.setPointSizeF(11);
    m_chipLabel->setFont(chipFont);
    chipRow->addWidget(m_chipLabel);
    QToolButton *clear
        = iconButton("timeline-clear-selection", QStringLiteral("close"), "clearSelection");
    clear->setIconSize(QSize(16, 16));
    connect(clear, &QToolButton::clicked, this, [this] { m_editor.clearSelection(); });
    chipRow->addWidget(clear);
    layout->addWidget(m_chip);

    m_setStart = iconButton("set-start", QStringLiteral("keyboard_tab_rtl"), "setStartToPlayhead");
    connect(m_setStart, &QToolButton::clicked, this, [this] {
        m_editor.setSelectedEdgeToPlayhead(SubtitleEdge::start);
    });
    layout->addWidget(m_setStart);
    m_setEnd = iconButton("set-end", QStringLiteral("keyboard_tab"), "setEndToPlayhead");
    connect(m_setEnd, &QToolButton::clicked, this, [this] {
        m_editor.setSelectedEdgeToPlayhead(SubtitleEdge::end);
    });
    layout->addWidget(m_setEnd);

    layout->addSpacing(4);
    QToolButton *back
        = nudgeButton("timeline-back", QStringLiteral("chevron_left"), "shiftBack100");
    // Moves the selected lines by 100 ms earlier or later per click.
    connect(back, &QToolButton::clicked, this, [this] { m_editor.shiftSelected(-100ms); });
    layout->addWidget(back);
    layout->addSpacing(4);
    QToolButton *forward
        = nudgeButton("timeline-forward", QStringLiteral("chevron_right"), "shiftForward100");
    connect(forward, &QToolButton::clicked, this, [this] { m_editor.shiftSelected(100ms); });
    layout->addWidget(forward);
    layout->addSpacing(4);
}

void TimelineActions::buildZoomSet()
{
    auto *layout = row(m_zoomSet);
    QToolButton *out = iconButton("timeline-zoom-out", QStringLiteral("zoom_out"), "zoomOut");
    // The zoom and fit callbacks are called unchecked, so Actions has to provide them.
    connect(out, &QToolButton::clicked, this, [this] { m_actions.zoomOut(); });
    layout->addWidget(out);
    QToolButton *in = iconButton("timeline-zoom-in", QStringLiteral("zoom_in"), "zoomIn");
    connect(in, &QToolButton::clicked, this, [this] { m_actions.zoomIn(); });
    layout->addWidget(in);
    m_fit = iconButton("timeline-fit", QStringLiteral("fit_screen"), "timelineFit");
    m_fit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_fit, &QToolButton::clicked, this, [this] { m_actions.fit(); });
    layout->addWidget(m_fit);
}

void TimelineActions::buildAudioSet()
{
    auto *audio = new QWidget(this);
    auto *layout = row(audio);
    layout->setContentsMargins(6, 0, 0, 0);
    m_waveform = new QToolButton;
    m_waveform->setObjectName(QStringLiteral("timeline-waveform"));
    m_waveform->setCheckable(true);
    m_waveform->setAutoRaise(true);
    m_waveform->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // toggled also fires when setWaveformShown changes the check state, so the callback runs for
    // those changes as well.
    connect(m_waveform, &QToolButton::toggled, this, [this](bool shown) {
        m_actions.showWaveform(shown);
    });
    layout->addWidget(m_waveform);
    m_audioStream = new QComboBox;
    m_audioStream->setObjectName(QStringLiteral("timeline-audio-stream"));
    m_audioStream->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The chooser stays hidden until setAudioStreams gives it more than one stream.
    m_audioStream->setVisible(false);
    // activated is emitted only for a user's choice, not when the index is set in code.
    connect(m_audioStream, &QComboBox::activated, this, [this](int index) {
        if (m_actions.chooseAudioStream)
            m_actions.chooseAudioStream(index);
    });
    layout->addWidget(m_audioStream);
    // Added to the top-level row after the zoom set. The constructor adds the stretch only after
    // this call.
    qobject_cast<QHBoxLayout *>(this->layout())->addWidget(audio);
}

void TimelineActions::setWaveformShown(bool shown)
{
    // Without an audio set this does nothing.
    if (m_waveform)
        m_waveform->setChecked(shown);
}

void TimelineActions::setAudioStreams(const QList<AudioStreamInfo> &streams, int chosen)
{
    if (!m_audioStream)
        return;
    m_streams = streams;
    retranslateStreams();
    // Blocks the combo box's signals while the chosen index is set from outside.
    const QSignalBlocker quiet(m_audioStream);
    m_audioStream->setCurrentIndex(chosen);
    // One stream leaves nothing to choose, so the chooser is shown only for two or more.
    m_audioStream->setVisible(streams.size() > 1);
}

void TimelineActions::retranslateStreams()
{
    const QSignalBlocker quiet(m_audioStream);
    // The current index is kept across the clear and refill, so a language change keeps the
    // choice.
    const int current = m_audioStream->currentIndex();
    m_audioStream->clear();
    for (const AudioStreamInfo &stream : std::as_const(m_streams)) {
        // The stream's own words (language, title, codec) are not translated.
        QStringList details{stream.title.isEmpty() ? stream.language : stream.title, stream.codec};
        details.removeAll(QString());
        m_audioStream->addItem(
            m_l10n.text("waveformAudioStream", QString::number(stream.ordinal + 1))
            + QStringLiteral(" · ") + details.join(QStringLiteral(" · ")));
    }
    m_audioStream->setCurrentIndex(current);
}

void TimelineActions::retranslate()
{
    // Covers every tool button with a stored key. The waveform button has none and gets its texts
    // below.
    for (QToolButton *button : findChildren<QToolButton *>()) {
        const QByteArray key = button->property("tooltipKey").toByteArray();
        if (!key.isEmpty())
            setTip(button, m_l10n.text(key.constData()));
    }
    m_fit->setText(m_l10n.text("timelineFit"));
    m_chipLabel->setText(m_l10n.text("selectedCount", QString::number(m_count)));
    if (m_waveform) {
        m_waveform->setText(m_l10n.text("timelineWaveform"));
        m_waveform->setAccessibleName(m_l10n.text("timelineWaveform"));
        m_waveform->setToolTip(m_l10n.text("timelineWaveformTooltip"));
        // The stream label filled with an empty number and trimmed serves as the combo box's name.
        m_audioStream->setAccessibleName(m_l10n.text("waveformAudioStream", QString()).trimmed());
        retranslateStreams();
    }
}

void TimelineActions::setSelection(int count, std::optional<AssEvent> single)
{
    m_count = count;
    m_single = std::move(single);
    // The selection and zoom sets never show together. Any selection replaces the zoom controls.
    m_selectionSet->setVisible(count > 0);
    m_zoomSet->setVisible(count == 0);
    m_chip->setVisible(count > 1);
    m_chipLabel->setText(m_l10n.text("selectedCount", QString::number(count)));
    // Edit and the two set-to-playhead buttons need exactly one line.
    m_edit->setEnabled(m_single.has_value());
    m_setStart->setEnabled(m_single.has_value());
    m_setEnd->setEnabled(m_single.has_value());
    refreshSplit();
}

void TimelineActions::setPlayhead(std::chrono::microseconds playhead)
{
    m_playhead = playhead;
    refreshSplit();
}

void TimelineActions::refreshSplit()
{
    // Split is enabled only for a single line whose splitPoint at the playhead yields a value.
    // This is why both setSelection and setPlayhead refresh it.
    m_split->setEnabled(m_single && EditorController::splitPoint(*m_single, m_playhead));
}

} // namespace kolvane
