// Commands that change how lines look: styles, and the repairs after opening.
#include "core/editor/editor_controller.h"

#include "core/editor/id_lookup.h"

#include <QLoggingCategory>

#include "core/ass/ass_names.h"
#include "core/ass/ass_overrides.h"
#include "core/ass/ass_repair.h"
#include "core/ass/ass_transitions.h"

Q_DECLARE_LOGGING_CATEGORY(logEditor)

namespace kolvane {

// Copies the style map, inserts the style and commits styles only, labelled "style:<name>". The
// changedStyles entry marks the style as changed, so lines using it can have their transition tags
// regenerated.
void EditorController::updateStyle(const QString &name, const AssStyle &style)
{
    // Written raw into comma-separated lines: such a style would corrupt the file.
    if (!fitsStyleName(name) || !fitsStyleName(style.fontName)) {
        qCWarning(logEditor).noquote()
            << "style refused: its name or font cannot be written" << name << style.fontName;
        return;
    }
    AssStyleMap styles = m_state.document->styles();
    // Stored under `name` whatever the style calls itself.
    AssStyle stored = style;
    stored.name = name;
    styles.insert(stored);
    commit(m_state.document->copyWith(styles),
           QStringLiteral("style:") + name,
           {.changedStyles = {name}});
}

// Does nothing when no line is selected, so it records no undo step.
void EditorController::setStyleOfSelected(const QString &name)
{
    if (m_state.selectedIds.isEmpty())
        return;
    if (!fitsStyleName(name)) {
        qCWarning(logEditor).noquote() << "style refused: its name cannot be written" << name;
        return;
    }
    AssStyleMap styles = m_state.document->styles();
    // A name the document does not define yet gets a default style, so the assigned lines never
    // point at a missing entry. Styles and events go into one commit, so a single undo restores
    // both.
    if (!styles.contains(name))
        styles.insert(AssStyle::defaultStyle(name));
    const IdLookup selected(m_state.selectedIds);
    QList<AssEvent> events = m_state.document->events();
    for (AssEvent &line : events) {
        if (selected.contains(line.id()))
            line = line.copyWith({.style = name});
    }
    // Every selected id is reported as changed, including ids that matched no line.
    commit(m_state.document->copyWith(styles, events),
           QStringLiteral("style:assign:") + name,
           {.changedEvents = selected.ids()});
}

// A missing alias service or one that throws gives an empty map, so the repair then renames no
// fonts and opening goes on.
QHash<QString, QString> EditorController::legacyAliases()
{
    if (!m_services.fontAliases)
        return {};
    try {
        return m_services.fontAliases->legacyAliases();
    } catch (const std::exception &e) {
        qCWarning(logEditor).noquote() << "font alias lookup failed:" << e.what();
        return {};
    }
}

// When the repair changes nothing, this returns before committing: no undo step is added and the
// leading message is not shown from here.
void EditorController::repairAfterOpen(const std::optional<StatusText> &leadingMessage)
{
    const QHash<QString, QString> aliases = legacyAliases();
    const OpenRepairResult result = repairOpenedDocument(*m_state.document, aliases);
    if (!result.changed())
        return;
    // The leading message comes first, then the transition count, then the font count. For
    // example, 3 repaired transition lines and no font names give the leading message followed by
    // the "repairedTransitions" plural for 3.
    StatusText status = leadingMessage.value_or(StatusText());
    if (result.transitionLines > 0)
        status = status.then(StatusText::plural("repairedTransitions", result.transitionLines));
    if (result.fontNames > 0)
        status = status.then(StatusText::plural("migratedFontNames", result.fontNames));
    commit(result.document, QStringLiteral("repair"), {.status = status});
}

// Single-property form: the label becomes "line:" plus the property's name.
void EditorController::setLinePropertyOfSelected(LineProperty property, const LineValue &value)
{
    setLinePropertiesOfSelected({{property, value}},
                                QStringLiteral("line:") + linePropertyName(property));
}

// Each selected line is recomputed against its own style and the script info. Only lines whose
// text actually changes are collected as (index, line) pairs, in document order.
void EditorController::setLinePropertiesOfSelected(const LineValues &values, const QString &label)
{
    if (m_state.selectedIds.isEmpty())
        return;
    const AssDocument &document = *m_state.document;
    const IdLookup selected(m_state.selectedIds);
    QList<std::pair<qsizetype, AssEvent>> changed;
    const QList<AssEvent> &lines = document.events();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const AssEvent &line = lines[i];
        if (!selected.contains(line.id()))
            continue;
        const AssEvent result
            = LineOverrides::setAll(line, values, styleOf(document, line), document.info());
        // Lines that already show the values stay as they are: no empty undo step.
        if (result.toAssLine() != line.toAssLine())
            changed.append({i, result});
    }
    replaceEventsAt(changed, label);
}

// Unlike line properties, every selected line that is found is passed on to replaceEventsAt,
// whether or not its text changes.
void EditorController::setTransitionOfSelected(const TransitionChanges &changes)
{
    if (m_state.selectedIds.isEmpty())
        return;
    const AssDocument &document = *m_state.document;
    const IdLookup selected(m_state.selectedIds);
    QList<std::pair<qsizetype, AssEvent>> replaced;
    const QList<AssEvent> &lines = document.events();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const AssEvent &line = lines[i];
        if (!selected.contains(line.id()))
            continue;
        // A line without a parsable transition starts from a default spec, so this can add a
        // transition to a plain line.
        const TransitionSpec current
            = TransitionEngine::parse(line.text()).spec.value_or(TransitionSpec{});
        const TransitionSpec next
            = current.copyWith(changes.inPreset, changes.inMs, changes.outPreset, changes.outMs);
        replaced.append(
            {i,
             line.copyWith({.text = TransitionEngine::apply(
                                next, line, styleOf(document, line), document.info())})});
    }
    replaceEventsAt(replaced, QStringLiteral("transition"));
}

} // namespace kolvane
