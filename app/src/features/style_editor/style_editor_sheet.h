#pragma once

#include "common/widgets/font_choice.h"
#include "core/fonts/font_registry.h"
#include "core/style_editor/style_sheet_model.h"
#include "features/style_editor/style_colour_tabs.h"

#include <QFrame>

#include <functional>
#include <optional>

class QScrollArea;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class LineLookSection;
class MessageBars;
class StyleTargetSection;
class TransitionSection;

// What the style pane works with.
struct StyleEditorServices
{
    EditorController &editor;
    MessageBars &messages;
    const CurrentLocalizations &l10n;
    // None: a list of the shipped families.
    ShowFontPicker pickFont{};
    // The family that draws a font: the font itself, a metric-compatible
    // stand-in, or nothing when the font is missing. None: nothing is known
    // yet, so no font is flagged as missing.
    std::function<std::optional<FamilyMatch>(const QString &family)> fontMatch{};
    // None: the editor's font import.
    std::function<std::optional<QString>()> importFont{};
};

// The style pane: edits the look of the selected lines (as override tags) or,
// with "Apply to all subtitles", the style of the first selected line. A
// scrolling column of sections, each following the editor on its own: what
// the edits go to, the colour tabs, the line's look and the transitions.
class StyleEditorSheet : public QFrame
{
    Q_OBJECT
public:
    using Tab = StyleColourTabs::Tab;

    explicit StyleEditorSheet(StyleEditorServices services, QWidget *parent = nullptr);
    ~StyleEditorSheet() override;

    [[nodiscard]] const StyleSheetModel &model() const { return m_model; }
    [[nodiscard]] Tab tab() const { return m_tabs->tab(); }
    void setTab(Tab tab) { m_tabs->setTab(tab); }
    [[nodiscard]] TransitionSection *transitions() const { return m_transitions; }

    // Runs the font picker, then the import: the two font actions.
    void openPicker();
    void pickFont();
    void newStyle();
    // The missing-font mark follows the fonts; call when they change.
    void refreshFontWarning();

private:
    void retranslate();

    const CurrentLocalizations &m_l10n;
    StyleSheetModel m_model;
    QScrollArea *m_scroll = nullptr;
    StyleTargetSection *m_target = nullptr;
    StyleColourTabs *m_tabs = nullptr;
    LineLookSection *m_look = nullptr;
    TransitionSection *m_transitions = nullptr;
};

} // namespace kolvane
