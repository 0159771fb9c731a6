#pragma once

// Timing from the keyboard while the video plays: each edit takes the
// document, the selection and the playhead as they are at the key press.

#include "core/ass/ass_model.h"
#include "core/editor/editor_state.h"
#include "core/editor/edits/edit_result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace kolvane::edits {

// The length of a line added at the playhead.
inline constexpr AssTime kDefaultLineLength{2000};

enum class LineStep { previous, next };

// The line before or after the one selected last, in document order. With
// nothing selected: the last line starting before the playhead, or the first
// starting at or after it.
[[nodiscard]] std::optional<QString> adjacentLine(const AssDocument &document,
                                                  const QStringList &selected,
                                                  Microseconds playhead,
                                                  LineStep step);

// An empty line at the playhead, kDefaultLineLength long unless the next line
// starts sooner (but never shorter than kMinLineLength), in the style and
// layer of the line selected last. Selected.
[[nodiscard]] EditResult
addLineAtPlayhead(const AssDocument &document, const QStringList &selected, Microseconds playhead);

using TimingEdit = std::variant<std::monostate, EditResult, EditRefused>;
// splitAtPlayhead, refused with the reason when the one selected line does
// not hold the playhead far enough from both its ends.
[[nodiscard]] TimingEdit
splitSelectedLine(const AssDocument &document, const QStringList &selected, Microseconds playhead);

} // namespace kolvane::edits
