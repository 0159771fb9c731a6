/*
 * Keeps the transition tags written at the start of line texts in step with each line's timing,
 * style and script info. TransitionEngine parses a line's spec and writes it back.
 * refreshTransitions rewrites marked lines that were edited or whose style changed, and copies the
 * line list only at the first change. splitTransitionTexts divides one line's transition between
 * two halves. setTransitionOfLines changes chosen fields of each line's spec through replaceLines.
 */
#include "core/editor/edits/transition_edits.h"

#include "core/ass/ass_transitions.h"
#include "core/editor/edits/line_edits.h"

#include <algorithm>

namespace kolvane::edits {

AssDocument refreshTransitions(const AssDocument &document,
                               const QSet<QString> &changedEvents,
                               const QSet<QString> &changedStyles,
                               const AssDocument *previous)
{
    if (changedEvents.isEmpty() && changedStyles.isEmpty())
        return document;
    // A line object the previous document held at the same place, under the
    // same script info and styles, was refreshed when that document was made.
    // Comparing handles reads no line, which keeps a one-line edit of a long
    // document from touching every line's memory.
    const AssEventList *unchanged = nullptr;
    if (previous && changedStyles.isEmpty() && previous->infoPtr() == document.infoPtr()
        && previous->styles() == document.styles())
        unchanged = &previous->events();
    static const QString marker = QStringLiteral("{kolvane:tr");
    static const QString defaultStyle = QStringLiteral("Default");
    const AssEventList &lines = document.events();
    AssEventList events; // a copy only once a line changes
    bool any = false;
    // Whole chunks that both lists share are skipped at once. At i = 0, when the chunk at 0 is
    // shared and both lists hold at least kChunk lines, i jumps to kChunk - 1 and the loop's ++i
    // lands on kChunk.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (unchanged && i % AssEventList::kChunk == 0 && lines.sameChunkAt(i, *unchanged)
            && i + AssEventList::kChunk <= std::min(lines.size(), unchanged->size())) {
            i += AssEventList::kChunk - 1;
            continue;
        }
        const AssEvent &line = lines[i];
        // Outside shared chunks, single lines still held as the very same object are passed over.
        if (unchanged && i < unchanged->size() && line.isSameObject((*unchanged)[i]))
            continue;
        const QString &old = line.text();
        // Cheap first look: most lines do not begin with a marker.
        if (old.size() < marker.size() || old.at(1) != u'k' || !old.startsWith(marker))
            continue;
        // A line whose style the document lacks counts as Default, so a change to Default
        // refreshes it too.
        const QString &styleKey
            = document.styles().contains(line.style()) ? line.style() : defaultStyle;
        if (!changedEvents.contains(line.id()) && !changedStyles.contains(styleKey))
            continue;
        const ParsedTransition parsed = TransitionEngine::parse(old);
        // A marker the engine cannot parse leaves the line as it is.
        if (!parsed.spec)
            continue;
        QString text
            = TransitionEngine::apply(*parsed.spec, line, document.styleOf(line), document.info());
        if (text == old)
            continue;
        // The list is copied just before the first replacement, so a pass that changes nothing
        // returns the same document without copying.
        if (!any)
            events = lines;
        events.replace(i, line.copyWith({.text = std::move(text)}));
        any = true;
    }
    return any ? document.copyWith(std::nullopt, std::move(events)) : document;
}

std::pair<QString, QString>
splitTransitionTexts(const AssDocument &document, const AssEvent &line, AssTime at)
{
    const ParsedTransition parsed = TransitionEngine::parse(line.text());
    // A line without a parsable transition keeps its whole text on both halves.
    if (!parsed.spec)
        return {line.text(), line.text()};
    const AssStyle style = document.styleOf(line);
    const AssEvent first = line.copyWith({.end = at});
    const AssEvent second = line.copyWith({.start = at});
    // Each half is regenerated for its own times. The first gets the spec with the exit preset set
    // to none, keeping the entrance. The second gets the entrance preset set to none, keeping the
    // exit.
    return {TransitionEngine::apply(
                parsed.spec->copyWith(std::nullopt, std::nullopt, TransitionPreset::none),
                first,
                style,
                document.info()),
            TransitionEngine::apply(
                parsed.spec->copyWith(TransitionPreset::none), second, style, document.info())};
}

std::optional<EditResult> setTransitionOfLines(const AssDocument &document,
                                               const QStringList &ids,
                                               const TransitionChanges &changes)
{
    const auto set = [&](const AssEvent &line) -> std::optional<AssEvent> {
        // A line without a transition starts from a default-constructed spec, and the given fields
        // are laid over it.
        const TransitionSpec current
            = TransitionEngine::parse(line.text()).spec.value_or(TransitionSpec{});
        const TransitionSpec next
            = current.copyWith(changes.inPreset, changes.inMs, changes.outPreset, changes.outMs);
        return line.copyWith(
            {.text = TransitionEngine::apply(next, line, document.styleOf(line), document.info())});
    };
    return replaceLines(document, ids, set, QStringLiteral("transition"));
}

} // namespace kolvane::edits
