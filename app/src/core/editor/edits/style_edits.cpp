/*
 * Builds the edits that change how lines look: storing a style under a name, giving lines a style,
 * setting line properties, and repairing a document just opened. Each takes the current document
 * and returns an EditResult with the new document, a label and the styles or lines it changed, or
 * nothing. Names that fitsStyleName rejects are logged and refused before anything is copied.
 * Property changes go through replaceLines, which decides which lines are actually replaced.
 */
#include "core/editor/edits/style_edits.h"

#include "core/ass/ass_names.h"
#include "core/ass/ass_overrides.h"
#include "core/ass/ass_repair.h"
#include "core/editor/edits/line_edits.h"
#include "core/editor/id_lookup.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logEditor)

namespace kolvane::edits {

std::optional<EditResult>
updateStyle(const AssDocument &document, const QString &name, const AssStyle &style)
{
    // Written raw into comma-separated lines: such a style would corrupt the file.
    if (!fitsStyleName(name) || !fitsStyleName(style.fontName)) {
        qCWarning(logEditor).noquote()
            << "style refused: its name or font cannot be written" << name << style.fontName;
        return std::nullopt;
    }
    AssStyleMap styles = document.styles();
    AssStyle stored = style;
    // The stored entry follows `name`, not the name inside `style`, so the edit lands on the entry
    // the caller picked.
    stored.name = name;
    styles.insert(stored);
    // Naming the style as changed lets a transition refresh reach the lines that use it.
    return EditResult{.document = document.copyWith(styles),
                      .label = QStringLiteral("style:") + name,
                      .changedStyles = {name}};
}

std::optional<EditResult>
setStyleOfLines(const AssDocument &document, const QStringList &ids, const QString &name)
{
    if (ids.isEmpty())
        return std::nullopt;
    if (!fitsStyleName(name)) {
        qCWarning(logEditor).noquote() << "style refused: its name cannot be written" << name;
        return std::nullopt;
    }
    AssStyleMap styles = document.styles();
    // A name the document lacks is added as a default style, so the lines never point at a style
    // that does not exist.
    if (!styles.contains(name))
        styles.insert(AssStyle::defaultStyle(name));
    const IdLookup selected(ids);
    AssEventList events = document.events();
    // Lines keep their places and only their style changes. An edit comes back even when no id
    // matches a line or every line already had the style.
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (selected.contains(events[i].id()))
            events.replace(i, events[i].copyWith({.style = name}));
    }
    return EditResult{.document = document.copyWith(styles, events),
                      .label = QStringLiteral("style:assign:") + name,
                      .changedEvents = selected.ids()};
}

std::optional<EditResult> setLinePropertiesOfLines(const AssDocument &document,
                                                   const QStringList &ids,
                                                   const LineValues &values,
                                                   const QString &label)
{
    const auto set = [&](const AssEvent &line) -> std::optional<AssEvent> {
        AssEvent result
            = LineOverrides::setAll(line, values, document.styleOf(line), document.info());
        // No empty undo step for lines that already show the values.
        if (result.toAssLine() == line.toAssLine())
            return std::nullopt;
        return result;
    };
    return replaceLines(document, ids, set, label);
}

std::optional<EditResult> repairOpened(const AssDocument &document,
                                       const QHash<QString, QString> &aliases,
                                       const std::optional<StatusText> &leadingMessage)
{
    // repairOpenedDocument does the conversion; this only wraps its document and counts in an edit
    // labelled repair.
    const OpenRepairResult result = repairOpenedDocument(document, aliases);
    if (!result.changed())
        return std::nullopt;
    // The leading message comes first when given, and each count above zero is appended after it.
    // Example: 3 transition lines and 0 font names append only the plural text for three repaired
    // transitions.
    StatusText status = leadingMessage.value_or(StatusText());
    if (result.transitionLines > 0)
        status = status.then(StatusText::plural("repairedTransitions", result.transitionLines));
    if (result.fontNames > 0)
        status = status.then(StatusText::plural("migratedFontNames", result.fontNames));
    return EditResult{
        .document = result.document, .label = QStringLiteral("repair"), .status = status};
}

} // namespace kolvane::edits
