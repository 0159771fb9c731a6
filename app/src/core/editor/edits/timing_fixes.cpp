/*
 * Fixes line ends for reading speed and for the gaps between lines. Every fix runs through
 * moveEnds, which walks the lines in list order and asks a per-fix callback for a new end, given
 * the line and the next non-comment line of its layer. Lines whose end comes out different are
 * collected by index and handed to replaceLinesAt as one edit. Its status reports how many lines
 * were changed. A callback returns nothing to leave a line alone.
 */
#include "core/editor/edits/timing_fixes.h"

#include "core/checks/visible_text.h"
#include "core/editor/edits/line_edits.h"
#include "core/editor/id_lookup.h"

#include <QHash>

#include <cmath>
#include <functional>

namespace kolvane::edits {
namespace {

// For each line, the index of the next non-comment line of its layer; -1 for none.
QList<qsizetype> nextInLayer(const AssEventList &lines)
{
    QList<qsizetype> next(lines.size(), -1);
    QHash<int, qsizetype> following;
    // Walking backwards, `following` holds for each layer the nearest later non-comment line seen
    // so far. Example: layers 0, 1, 0 at indices 0, 1, 2 give next = 2, -1, -1. "Next" here means
    // next in the list, not next by start time.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].isComment())
            continue;
        next[i] = following.value(lines[i].layer(), -1);
        following.insert(lines[i].layer(), i);
    }
    return next;
}

// Applies `newEnd` (the line, its next line or nothing) to the chosen lines.
std::optional<EditResult>
moveEnds(const AssDocument &document,
         const QStringList &ids,
         const QString &label,
         const std::function<std::optional<AssTime>(const AssEvent &, const AssEvent *)> &newEnd)
{
    const AssEventList &lines = document.events();
    const QList<qsizetype> next = nextInLayer(lines);
    const IdLookup chosen(ids);
    QList<std::pair<qsizetype, AssEvent>> replaced;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const AssEvent &line = lines[i];
        if (line.isComment() || (!ids.isEmpty() && !chosen.contains(line.id())))
            continue;
        const AssEvent *following = next[i] >= 0 ? &lines[next[i]] : nullptr;
        const std::optional<AssTime> end = newEnd(line, following);
        // Only lines whose end really changes are collected, in ascending index order as
        // replaceLinesAt needs.
        if (end && *end != line.end())
            replaced.append({i, line.copyWith({.end = *end})});
    }
    std::optional<EditResult> result = replaceLinesAt(document, replaced, label);
    // The status is set only when an edit exists, and counts the lines whose end moved.
    if (result)
        result->status = StatusText::text("qualityLinesFixed", QString::number(replaced.size()));
    return result;
}

} // namespace

std::optional<EditResult> extendForReadingSpeed(const AssDocument &document,
                                                const QStringList &ids,
                                                const QualityRules &rules)
{
    return moveEnds(document,
                    ids,
                    QStringLiteral("fix:cps"),
                    [&rules](const AssEvent &line, const AssEvent *next) -> std::optional<AssTime> {
                        const int characters = measureVisibleText(line.text()).characters;
                        // A line with no visible characters, or a limit of zero or less, has no
                        // needed length; this also keeps the division below from dividing by zero.
                        if (characters == 0 || rules.maxCps <= 0)
                            return std::nullopt;
                        // The needed length in milliseconds is the characters over maxCps, rounded
                        // up. Example: 25 characters at a limit of 15 need ceil(1666.7) = 1667 ms.
                        const AssTime needed(qint64(std::ceil(characters * 1000.0 / rules.maxCps)));
                        AssTime end = line.start() + needed;
                        // The end is capped at the next line's start minus the minimum gap. When
                        // the cap falls at or before the current end, the line is left alone, so
                        // this fix never shortens a line.
                        if (next)
                            end = std::min(end, next->start() - rules.minGap);
                        if (end <= line.end())
                            return std::nullopt;
                        return end;
                    });
}

std::optional<EditResult>
enforceMinimumGap(const AssDocument &document, const QStringList &ids, AssTime minGap)
{
    return moveEnds(document,
                    ids,
                    QStringLiteral("fix:gap"),
                    [minGap](const AssEvent &line, const AssEvent *next) -> std::optional<AssTime> {
                        if (!next)
                            return std::nullopt;
                        // Example: the next line starts at 5000 and minGap is 100, giving an end
                        // of 4900. A line ending at 5050 moves there, unless it starts after 4700,
                        // which would leave it under 200 ms.
                        const AssTime end = next->start() - minGap;
                        if (end >= line.end() || end - line.start() < kMinLineLength)
                            return std::nullopt;
                        return end;
                    });
}

std::optional<EditResult>
closeSmallGaps(const AssDocument &document, const QStringList &ids, AssTime below, AssTime minGap)
{
    return moveEnds(
        document,
        ids,
        QStringLiteral("fix:close-gaps"),
        [below, minGap](const AssEvent &line, const AssEvent *next) -> std::optional<AssTime> {
            if (!next)
                return std::nullopt;
            // Example: with minGap 80 and below 500, a line ending 300 ms before the next has its
            // end moved to the next start minus 80. Gaps of 80 or less, or of 500 or more, stay.
            // With a minGap of zero or more, an overlap (a negative gap) is also left alone.
            const AssTime gap = next->start() - line.end();
            if (gap <= minGap || gap >= below)
                return std::nullopt;
            return next->start() - minGap;
        });
}

} // namespace kolvane::edits
