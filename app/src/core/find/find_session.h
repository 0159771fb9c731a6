#pragma once

#include "core/editor/editor_state.h"
#include "core/find/find_replace.h"
#include "core/find/text_matcher.h"

#include <QObject>
#include <QSet>

#include <optional>

namespace kolvane {

class EditorController;

// The find dialog's state, kept while the dialog is closed: the query, the
// matches it has in the document and the match last gone to. While active it
// counts the matches again after every edit of the document, so that the
// list can mark the matching lines without searching while it paints.
class FindSession : public QObject
{
    Q_OBJECT
public:
    explicit FindSession(EditorController &editor, QObject *parent = nullptr);

    void setQuery(const FindQuery &query);
    [[nodiscard]] const FindQuery &query() const { return m_matcher.query(); }
    [[nodiscard]] const TextMatcher &matcher() const { return m_matcher; }

    // Inactive: no lines are marked and edits are not followed.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }

    // Each selects the line of the match it goes to; false when there is none.
    bool findNext();
    bool findPrevious();
    // Replaces the match last gone to while its line is still selected, then
    // goes to the next; else only goes to the next.
    bool replaceCurrent();
    // Every match, as one undo step; how many were replaced.
    qsizetype replaceAll();

    [[nodiscard]] qsizetype total() const { return m_count.total; }
    [[nodiscard]] const QSet<QString> &matchedLines() const { return m_count.lines; }
    [[nodiscard]] const std::optional<find::FindHit> &current() const { return m_current; }
    // The current match counted from the start of the document, from 1.
    [[nodiscard]] std::optional<qsizetype> currentNumber() const;

signals:
    // The counts, the matched lines or the current match changed.
    void resultsChanged();

private:
    bool go(find::Direction direction, std::optional<find::FindAnchor> from = std::nullopt);
    [[nodiscard]] find::FindAnchor anchor() const;
    [[nodiscard]] QString textOf(const QString &id) const;
    void follow(EditorChanges what);
    void recount();

    EditorController &m_editor;
    TextMatcher m_matcher{FindQuery{}};
    find::MatchCount m_count;
    std::optional<find::FindHit> m_current;
    bool m_active = false;
};

} // namespace kolvane
