/*
 * Keeps the find state over the editor's document: setQuery rebuilds the matcher, and while active
 * every document change re-checks the current hit and counts the matches per line again. Moving
 * goes through go, which asks findAdjacent from an anchor built from the last selected line and
 * the current hit, then selects the hit's line. Replacing hands the edit to the editor and then
 * moves on past the replaced text. resultsChanged follows each recount, move and replace-all, so
 * views read total, matched lines and current again.
 */
#include "core/find/find_session.h"

#include "core/editor/editor_controller.h"

namespace kolvane {

FindSession::FindSession(EditorController &editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    connect(&m_editor, &EditorController::changed, this, &FindSession::follow);
}

void FindSession::setQuery(const FindQuery &query)
{
    if (query == m_matcher.query())
        return;
    // The replacement alone does not change which spans match, so the counts and the current hit
    // are kept; a change to any other field drops the current hit and counts again.
    const bool sameMatches = query.pattern == m_matcher.query().pattern
                             && query.matchCase == m_matcher.query().matchCase
                             && query.wholeWord == m_matcher.query().wholeWord
                             && query.regex == m_matcher.query().regex
                             && query.includeTags == m_matcher.query().includeTags;
    // Rebuilt even when only the replacement changed, since the replacement text is read from the
    // matcher's query.
    m_matcher = TextMatcher(query);
    if (sameMatches)
        return; // only the replacement changed
    m_current.reset();
    recount();
}

void FindSession::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // Counting while inactive gives an empty count, so no line stays marked.
    recount();
}

void FindSession::follow(EditorChanges what)
{
    if (!m_active || !(what & EditorChange::document))
        return;
    // The hit survives only if its line still has a match with the same start and length; an edit
    // that shifts the text before it drops the hit.
    if (m_current) {
        // The match gone to stays current while it is still there.
        const find::FindHit hit = *m_current;
        m_current.reset();
        for (const AssEvent &line : m_editor.state().document->events()) {
            if (line.id() == hit.lineId && m_matcher.matchesIn(line.text()).contains(hit.span))
                m_current = hit;
        }
    }
    recount();
}

void FindSession::recount()
{
    m_count
        = m_active ? find::countMatches(*m_editor.state().document, m_matcher) : find::MatchCount{};
    emit resultsChanged();
}

find::FindAnchor FindSession::anchor() const
{
    const QStringList &selected = m_editor.state().selectedIds;
    if (selected.isEmpty())
        return {};
    // The current match's start is used only while its line is the last selected one; otherwise
    // the anchor has no start and every match of that line counts.
    if (m_current && m_current->lineId == selected.last())
        return {m_current->lineId, m_current->span.start};
    return {selected.last()};
}

bool FindSession::go(find::Direction direction, std::optional<find::FindAnchor> from)
{
    const std::optional<find::FindHit> hit = find::findAdjacent(
        *m_editor.state().document, m_matcher, from.value_or(anchor()), direction);
    // A search that finds nothing clears the current hit as well.
    m_current = hit;
    if (hit)
        m_editor.select(hit->lineId);
    emit resultsChanged();
    return hit.has_value();
}

bool FindSession::findNext()
{
    return go(find::Direction::next);
}

bool FindSession::findPrevious()
{
    return go(find::Direction::previous);
}

QString FindSession::textOf(const QString &id) const
{
    for (const AssEvent &line : m_editor.state().document->events()) {
        if (line.id() == id)
            return line.text();
    }
    return {};
}

bool FindSession::replaceCurrent()
{
    const QStringList &selected = m_editor.state().selectedIds;
    // The current match must lie on the last selected line; otherwise this acts as find next.
    if (!m_current || selected.isEmpty() || selected.last() != m_current->lineId)
        return findNext();
    const find::FindHit hit = *m_current;
    const qsizetype oldLength = textOf(hit.lineId).size();
    if (!m_editor.replaceFound(m_matcher, hit))
        return findNext();
    // Goes on after the replacement, so that it is not found again.
    const qsizetype replacedLength = hit.span.length + textOf(hit.lineId).size() - oldLength;
    m_current.reset();
    // Example: a hit at 4 of length 3 replaced by 5 units grows the line by 2, so replacedLength
    // is 5 and the anchor start is 8, the last replaced unit; an empty replacement gives 3, just
    // before the hit.
    return go(find::Direction::next,
              find::FindAnchor{hit.lineId, hit.span.start + replacedLength - 1});
}

qsizetype FindSession::replaceAll()
{
    // Taken before replacing, from the cached count while active or counted now otherwise;
    // returned only when the editor reports that it replaced.
    const qsizetype replaced
        = m_active ? m_count.total
                   : find::countMatches(*m_editor.state().document, m_matcher).total;
    if (!m_editor.replaceAllFound(m_matcher))
        return 0;
    m_current.reset();
    emit resultsChanged();
    return replaced;
}

// Sums perLine for the lines before the hit's line, then adds the hit's 1-based place among its
// line's spans: with 2 and 3 matches before it and the hit second on its line, the result is 7.
std::optional<qsizetype> FindSession::currentNumber() const
{
    if (!m_current || !m_active)
        return std::nullopt;
    const AssEventList &events = m_editor.state().document->events();
    qsizetype number = 0;
    // perLine may be shorter than the event list; a hit beyond it, or one no longer among its
    // line's spans, gives nothing.
    for (qsizetype i = 0; i < events.size() && i < m_count.perLine.size(); ++i) {
        if (events[i].id() != m_current->lineId) {
            number += m_count.perLine[i];
            continue;
        }
        const QList<TextSpan> spans = m_matcher.matchesIn(events[i].text());
        const qsizetype at = spans.indexOf(m_current->span);
        return at < 0 ? std::nullopt : std::optional<qsizetype>(number + at + 1);
    }
    return std::nullopt;
}

} // namespace kolvane
