#pragma once

// Find and replace over a document's lines, as pure functions: the find
// session and the editor's commands call them.

#include "core/ass/ass_model.h"
#include "core/editor/edits/edit_result.h"
#include "core/find/text_matcher.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace kolvane::find {

enum class Direction { next, previous };

// One match: its line and where in the line's text.
struct FindHit
{
    QString lineId;
    TextSpan span;
    friend bool operator==(const FindHit &, const FindHit &) = default;
};

// Where a search goes on from: a line, and on it the match looked from (none:
// every match of the line counts).
struct FindAnchor
{
    QString lineId;
    std::optional<qsizetype> start{};
};

// The match after (or before) the anchor in document order, going round the
// end of the document; nothing when no line matches.
[[nodiscard]] std::optional<FindHit> findAdjacent(const AssDocument &document,
                                                  const TextMatcher &matcher,
                                                  const FindAnchor &anchor,
                                                  Direction direction);

// How many matches each line has, by index, and the lines with any.
struct MatchCount
{
    QList<int> perLine;
    QSet<QString> lines;
    qsizetype total = 0;
};
[[nodiscard]] MatchCount countMatches(const AssDocument &document, const TextMatcher &matcher);

// Every match of every line replaced, as one edit; status "Replaced n".
[[nodiscard]] std::optional<EditResult> replaceAll(const AssDocument &document,
                                                   const TextMatcher &matcher);
// The one match `hit`, if it is still there.
[[nodiscard]] std::optional<EditResult>
replaceHit(const AssDocument &document, const TextMatcher &matcher, const FindHit &hit);

} // namespace kolvane::find
