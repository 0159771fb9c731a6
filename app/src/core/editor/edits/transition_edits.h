#pragma once

// Keeping generated transition tags in step with the lines they belong to.

#include "core/ass/ass_model.h"
#include "core/ass/transition_spec.h"
#include "core/editor/edits/edit_result.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace kolvane {

// The transition fields to change; absent ones keep the line's own.
struct TransitionChanges
{
    std::optional<TransitionPreset> inPreset{};
    std::optional<int> inMs{};
    std::optional<TransitionPreset> outPreset{};
    std::optional<int> outMs{};
};

namespace edits {

// Regenerates the transition tags of changed lines and of lines of changed styles.
// `previous`, the document the edit started from, lets lines it already
// held unchanged be passed over without reading them.
[[nodiscard]] AssDocument refreshTransitions(const AssDocument &document,
                                             const QSet<QString> &changedEvents,
                                             const QSet<QString> &changedStyles,
                                             const AssDocument *previous = nullptr);

// The texts of the two halves of `line` split at `at`: the entrance stays
// on the first, the exit on the second.
[[nodiscard]] std::pair<QString, QString>
splitTransitionTexts(const AssDocument &document, const AssEvent &line, AssTime at);

// Applied to every line of `ids`, each keeping the fields `changes` leaves out.
[[nodiscard]] std::optional<EditResult> setTransitionOfLines(const AssDocument &document,
                                                             const QStringList &ids,
                                                             const TransitionChanges &changes);

} // namespace edits
} // namespace kolvane
