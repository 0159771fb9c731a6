/*
 * Builds the transition panel: two preset combo boxes and two duration sliders feed a
 * TransitionDraft, and the apply button passes the draft's pending changes to the editor. Each
 * combo box and slider handler changes the draft and then calls refresh, which rewrites the
 * controls from the draft with their signals blocked, so the rewrite does not come back as another
 * edit. followEditor reloads the draft whenever followStyleChanges reports a change. retranslate
 * sets all texts, including the item texts, and then refreshes.
 */
#include "features/style_editor/transition_section.h"

#include "common/theme/icons.h"
#include "common/theme/theme_styles.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/transition_names.h"
#include "features/style_editor/style_pane_parts.h"
#include "features/style_editor/wheel_guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// Each combo item stores its preset as an int under this role, so refresh and the handlers find
// presets by data, never by row or text.
constexpr int kPresetRole = Qt::UserRole + 1;

// Gives the localisation key of a preset's name; retranslate uses it to set each item's text.
QByteArray presetKey(TransitionPreset preset)
{
    return transitionNameKey(preset);
}

QLabel *boldLabel()
{
    auto *label = new QLabel;
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);
    return label;
}

// The label takes the stretch, which pushes the value to the trailing end of the row.
QHBoxLayout *labelRow(QLabel *label, QLabel *value)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label, 1);
    row->addWidget(value);
    return row;
}

} // namespace

TransitionSection::TransitionSection(EditorController &editor,
                                     const CurrentLocalizations &l10n,
                                     QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_title(boldLabel())
    , m_inLabel(new QLabel)
    , m_inMsLabel(new QLabel)
    , m_inMsValue(new QLabel)
    , m_outLabel(new QLabel)
    , m_outMsLabel(new QLabel)
    , m_outMsValue(new QLabel)
    , m_in(makePresetBox(QStringLiteral("transition-in"), TransitionDraft::entranceChoices()))
    , m_out(makePresetBox(QStringLiteral("transition-out"), TransitionDraft::exitChoices()))
    , m_inSlider(makeDurationSlider(QStringLiteral("transition-in")))
    , m_outSlider(makeDurationSlider(QStringLiteral("transition-out")))
    , m_forcedFade(new QLabel)
    , m_apply(new QPushButton)
{
    setObjectName(QStringLiteral("transition-section"));
    m_forcedFade->setObjectName(QStringLiteral("transition-forced-fade"));
    m_forcedFade->setWordWrap(true);
    applyThemeStyle(*m_forcedFade, ThemeStyle::warningText);
    m_apply->setObjectName(QStringLiteral("apply-transition"));
    m_apply->setProperty("tonal", true);
    m_apply->setIcon(appIcon(QStringLiteral("star_shine")));
    // The buddy lets the label's mnemonic move focus to the box.
    m_inLabel->setBuddy(m_in);
    m_outLabel->setBuddy(m_out);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_title);
    column->addWidget(m_inLabel);
    column->addWidget(m_in);
    column->addLayout(labelRow(m_inMsLabel, m_inMsValue));
    column->addWidget(m_inSlider);
    column->addSpacing(4);
    column->addWidget(m_outLabel);
    column->addWidget(m_out);
    column->addLayout(labelRow(m_outMsLabel, m_outMsValue));
    column->addWidget(m_outSlider);
    column->addWidget(m_forcedFade);
    column->addSpacing(4);
    column->addWidget(m_apply, 0, Qt::AlignLeading);

    // activated is emitted only for a choice made by the user, never for refresh's own
    // setCurrentIndex.
    connect(m_in, &QComboBox::activated, this, [this](int index) {
        m_draft.chooseEntrance(TransitionPreset(m_in->itemData(index, kPresetRole).toInt()));
        refresh();
    });
    connect(m_out, &QComboBox::activated, this, [this](int index) {
        m_draft.chooseExit(TransitionPreset(m_out->itemData(index, kPresetRole).toInt()));
        refresh();
    });
    // valueChanged also fires while the slider is dragged, so the draft follows the drag; refresh
    // leaves a held slider where it is.
    connect(m_inSlider, &QSlider::valueChanged, this, [this](int value) {
        m_draft.setEntranceMs(value);
        refresh();
    });
    connect(m_outSlider, &QSlider::valueChanged, this, [this](int value) {
        m_draft.setExitMs(value);
        refresh();
    });
    connect(m_apply, &QPushButton::clicked, this, &TransitionSection::apply);
    // The draft follows the selected lines; other changes keep the user's choices.
    followStyleChanges(m_editor, this, [this] { followEditor(); });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &TransitionSection::retranslate);
    // retranslate fills the item texts and refreshes with the empty draft, then followEditor loads
    // the selected lines into it.
    retranslate();
    followEditor();
}

QComboBox *TransitionSection::makePresetBox(const QString &id,
                                            const QList<TransitionPreset> &choices)
{
    // WheelGuarded leaves the wheel to the scrolling pane unless the box has focus.
    auto *box = new WheelGuarded<QComboBox>;
    box->setObjectName(id);
    box->setMinimumHeight(32);
    for (TransitionPreset preset : choices) {
        // The item starts without text; retranslate gives it its localised name.
        box->addItem({});
        const int row = box->count() - 1;
        box->setItemData(row, int(preset), kPresetRole);
        // The accessible description is a fixed id built from the box id and the preset id, so it
        // does not change with the language.
        box->setItemData(row,
                         id + QStringLiteral("-item-") + transitionPresetId(preset),
                         Qt::AccessibleDescriptionRole);
    }
    return box;
}

QSlider *TransitionSection::makeDurationSlider(const QString &id)
{
    auto *slider = new WheelGuarded<QSlider>(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("slider-") + id);
    // The page step is five single steps.
    slider->setRange(kMinTransitionMs, kMaxTransitionMs);
    slider->setSingleStep(TransitionDraft::kStepMs);
    slider->setPageStep(TransitionDraft::kStepMs * 5);
    return slider;
}

void TransitionSection::followEditor()
{
    // Loads the draft from the lines selected in the editor's current state, then shows it.
    m_draft.syncFrom(selectedLines(m_editor.state()));
    refresh();
}

void TransitionSection::refresh()
{
    const TransitionChanges &pending = m_draft.pending();
    // Slide presets are disabled, with a tooltip, while the draft is slide-locked; then the
    // pending preset is selected.
    const auto showPreset = [this](QComboBox *box, const std::optional<TransitionPreset> &preset) {
        const QSignalBlocker block(box);
        // Without a QStandardItemModel behind the box, no item is disabled, but the current index
        // is still set.
        auto *model = qobject_cast<QStandardItemModel *>(box->model());
        for (int row = 0; row < box->count(); ++row) {
            const auto choice = TransitionPreset(box->itemData(row, kPresetRole).toInt());
            const bool refused = m_draft.slideLocked() && isSlide(choice);
            if (QStandardItem *item = model ? model->item(row) : nullptr) {
                item->setEnabled(!refused);
                item->setToolTip(refused ? m_l10n.text("transitionSlideDisabled") : QString());
            }
        }
        // A mixed value, or a preset that is not in the box, gives -1, which shows the "mixed"
        // placeholder set in retranslate.
        box->setCurrentIndex(preset ? box->findData(int(*preset), kPresetRole) : -1);
    };
    showPreset(m_in, pending.inPreset);
    showPreset(m_out, pending.outPreset);
    const auto showMs = [this](QSlider *slider, QLabel *value, const std::optional<int> &ms) {
        // A slider the user is holding is not moved under the pointer; its value label is still
        // updated.
        if (!slider->isSliderDown()) {
            const QSignalBlocker block(slider);
            // With no common duration the slider rests at kShownWhenMixed, while the label reads
            // "mixed".
            slider->setValue(ms.value_or(TransitionDraft::kShownWhenMixed));
        }
        value->setText(ms ? QString::number(*ms) : m_l10n.text("transitionMixed"));
    };
    showMs(m_inSlider, m_inMsValue, pending.inMs);
    showMs(m_outSlider, m_outMsValue, pending.outMs);
    m_forcedFade->setVisible(m_draft.forcedFade());
    m_apply->setEnabled(m_draft.canApply());
}

void TransitionSection::retranslate()
{
    m_title->setText(m_l10n.text("transition"));
    m_inLabel->setText(m_l10n.text("transitionEntrance"));
    m_outLabel->setText(m_l10n.text("transitionExit"));
    m_inMsLabel->setText(m_l10n.text("transitionEntranceDuration"));
    m_outMsLabel->setText(m_l10n.text("transitionExitDuration"));
    m_in->setAccessibleName(m_l10n.text("transitionEntrance"));
    m_out->setAccessibleName(m_l10n.text("transitionExit"));
    m_inSlider->setAccessibleName(m_l10n.text("transitionEntranceDuration"));
    m_outSlider->setAccessibleName(m_l10n.text("transitionExitDuration"));
    m_forcedFade->setText(m_l10n.text("transitionExitForcedFade"));
    m_apply->setText(m_l10n.text("applyTransitionToSelected"));
    // The placeholder and the item texts are set again for both boxes in the current language.
    for (QComboBox *box : {m_in, m_out}) {
        box->setPlaceholderText(m_l10n.text("transitionMixed"));
        for (int row = 0; row < box->count(); ++row) {
            const auto preset = TransitionPreset(box->itemData(row, kPresetRole).toInt());
            box->setItemText(row, m_l10n.text(presetKey(preset).constData()));
        }
    }
    // refresh sets the slide tooltips and the "mixed" labels again, this time in the new language.
    refresh();
}

void TransitionSection::apply()
{
    // canApply is checked again here instead of relying on the button's enabled state; the pending
    // changes go to the editor in one call.
    if (m_draft.canApply())
        m_editor.setTransitionOfSelected(m_draft.pending());
}

} // namespace kolvane
