/*
 * Builds the text-shape section of the style pane: four format toggles, four slider rows, the font
 * field, the alignment field and three margin fields, stacked in one column. Each control writes
 * straight to the StyleSheetModel. refresh reads the model's view back into the toggles, sliders,
 * alignment and margins, and disables them while the view is locked. refresh runs on every style
 * change the editor reports, after a toggle click, when a margin field finishes editing, and at
 * the end of retranslate, which the constructor calls last so the controls start out filled.
 */
#include "features/style_editor/line_look_section.h"

#include "common/theme/theme_styles.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/style_sheet_model.h"
#include "core/style_editor/style_sliders.h"
#include "features/style_editor/alignment_field.h"
#include "features/style_editor/style_font_field.h"
#include "features/style_editor/style_pane_parts.h"
#include "features/style_editor/style_slider_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// The order of this table is the order of the buttons in m_formats; refresh and retranslate look
// entries up by the button's index, so the two must stay aligned.
const struct
{
    const char *id;
    const char *key;
    LineProperty property;
    const char *letter; // stands for the icon, drawn in its own look
} kFormats[] = {{"bold", "toolBold", LineProperty::bold, "B"},
                {"italic", "formatItalic", LineProperty::italic, "I"},
                {"underline", "formatUnderline", LineProperty::underline, "U"},
                {"strikeOut", "formatStrikethrough", LineProperty::strikeOut, "S"}};

// Walked by index alongside m_margins and m_marginLabels, so the entry order is also the order of
// the fields on screen.
const struct
{
    const char *id;
    const char *key;
    LineProperty property;
} kMargins[] = {{"margin-left", "marginLeft", LineProperty::marginL},
                {"margin-right", "marginRight", LineProperty::marginR},
                {"margin-vertical", "marginVertical", LineProperty::marginV}};

// A margin that is not a whole number in the shown style reads as "0".
QString marginText(const AssStyle &shown, LineProperty property)
{
    return QString::number(lineValueInteger(styleValue(shown, property)).value_or(0));
}

} // namespace

LineLookSection::LineLookSection(EditorController &editor,
                                 StyleSheetModel &model,
                                 MessageBars &messages,
                                 const CurrentLocalizations &l10n,
                                 StyleFontServices fonts,
                                 QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_l10n(l10n)
{
    setObjectName(QStringLiteral("line-look"));
    auto *column = columnIn(this, 12);
    column->addWidget(buildFormatToggles());
    // Each id goes to styleSliderRow, and the rows stack in the order of this list.
    for (const char *id : {"spacing", "scaleX", "scaleY", "angle"}) {
        m_sliders.append(styleSliderRow(m_model, m_l10n, id));
        column->addWidget(m_sliders.last());
    }
    m_font = new StyleFontField(editor, m_model, messages, m_l10n, std::move(fonts));
    column->addWidget(m_font);
    m_alignment = new AlignmentField(m_l10n);
    // Unlike the format toggles, this handler does not call refresh itself.
    connect(m_alignment, &AlignmentField::chosen, this, [this](int alignment) {
        m_model.set(LineProperty::alignment, alignment);
    });
    column->addWidget(m_alignment);
    column->addWidget(buildMargins());

    followStyleChanges(editor, this, [this] { refresh(); });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &LineLookSection::retranslate);
    // retranslate ends in refresh, so the controls are filled from the model before the section is
    // first shown.
    retranslate();
}

LineLookSection::~LineLookSection()
{
    // Closing the window takes the focus from a field, which would refresh
    // the section after its members are gone.
    for (QLineEdit *field : std::as_const(m_margins))
        field->disconnect(this);
}

QWidget *LineLookSection::buildFormatToggles()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("format-toggles"));
    applyThemeStyle(*box, ThemeStyle::joinedToggles);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const auto &format : kFormats) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("format-") + QLatin1String(format.id));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        QFont look = button->font();
        look.setPointSizeF(look.pointSizeF() * 1.1);
        look.setBold(format.property == LineProperty::bold);
        look.setItalic(format.property == LineProperty::italic);
        look.setUnderline(format.property == LineProperty::underline);
        look.setStrikeOut(format.property == LineProperty::strikeOut);
        button->setFont(look);
        button->setText(QLatin1String(format.letter));
        // The property is copied out of the table entry so the lambda captures a plain value.
        const LineProperty property = format.property;
        connect(button, &QToolButton::clicked, this, [this, button, property] {
            // The button already flipped; what it shows now is the wish.
            m_model.set(property, button->isChecked());
            // refresh sets the button back to the stored value, so a click the model does not take
            // leaves the button showing the old state.
            refresh();
        });
        row->addWidget(button);
        m_formats.append(button);
    }
    row->addStretch(1);
    return box;
}

QWidget *LineLookSection::buildMargins()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (const auto &margin : kMargins) {
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        auto *label = new QLabel;
        auto *field = new QLineEdit;
        field->setObjectName(QLatin1String(margin.id));
        // This hint only guides on-screen keyboards; any text can still be typed, and it reaches
        // submitMargin unchanged.
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        field->setMinimumWidth(48);
        field->setMinimumHeight(kStyleFieldHeight);
        label->setBuddy(field);
        const LineProperty property = margin.property;
        connect(field, &QLineEdit::returnPressed, this, [this, field, property] {
            m_model.submitMargin(property, field->text());
            // The field now shows what was stored, also when nothing changed.
            field->setText(marginText(m_model.view().shown, property));
        });
        // editingFinished fires both on Enter and when the field loses focus, so either way the
        // section is refreshed from the model.
        connect(field, &QLineEdit::editingFinished, this, &LineLookSection::refresh);
        column->addWidget(label);
        column->addWidget(field);
        row->addLayout(column, 1);
        m_marginLabels.append(label);
        m_margins.append(field);
    }
    return box;
}

void LineLookSection::refresh()
{
    // The view is taken once, so every control reads from the same snapshot.
    const StyleSheetView view = m_model.view();
    const bool locked = view.locked();
    for (StyleSliderRow *row : std::as_const(m_sliders)) {
        row->setValue(row->spec().valueOf(view.shown));
        row->setEnabled(!locked);
    }
    for (int i = 0; i < m_formats.size(); ++i) {
        m_formats[i]->setChecked(
            lineValueYesNo(styleValue(view.shown, kFormats[i].property)).value_or(false));
        m_formats[i]->setEnabled(!locked);
    }
    m_alignment->setAlignment(view.shown.alignment);
    m_alignment->setEnabled(!locked);
    for (int i = 0; i < m_margins.size(); ++i) {
        syncField(m_margins[i], marginText(view.shown, kMargins[i].property));
        m_margins[i]->setEnabled(!locked);
    }
}

void LineLookSection::retranslate()
{
    for (int i = 0; i < m_formats.size(); ++i) {
        m_formats[i]->setToolTip(m_l10n.text(kFormats[i].key));
        m_formats[i]->setAccessibleName(m_l10n.text(kFormats[i].key));
    }
    for (int i = 0; i < m_margins.size(); ++i) {
        m_marginLabels[i]->setText(m_l10n.text(kMargins[i].key));
        m_margins[i]->setAccessibleName(m_l10n.text(kMargins[i].key));
    }
    // On a language change, new labels and current values land together.
    refresh();
}

} // namespace kolvane
