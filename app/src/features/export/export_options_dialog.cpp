/*
 * Asks for the container, the subtitle method and the quality preset before an export. Each choice
 * is an exclusive QButtonGroup whose button ids are the enum values cast to int. options() reads
 * the three checked ids back into an ExportOptions, and ask returns that only when the dialog is
 * accepted. followChoice runs once the widgets exist and again whenever the container or method
 * toggles: it greys the presets for a track export and shows the text-only note for a track
 * outside MKV. The build helpers must run first, since followChoice reads m_presetList and
 * m_textOnlyNote.
 */
#include "features/export/export_options_dialog.h"

#include "common/theme/app_theme.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/dialog_title.h"
#include "core/l10n/app_localizations.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// The content is fixed to this width and the scroll area's minimum width matches it, so the
// horizontal scroll bar can stay off.
constexpr int kContentWidth = 420;

struct PresetRow
{
    ExportPreset preset;
    const char *title;
    const char *hint;
};

// The order of these rows is the order of the preset radios; title and hint are translation keys.
constexpr PresetRow kPresetRows[] = {
    {ExportPreset::fast, "presetFast", "presetFastHint"},
    {ExportPreset::standard, "presetStandard", "presetStandardHint"},
    {ExportPreset::quality, "presetQuality", "presetQualityHint"},
};

// A demi-bold translated heading for each section.
QLabel *sectionLabel(const char *key, const AppLocalizations &l10n)
{
    auto *label = new QLabel(l10n.text(key));
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace

ExportOptionsDialog::ExportOptionsDialog(const ExportOptions &start,
                                         const AppLocalizations &l10n,
                                         QWidget *parent)
    : QDialog(parent)
    , m_containers(new QButtonGroup(this))
    , m_presets(new QButtonGroup(this))
    , m_methods(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("export-options-dialog"));
    setWindowTitle(l10n.text("exportOptionsTitle"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    column->addWidget(dialogTitle(l10n.text("exportOptionsTitle")));

    auto *content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    rows->addWidget(sectionLabel("exportFormat", l10n));
    rows->addWidget(buildFormat(start.container, l10n));
    rows->addSpacing(12);
    rows->addWidget(sectionLabel("exportSubtitles", l10n));
    rows->addWidget(buildMethods(start.method, l10n));
    rows->addSpacing(12);
    rows->addWidget(sectionLabel("exportQuality", l10n));
    // Kept in m_presetList so that followChoice can enable or disable the whole list at once.
    m_presetList = buildPresets(start.preset, l10n);
    rows->addWidget(m_presetList);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("export-options-scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->setMinimumWidth(kContentWidth);
    // The scroll area asks for at least the content's full height, so all options start out
    // visible.
    scroll->setMinimumHeight(content->sizeHint().height());
    column->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel = buttons->addButton(l10n.text("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("export-options-cancel"));
    QPushButton *render
        = buttons->addButton(l10n.text("startExport"), QDialogButtonBox::AcceptRole);
    render->setObjectName(QStringLiteral("export-options-render"));
    render->setProperty("filled", true);
    render->setDefault(true);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // idToggled fires for the button that turns off and the one that turns on, so followChoice may
    // run twice per switch; it only reads the current state, so that is harmless.
    connect(m_containers, &QButtonGroup::idToggled, this, &ExportOptionsDialog::followChoice);
    connect(m_methods, &QButtonGroup::idToggled, this, &ExportOptionsDialog::followChoice);
    // Sets the initial enabled and visible state for the starting options, since no toggle has
    // fired yet.
    followChoice();
}

QWidget *ExportOptionsDialog::buildMethods(ExportMethod start, const AppLocalizations &l10n)
{
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    // Each id is int(method), which options() casts back to ExportMethod.
    const std::pair<ExportMethod, const char *> all[]
        = {{ExportMethod::burn, "exportBurnIn"}, {ExportMethod::track, "exportAsTrack"}};
    for (const auto &[method, key] : all) {
        auto *radio = new QRadioButton(l10n.text(key));
        radio->setObjectName(QStringLiteral("export-method-") + methodName(method));
        radio->setAccessibleName(l10n.text(key));
        radio->setChecked(method == start);
        m_methods->addButton(radio, int(method));
        rows->addWidget(radio);
    }
    m_textOnlyNote = new QLabel(l10n.text("exportTrackTextOnly"));
    m_textOnlyNote->setObjectName(QStringLiteral("export-track-text-only"));
    m_textOnlyNote->setWordWrap(true);
    // Placeholder colour, so the note reads as secondary to the radio labels.
    m_textOnlyNote->setForegroundRole(QPalette::PlaceholderText);
    rows->addWidget(m_textOnlyNote);
    return list;
}

void ExportOptionsDialog::followChoice()
{
    const ExportOptions chosen = options();
    const bool track = chosen.method == ExportMethod::track;
    // A track export leaves the presets disabled, so the quality choice only applies to a burn.
    m_presetList->setEnabled(!track);
    // Hidden but kept in the layout: the dialog does not jump as the choice changes.
    QSizePolicy policy = m_textOnlyNote->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_textOnlyNote->setSizePolicy(policy);
    // A track in MP4 or MOV shows the note; a track in MKV, or any burn, hides it.
    m_textOnlyNote->setVisible(track && chosen.container != ExportContainer::mkv);
}

QWidget *ExportOptionsDialog::buildFormat(ExportContainer start, const AppLocalizations &l10n)
{
    auto *segments = new QWidget;
    segments->setObjectName(QStringLiteral("export-format"));
    segments->setAccessibleName(l10n.text("exportFormat"));
    applyThemeStyle(*segments, ThemeStyle::segmentedButtons);
    // Joined segments read left to right in every language, like the file names.
    segments->setLayoutDirection(Qt::LeftToRight);
    auto *row = new QHBoxLayout(segments);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const ExportContainer all[]
        = {ExportContainer::mp4, ExportContainer::mkv, ExportContainer::mov};
    for (const ExportContainer container : all) {
        const QString name = containerExtension(container);
        auto *button = new QPushButton(name.toUpper());
        // The position sets the object name used by the segmented style: MP4 gets "first", MKV
        // "middle" and MOV "last".
        button->setObjectName(container == all[0]   ? QStringLiteral("first")
                              : container == all[2] ? QStringLiteral("last")
                                                    : QStringLiteral("middle"));
        // The stable name lives in the "identifier" property, because objectName is taken by the
        // position.
        button->setProperty("identifier", QStringLiteral("export-format-") + name);
        button->setAccessibleName(name.toUpper());
        // Checkable buttons in the exclusive group behave like radio segments, one checked at a
        // time.
        button->setCheckable(true);
        button->setChecked(container == start);
        m_containers->addButton(button, int(container));
        // A stretch of 1 for every button gives the segments equal widths.
        row->addWidget(button, 1);
    }
    return segments;
}

QWidget *ExportOptionsDialog::buildPresets(ExportPreset start, const AppLocalizations &l10n)
{
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const PresetRow &row : kPresetRows) {
        auto *radio = new QRadioButton(l10n.text(row.title));
        radio->setObjectName(QStringLiteral("export-preset-") + presetName(row.preset));
        radio->setAccessibleName(l10n.text(row.title));
        // The hint also serves as the radio's accessible description, so screen readers get it
        // together with the title.
        radio->setAccessibleDescription(l10n.text(row.hint));
        radio->setChecked(row.preset == start);
        m_presets->addButton(radio, int(row.preset));
        auto *hint = new QLabel(l10n.text(row.hint));
        hint->setWordWrap(true);
        hint->setForegroundRole(QPalette::PlaceholderText);
        // Under the title, not under the round indicator; mirrored right to left.
        auto *hintRow = new QHBoxLayout;
        hintRow->setContentsMargins(0, 0, 0, 4);
        // The indent equals the style's indicator width plus the label spacing, which lines the
        // hint up with the title text.
        hintRow->addSpacing(radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                            + radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing));
        hintRow->addWidget(hint, 1);
        rows->addWidget(radio);
        rows->addLayout(hintRow);
    }
    return list;
}

ExportOptions ExportOptionsDialog::options() const
{
    // Casts each group's checked id back to its enum, the reverse of the int ids given in the
    // build helpers.
    return {static_cast<ExportContainer>(m_containers->checkedId()),
            static_cast<ExportPreset>(m_presets->checkedId()),
            static_cast<ExportMethod>(m_methods->checkedId())};
}

std::optional<ExportOptions>
ExportOptionsDialog::ask(QWidget *parent, const ExportOptions &start, const AppLocalizations &l10n)
{
    // The QPointer turns null if the dialog is destroyed during exec, and then nothing is read
    // from it.
    QPointer<ExportOptionsDialog> dialog = new ExportOptionsDialog(start, l10n, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    // Read before the delete; on rejection the choice is dropped.
    const ExportOptions chosen = dialog->options();
    delete dialog;
    if (!accepted)
        return std::nullopt;
    return chosen;
}

} // namespace kolvane
