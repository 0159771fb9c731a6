// Keeping generated transition tags in step with the lines they belong to.
#include "core/editor/editor_controller.h"

#include "core/ass/ass_transitions.h"

namespace kolvane {

// Only lines whose text starts with the marker are regenerated, and only when their id or their
// style key is among the changed ones. If no text differs, the input document is returned without
// building a copy.
AssDocument EditorController::refreshTransitions(const AssDocument &document,
                                                 const QSet<QString> &changedEvents,
                                                 const QSet<QString> &changedStyles)
{
    if (changedEvents.isEmpty() && changedStyles.isEmpty())
        return document;
    static const QString marker = QStringLiteral("{kolvane:tr");
    QList<AssEvent> events = document.events();
    bool any = false;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const AssEvent &line = events[i];
        if (!line.text().startsWith(marker))
            continue;
        // A line whose style is not defined is keyed as "Default", so changing Default also
        // refreshes lines that name an unknown style.
        const QString &styleKey
            = document.styles().contains(line.style()) ? line.style() : QStringLiteral("Default");
        if (!changedEvents.contains(line.id()) && !changedStyles.contains(styleKey))
            continue;
        const ParsedTransition parsed = TransitionEngine::parse(line.text());
        if (!parsed.spec)
            continue;
        const QString text
            = TransitionEngine::apply(*parsed.spec, line, styleOf(document, line), document.info());
        // A regenerated text equal to the old one leaves the line as it is and does not set `any`.
        if (text == line.text())
            continue;
        events[i] = line.copyWith({.text = text});
        any = true;
    }
    return any ? document.copyWith(std::nullopt, std::move(events)) : document;
}

// Gives the texts for the two halves of a split at `at`. The first half keeps its in-transition
// and its out preset becomes none. The second keeps its out-transition and its in preset becomes
// none. Each half is generated over its own time range. A line without a transition spec gets its
// text unchanged for both halves.
std::pair<QString, QString> EditorController::splitTransitionTexts(const AssDocument &document,
                                                                   const AssEvent &line,
                                                                   AssTime at)
{
    const ParsedTransition parsed = TransitionEngine::parse(line.text());
    if (!parsed.spec)
        return {line.text(), line.text()};
    const AssStyle style = styleOf(document, line);
    const AssEvent first = line.copyWith({.end = at});
    const AssEvent second = line.copyWith({.start = at});
    return {TransitionEngine::apply(
                parsed.spec->copyWith(std::nullopt, std::nullopt, TransitionPreset::none),
                first,
                style,
                document.info()),
            TransitionEngine::apply(
                parsed.spec->copyWith(TransitionPreset::none), second, style, document.info())};
}

} // namespace kolvane
