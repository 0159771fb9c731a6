/*
 * Implements find and replace over a document's event lines through a TextMatcher. findAdjacent
 * walks the lines cyclically from an anchor to the next or previous match, countMatches tallies
 * matches per line, and replaceAll and replaceHit build their edits through edits::replaceLinesAt.
 * Lines are named by id and looked up by index on each call, so a hit refers to its line for as
 * long as that id is found.
 */
#include "core/find/find_replace.h"

#include "core/editor/edits/line_edits.h"
#include "core/editor/id_lookup.h"

namespace kolvane::find {
namespace {

// The first (or last) match of `spans` after (or before) `from`; with no
// `from`, of them all. Past the end of the document the side turns: the
// matches up to the anchor.
std::optional<TextSpan> pick(const QList<TextSpan> &spans,
                             const std::optional<qsizetype> &from,
                             Direction direction,
                             bool wrapped)
{
    // With no `from`, every span counts.
    const qsizetype anchor = from.value_or(0);
    const auto counts = [&](const TextSpan &s) {
        if (!from.has_value())
            return true;
        if (direction == Direction::next)
            return wrapped ? s.start <= anchor : s.start > anchor;
        return wrapped ? s.start >= anchor : s.start < anchor;
    };
    if (direction == Direction::next) {
        for (const TextSpan &s : spans) {
            if (counts(s))
                return s;
        }
    } else {
        // Going backwards, spans are scanned from the end so the last qualifying one is picked.
        for (auto it = spans.crbegin(); it != spans.crend(); ++it) {
            if (counts(*it))
                return *it;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FindHit> findAdjacent(const AssDocument &document,
                                    const TextMatcher &matcher,
                                    const FindAnchor &anchor,
                                    Direction direction)
{
    const AssEventList &events = document.events();
    const qsizetype n = events.size();
    if (n == 0 || !matcher.isValid())
        return std::nullopt;
    const int step = direction == Direction::next ? 1 : -1;
    qsizetype at = indexOfLine(events, anchor.lineId);
    std::optional<qsizetype> from = anchor.start;
    // An unknown line id starts the search at the first or last line, with whole lines searched.
    if (at < 0) {
        at = direction == Direction::next ? 0 : n - 1;
        from.reset();
    }
    // The anchor's line, the others round the end, and the anchor's line
    // again for the matches on the other side of the anchor.
    for (qsizetype k = 0; k <= n; ++k) {
        // The index wraps both ways. With n = 5, at = 1 and step -1, k = 3 gives ((1 - 3) % 5 + 5)
        // % 5 = 3.
        const qsizetype i = ((at + k * step) % n + n) % n;
        const AssEvent &line = events[i];
        const bool wrapped = k == n;
        // With no position, the k = 0 visit already covered the whole anchor line.
        if (wrapped && !from)
            break; // the whole line was looked at first
        // The cheap match test runs first; spans are collected only for lines that match.
        if (!matcher.matches(line.text()))
            continue;
        const QList<TextSpan> spans = matcher.matchesIn(line.text());
        // Only the anchor line, on its first and its wrapped visit, is limited by the position;
        // lines in between offer all their spans.
        const std::optional<qsizetype> after = k == 0 || wrapped ? from : std::nullopt;
        if (const std::optional<TextSpan> s = pick(spans, after, direction, wrapped))
            return FindHit{line.id(), *s};
    }
    return std::nullopt;
}

MatchCount countMatches(const AssDocument &document, const TextMatcher &matcher)
{
    MatchCount count;
    const AssEventList &events = document.events();
    // perLine has one zero per line even when the matcher is invalid, so indices always line up
    // with events.
    count.perLine.fill(0, events.size());
    if (!matcher.isValid())
        return count;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (!matcher.matches(events[i].text()))
            continue;
        const int found = int(matcher.matchesIn(events[i].text()).size());
        count.perLine[i] = found;
        count.total += found;
        if (found > 0)
            count.lines.insert(events[i].id());
    }
    return count;
}

std::optional<EditResult> replaceAll(const AssDocument &document, const TextMatcher &matcher)
{
    const AssEventList &events = document.events();
    QList<std::pair<qsizetype, AssEvent>> replaced;
    qsizetype count = 0;
    for (qsizetype i = 0; i < events.size(); ++i) {
        // One pass a line: most lines match nothing and cost only the search.
        if (std::optional<QString> with
            = matcher.replacedIn(events[i].text(), std::nullopt, &count))
            replaced.append({i, events[i].copyWith({.text = *with})});
    }
    std::optional<EditResult> edit
        = edits::replaceLinesAt(document, replaced, QStringLiteral("replaceAll"));
    // The status is set only when an edit came back.
    if (edit)
        edit->status = StatusText::plural("findReplacedCount", count);
    return edit;
}

std::optional<EditResult>
replaceHit(const AssDocument &document, const TextMatcher &matcher, const FindHit &hit)
{
    const qsizetype at = indexOfLine(document.events(), hit.lineId);
    if (at < 0)
        return std::nullopt;
    const AssEvent &line = document.events()[at];
    // The match starting at the hit's span start is replaced; an empty result from replacedIn
    // means no edit.
    const std::optional<QString> with = matcher.replacedIn(line.text(), hit.span.start);
    if (!with)
        return std::nullopt;
    return edits::replaceLinesAt(
        document, {{at, line.copyWith({.text = *with})}}, QStringLiteral("replace"));
}

} // namespace kolvane::find
