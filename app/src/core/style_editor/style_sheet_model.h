#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/ass_presets.h"
#include "core/ass/line_property.h"

#include <QString>

#include <optional>

namespace kolvane {

class EditorController;
struct EditorState;

// What the style pane shows for the current selection.
struct StyleSheetView
{
    // The first selected line in document order.
    std::optional<AssEvent> anchor{};
    // The style edits go to with "apply to all" on.
    AssStyle base = AssStyle::defaultStyle();
    // What the controls show: the anchor's real look, or the base style.
    AssStyle shown = AssStyle::defaultStyle();

    [[nodiscard]] bool locked() const { return !anchor.has_value(); }
};

// The anchor's style; else "Default"; else the first style; else the built-in default.
[[nodiscard]] AssStyle baseStyleFor(const AssDocument &document, const AssEvent *anchor);
[[nodiscard]] StyleSheetView styleSheetViewOf(const EditorState &state, bool applyToAll);

// The name the new-style dialog proposes for a clock time in milliseconds.
[[nodiscard]] QString proposedStyleName(qint64 msecsSinceEpoch);

// The style pane's own state and the edits it makes. Everything goes through
// `set`, which writes into the style with "apply to all" on and into the
// selected lines as override tags otherwise.
class StyleSheetModel
{
public:
    enum class PresetResult { applied, refusedBox };

    explicit StyleSheetModel(EditorController &editor);

    [[nodiscard]] bool applyToAll() const { return m_applyToAll; }
    void setApplyToAll(bool on) { m_applyToAll = on; }
    [[nodiscard]] StyleSheetView view() const;

    void set(LineProperty property, const LineValue &value);

    // A slider drag is one undo step labelled "style:" + the slider's id.
    void beginDrag();
    void endDrag(const QString &sliderId);

    // The field's text as an integer, or the value shown before editing.
    void submitMargin(LineProperty property, const QString &text);
    // A family the user picked; the shown font again, and a name no ASS
    // line can carry, change nothing.
    void chooseFont(const QString &family);
    // Nothing for a name that is blank once trimmed or holds a comma.
    void newStyle(const QString &name);
    void setBackgroundBox(bool on);
    PresetResult applyPreset(const StylePreset &preset);

private:
    EditorController &m_editor;
    bool m_applyToAll = false;
};

} // namespace kolvane
