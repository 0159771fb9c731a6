#pragma once

// Edits of the document's lines: each takes the document and what the
// command knows (the selection, the playhead) and returns the edit to commit,
// or nothing when there is nothing to do.

#include "core/ass/ass_model.h"
#include "core/editor/editor_state.h"
#include "core/editor/edits/edit_result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

namespace kolvane::edits {

// The shortest line a split or an edge move may leave.
inline constexpr AssTime kMinLineLength{200};

// A drag's shift in whole tenths of a second, halves away from zero.
[[nodiscard]] AssTime snap(Microseconds delta);
[[nodiscard]] AssTime roundTo10ms(Microseconds time);
// Where `line` splits at `playhead`, or nothing when a half would be too short.
[[nodiscard]] std::optional<AssTime> splitPoint(const AssEvent &line, Microseconds playhead);

// A two-second line with `text` at the playhead, selected.
[[nodiscard]] EditResult
addLine(const AssDocument &document, Microseconds playhead, const QString &text);
// The lines repeated right after the group they form, the copies selected.
[[nodiscard]] std::optional<EditResult> duplicateLines(const AssDocument &document,
                                                       const QStringList &ids);
// Needs exactly one selected line; the second half is selected.
[[nodiscard]] std::optional<EditResult>
splitAtPlayhead(const AssDocument &document, const QStringList &selected, Microseconds playhead);
[[nodiscard]] std::optional<EditResult> deleteLines(const AssDocument &document,
                                                    const QStringList &ids);
// `delta` snapped; a line is held at zero with its length kept.
[[nodiscard]] std::optional<EditResult>
shiftLines(const AssDocument &document, const QStringList &ids, Microseconds delta);
// One line, as a typing-like edit of that line.
[[nodiscard]] std::optional<EditResult>
shiftLine(const AssDocument &document, const QString &id, Microseconds delta);

using EdgeEdit = std::variant<std::monostate, EditResult, EditRefused>;
// Needs exactly one selected line; refused when the line would get too short.
[[nodiscard]] EdgeEdit setEdgeToPlayhead(const AssDocument &document,
                                         const QStringList &selected,
                                         Microseconds playhead,
                                         SubtitleEdge edge);

// Replaces the line `id` (typing: debounced).
[[nodiscard]] std::optional<EditResult>
updateLine(const AssDocument &document, const QString &id, const AssEvent &event);
[[nodiscard]] std::optional<EditResult> updateLines(const AssDocument &document,
                                                    const QHash<QString, AssEvent> &replacements,
                                                    const QString &label);
// `replacements` by ascending index into the document's lines.
[[nodiscard]] std::optional<EditResult>
replaceLinesAt(const AssDocument &document,
               const QList<std::pair<qsizetype, AssEvent>> &replacements,
               const QString &label);
// Each line of `ids` as `replace` makes it; lines it gives nothing for stay.
[[nodiscard]] std::optional<EditResult>
replaceLines(const AssDocument &document,
             const QStringList &ids,
             const std::function<std::optional<AssEvent>(const AssEvent &)> &replace,
             const QString &label);
// Moves the line at `oldIndex` before the one at `newIndex` (the end when it is the count).
[[nodiscard]] std::optional<EditResult>
reorderLines(const AssDocument &document, int oldIndex, int newIndex);
// An empty document with the default style, in `language`.
[[nodiscard]] EditResult clearAll(const QString &language);

} // namespace kolvane::edits
