/*
 * Derives what the style pane shows from the editor's state and routes the pane's edits to the
 * editor controller. view() rebuilds a StyleSheetView on every call from the first selected line,
 * so no copy of the document is kept here; set() and applyPreset() choose between rewriting the
 * base style and tagging the selected lines by the apply-to-all flag.
 */
#include "core/style_editor/style_sheet_model.h"

#include "core/ass/ass_names.h"
#include "core/ass/ass_overrides.h"
#include "core/editor/editor_controller.h"
#include "core/editor/id_lookup.h"

namespace kolvane {

AssStyle baseStyleFor(const AssDocument &document, const AssEvent *anchor)
{
    const AssStyleMap &styles = document.styles();
    if (anchor) {
        // An anchor whose style name is not in the document falls through to "Default", just like
        // a missing anchor.
        if (const AssStyle *own = styles.find(anchor->style()))
            return *own;
    }
    if (const AssStyle *fallback = styles.find(QStringLiteral("Default")))
        return *fallback;
    if (!styles.isEmpty())
        return styles.values().first();
    return AssStyle::defaultStyle();
}

StyleSheetView styleSheetViewOf(const EditorState &state, bool applyToAll)
{
    StyleSheetView view;
    const IdLookup selected(state.selectedIds);
    for (const AssEvent &line : state.document->events()) {
        if (selected.contains(line.id())) {
            view.anchor = line;
            break;
        }
    }
    view.base = baseStyleFor(*state.document, view.anchor ? &*view.anchor : nullptr);
    // Without an anchor the pane shows the base style, whatever the flag says.
    view.shown = view.anchor && !applyToAll ? LineOverrides::effective(*view.anchor, view.base)
                                            : view.base;
    return view;
}

QString proposedStyleName(qint64 msecsSinceEpoch)
{
    // Only the last three digits of the number are used: 12345 proposes "Style_345".
    return QStringLiteral("Style_") + QString::number(msecsSinceEpoch % 1000);
}

StyleSheetModel::StyleSheetModel(EditorController &editor)
    : m_editor(editor)
{}

StyleSheetView StyleSheetModel::view() const
{
    return styleSheetViewOf(m_editor.state(), m_applyToAll);
}

void StyleSheetModel::set(LineProperty property, const LineValue &value)
{
    if (m_applyToAll) {
        const AssStyle base = view().base;
        m_editor.updateStyle(base.name, LineOverrides::styleWith(base, property, value));
    } else {
        m_editor.setLinePropertyOfSelected(property, value);
    }
}

void StyleSheetModel::beginDrag()
{
    m_editor.beginGesture();
}

void StyleSheetModel::endDrag(const QString &sliderId)
{
    m_editor.endGesture(QStringLiteral("style:") + sliderId);
}

void StyleSheetModel::submitMargin(LineProperty property, const QString &text)
{
    bool ok = false;
    int value = text.trimmed().toInt(&ok);
    // Unreadable text such as "abc" writes back the value the pane showed, or 0 when that is not
    // an integer.
    if (!ok)
        value = lineValueInteger(styleValue(view().shown, property)).value_or(0);
    set(property, value);
}

void StyleSheetModel::chooseFont(const QString &family)
{
    const StyleSheetView current = view();
    if (current.locked() || family.isEmpty() || family == current.shown.fontName
        || !fitsFontName(family))
        return;
    set(LineProperty::fontName, family);
}

void StyleSheetModel::newStyle(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty())
        m_editor.setStyleOfSelected(trimmed);
}

void StyleSheetModel::setBackgroundBox(bool on)
{
    AssStyle style = view().base;
    // Always edits the base style, with or without apply to all: 3 turns on the box, 1 goes back
    // to outline and shadow.
    style.borderStyle = on ? 3 : 1;
    m_editor.updateStyle(style.name, style);
}

StyleSheetModel::PresetResult StyleSheetModel::applyPreset(const StylePreset &preset)
{
    if (m_applyToAll) {
        const AssStyle base = view().base;
        m_editor.updateStyle(base.name, preset.applyTo(base));
        return PresetResult::applied;
    }
    // A box preset only applies with apply to all on; per line it is refused and nothing changes.
    if (preset.box)
        return PresetResult::refusedBox;
    m_editor.setLinePropertiesOfSelected(preset.values(),
                                         QStringLiteral("line:preset:") + preset.id);
    return PresetResult::applied;
}

} // namespace kolvane
