/*
 * Builds the style pane as one scrolling column of four sections split by dividers: the target
 * section, the colour tabs, the line look section and the transitions. The sheet owns the
 * StyleSheetModel, and the first three sections work on it by reference. Each section follows the
 * editor on its own. When the apply-to-all switch flips, the sheet also refreshes the tabs, the
 * look section and its font field so they show the new target's values. The public font and style
 * actions only forward to the section that owns them.
 */
#include "features/style_editor/style_editor_sheet.h"

#include "common/theme/theme_styles.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "features/style_editor/line_look_section.h"
#include "features/style_editor/style_font_field.h"
#include "features/style_editor/style_pane_parts.h"
#include "features/style_editor/style_target_section.h"
#include "features/style_editor/transition_section.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kolvane {
namespace {

constexpr int kPadding = 16;

// Moves the three callbacks out of `services`, so this must run once and before anything else
// reads them. An empty picker becomes the shipped-family list and an empty import becomes the
// editor's own import. An empty fontMatch stays empty, so no font is ever flagged as missing. The
// import lambda holds the editor by reference, so the editor must outlive the font field.
StyleFontServices fontServices(StyleEditorServices &services)
{
    StyleFontServices fonts{std::move(services.pickFont),
                            std::move(services.fontMatch),
                            std::move(services.importFont)};
    if (!fonts.pickFont)
        fonts.pickFont = shippedFontPicker(services.l10n);
    if (!fonts.importFont)
        fonts.importFont = [&editor = services.editor] {
            return editor.importFont();
        };
    return fonts;
}

} // namespace

StyleEditorSheet::StyleEditorSheet(StyleEditorServices services, QWidget *parent)
    : QFrame(parent)
    , m_l10n(services.l10n)
    , m_model(services.editor)
{
    setObjectName(QStringLiteral("styleEditor"));
    setProperty("card", true);
    EditorController &editor = services.editor;

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("style-editor-content"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kPadding, 12, kPadding, kPadding);
    column->setSpacing(12);
    m_target = new StyleTargetSection(editor, m_model, services.messages, m_l10n);
    column->addWidget(m_target);
    column->addWidget(styleDivider());
    m_tabs = new StyleColourTabs(editor, m_model, m_l10n);
    column->addWidget(m_tabs);
    column->addWidget(styleDivider());
    m_look
        = new LineLookSection(editor, m_model, services.messages, m_l10n, fontServices(services));
    column->addWidget(m_look);
    column->addWidget(styleDivider());
    m_transitions = new TransitionSection(editor, m_l10n);
    column->addWidget(m_transitions);
    column->addStretch(1);
    // The other sections follow only editor changes, so a new target would not reach them. This
    // refreshes them by hand; the target section has already refreshed itself before it emits.
    connect(m_target, &StyleTargetSection::applyToAllChanged, this, [this] {
        m_tabs->refresh();
        m_look->refresh();
        m_look->fontField()->refresh();
    });

    // The content stretches to the viewport's width and scrolls only vertically, so a narrow pane
    // wraps its hints instead of scrolling sideways.
    m_scroll = new QScrollArea;
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyThemeStyle(*m_scroll, ThemeStyle::styleEditorScroll);
    applyThemeStyle(*this, ThemeStyle::thinScrollBars);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 4, 0, 4);
    outer->addWidget(m_scroll);

    connect(&m_l10n, &CurrentLocalizations::changed, this, &StyleEditorSheet::retranslate);
    // Sets the accessible name once at start; later language changes come through the connection
    // above.
    retranslate();
}

// Without this, Qt would delete the child widgets in the QWidget destructor, which runs after the
// m_model member is already destroyed.
StyleEditorSheet::~StyleEditorSheet()
{
    // The sections work on the model: they go while it is still there.
    delete m_scroll;
}

void StyleEditorSheet::openPicker()
{
    m_look->fontField()->openPicker();
}

// This runs the font import, not the picker; openPicker is the one that opens the picker.
void StyleEditorSheet::pickFont()
{
    m_look->fontField()->importFont();
}

void StyleEditorSheet::newStyle()
{
    m_target->newStyle();
}

void StyleEditorSheet::refreshFontWarning()
{
    m_look->fontField()->refreshWarning();
}

void StyleEditorSheet::retranslate()
{
    setAccessibleName(m_l10n.text("styleEditor"));
}

} // namespace kolvane
