/*
 * Builds the top section of the style pane: a title with a selected-count chip, a hint shown while
 * the view is locked, the preset strip, the apply-to-all switch with its hint, and the
 * active-style box with a new-style button. refresh reads the editor's selection and the model's
 * view. A locked view disables the editing controls, and newStyle and choosePreset return early
 * when locked. Picking a style in the box goes straight to the editor, while presets and new
 * styles go through the model. Flipping the switch updates the model, refreshes this section and
 * emits applyToAllChanged for the sheet.
 */
#include "features/style_editor/style_target_section.h"

#include "common/theme/icons.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/message_bars.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/style_sheet_model.h"
#include "features/style_editor/new_style_dialog.h"
#include "features/style_editor/preset_strip.h"
#include "features/style_editor/style_pane_parts.h"
#include "features/style_editor/toggle_switch.h"
#include "features/style_editor/wheel_guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kolvane {

StyleTargetSection::StyleTargetSection(EditorController &editor,
                                       StyleSheetModel &model,
                                       MessageBars &messages,
                                       const CurrentLocalizations &l10n,
                                       QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_model(model)
    , m_messages(messages)
    , m_l10n(l10n)
{
    setObjectName(QStringLiteral("style-target"));
    auto *column = columnIn(this, 12);
    column->addWidget(buildHeader());
    // The hint's text comes from retranslateHints in retranslate.
    m_lockedHint = styleHintRow(QStringLiteral("style-locked-hint"), "selectSubtitleToEdit");
    column->addWidget(m_lockedHint);
    m_presets = new PresetStrip(m_l10n);
    connect(m_presets, &PresetStrip::chosen, this, &StyleTargetSection::choosePreset);
    column->addWidget(m_presets);
    column->addWidget(buildApplyToAll());
    column->addWidget(buildActiveStyle());

    // The first refresh runs through retranslate below, so the section shows the current state
    // before any editor change arrives.
    followStyleChanges(m_editor, this, [this] { refresh(); });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &StyleTargetSection::retranslate);
    retranslate();
}

QWidget *StyleTargetSection::buildHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel;
    QFont bold = m_title->font();
    bold.setWeight(QFont::Bold);
    // The title is bold at 1.1 times the default point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.1);
    m_title->setFont(bold);
    m_selected = new QLabel;
    m_selected->setObjectName(QStringLiteral("style-selected-count"));
    applyThemeStyle(*m_selected, ThemeStyle::countChip);
    row->addWidget(m_title, 1);
    row->addWidget(m_selected);
    return header;
}

QWidget *StyleTargetSection::buildApplyToAll()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_applyLabel = new QLabel;
    m_applyHint = new QLabel;
    m_applyHint->setObjectName(QStringLiteral("apply-to-all-hint"));
    m_applyHint->setWordWrap(true);
    m_applyHint->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(m_applyLabel);
    texts->addWidget(m_applyHint);
    m_applySwitch = new ToggleSwitch;
    m_applySwitch->setObjectName(QStringLiteral("apply-to-all"));
    // Refreshes at once for the new target, then emits, so the sheet can refresh the tabs and the
    // look section, which do not follow this switch themselves.
    connect(m_applySwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        m_model.setApplyToAll(on);
        refresh();
        emit applyToAllChanged();
    });
    row->addLayout(texts, 1);
    row->addWidget(m_applySwitch, 0, Qt::AlignVCenter);
    return box;
}

QWidget *StyleTargetSection::buildActiveStyle()
{
    auto *box = new QWidget;
    auto *column = columnIn(box, 6);
    m_activeLabel = new QLabel;
    m_activeStyle = new WheelGuarded<QComboBox>;
    m_activeStyle->setObjectName(QStringLiteral("active-style"));
    m_activeStyle->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Keeps the box wide enough for about 8 characters even when the style names are short.
    m_activeStyle->setMinimumContentsLength(8);
    m_activeStyle->setMinimumHeight(kStyleFieldHeight);
    m_activeLabel->setBuddy(m_activeStyle);
    // activated fires only on a user's choice. The index that refresh sets never reaches
    // setStyleOfSelected, and refresh also blocks the box's signals.
    connect(m_activeStyle, &QComboBox::activated, this, [this](int index) {
        m_editor.setStyleOfSelected(m_activeStyle->itemText(index));
    });
    m_newStyle = new QPushButton(appIcon(QStringLiteral("add")), {});
    m_newStyle->setObjectName(QStringLiteral("new-style"));
    m_newStyle->setProperty("tonal", true);
    m_newStyle->setFixedHeight(kStyleFieldHeight);
    applyThemeStyle(*m_newStyle, ThemeStyle::compactTonal);
    connect(m_newStyle, &QPushButton::clicked, this, &StyleTargetSection::newStyle);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(m_activeStyle, 1);
    row->addWidget(m_newStyle);
    column->addWidget(m_activeLabel);
    column->addLayout(row);
    return box;
}

void StyleTargetSection::refresh()
{
    // The chip hides at zero, but its text is still updated, so it is current when it shows again.
    const qsizetype selected = m_editor.state().selectedIds.size();
    const StyleSheetView view = m_model.view();
    const bool locked = view.locked();
    m_selected->setVisible(selected > 0);
    m_selected->setText(m_l10n.text("selectedCount", QString::number(selected)));
    m_lockedHint->setVisible(locked);
    m_presets->setLive(!locked);
    m_applyLabel->setEnabled(!locked);
    m_applySwitch->setEnabled(!locked);
    // The hint is visible only with apply-to-all on, and it names the base style that edits will
    // then go to.
    m_applyHint->setVisible(m_model.applyToAll());
    m_applyHint->setText(m_l10n.text("applyToAllSubtitlesHint", view.base.name));
    refreshActiveStyle(view);
}

void StyleTargetSection::refreshActiveStyle(const StyleSheetView &view)
{
    // Blocks the box's signals while it is cleared, refilled and re-indexed.
    const QSignalBlocker block(m_activeStyle);
    const QStringList names = m_editor.state().document->styles().names();
    QStringList shownNames;
    for (int i = 0; i < m_activeStyle->count(); ++i)
        shownNames.append(m_activeStyle->itemText(i));
    // Rebuilds only when the names or their order differ, so an unchanged list keeps its items.
    // Any rename rebuilds the whole list.
    if (shownNames != names) {
        m_activeStyle->clear();
        m_activeStyle->addItems(names);
    }
    // Locked, the pane shows the base style's values: name it too, rather
    // than leave an empty box over them.
    m_activeStyle->setCurrentIndex(
        int(names.indexOf(view.anchor ? view.anchor->style() : view.base.name)));
    m_activeStyle->setEnabled(!view.locked());
    m_newStyle->setEnabled(!view.locked());
}

void StyleTargetSection::newStyle()
{
    // Covers both the button and the sheet's newStyle.
    if (m_model.view().locked())
        return;
    // A cancelled dialog returns nothing and creates no style.
    if (const std::optional<QString> name = NewStyleDialog::ask(m_l10n, this))
        m_model.newStyle(*name);
}

void StyleTargetSection::choosePreset(const StylePreset &preset)
{
    if (m_model.view().locked())
        return;
    // Only a refused background box is reported; every other result stays silent.
    if (m_model.applyPreset(preset) == StyleSheetModel::PresetResult::refusedBox)
        m_messages.show({m_l10n.text("backgroundBoxStyleOnly")});
}

void StyleTargetSection::retranslate()
{
    m_title->setText(m_l10n.text("styleEditor"));
    // Fills the locked hint's text from its key.
    retranslateHints(*this, m_l10n);
    m_applyLabel->setText(m_l10n.text("applyToAllSubtitles"));
    m_applySwitch->setAccessibleName(m_l10n.text("applyToAllSubtitles"));
    m_activeLabel->setText(m_l10n.text("activeStyle"));
    m_activeStyle->setAccessibleName(m_l10n.text("activeStyle"));
    m_newStyle->setText(m_l10n.text("newStyle"));
    // The count and apply-to-all hint texts are built from localised strings, so a refresh
    // rebuilds them in the new language.
    refresh();
}

} // namespace kolvane
