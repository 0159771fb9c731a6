#pragma once

// Fixes of timing problems the quality checks find. Each moves only line ends,
// never past the next line of the same layer minus the minimum gap, and is
// one undo step. `ids` empty means every line; comment lines are left alone.

#include "core/ass/ass_model.h"
#include "core/checks/quality_rules.h"
#include "core/editor/edits/edit_result.h"

#include <QStringList>

#include <optional>

namespace kolvane::edits {

// Lengthens lines that read too fast so that they meet the CPS limit, as far
// as the next line allows.
[[nodiscard]] std::optional<EditResult> extendForReadingSpeed(const AssDocument &document,
                                                              const QStringList &ids,
                                                              const QualityRules &rules);
// Shortens lines that end less than `minGap` before the next line starts (or
// overlap it). A line that would get shorter than the shortest line allowed
// stays as it is.
[[nodiscard]] std::optional<EditResult>
enforceMinimumGap(const AssDocument &document, const QStringList &ids, AssTime minGap);
// Lengthens lines whose gap to the next is above `minGap` but below `below`,
// so that the gap becomes exactly `minGap`.
[[nodiscard]] std::optional<EditResult>
closeSmallGaps(const AssDocument &document, const QStringList &ids, AssTime below, AssTime minGap);

} // namespace kolvane::edits
