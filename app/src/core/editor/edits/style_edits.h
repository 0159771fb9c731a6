#pragma once

// Edits of how lines look: styles, line properties, and the repairs of
// leftovers of older versions after a file opens.

#include "core/ass/ass_model.h"
#include "core/ass/line_property.h"
#include "core/editor/edits/edit_result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace kolvane::edits {

// Stored under `name` whatever the style calls itself. Refused (nothing) when
// the name or the font name cannot be written into a Style line.
[[nodiscard]] std::optional<EditResult>
updateStyle(const AssDocument &document, const QString &name, const AssStyle &style);
// Gives the lines the style `name`, creating it when the document has none.
[[nodiscard]] std::optional<EditResult>
setStyleOfLines(const AssDocument &document, const QStringList &ids, const QString &name);
// Applied in the given order to every line of `ids`; lines that already show
// the values stay as they are, and nothing changed is no edit.
[[nodiscard]] std::optional<EditResult> setLinePropertiesOfLines(const AssDocument &document,
                                                                 const QStringList &ids,
                                                                 const LineValues &values,
                                                                 const QString &label);
// Converts leftovers of older versions, `aliases` mapping the old font names
// to families. The status sums up what changed after `leadingMessage`.
[[nodiscard]] std::optional<EditResult>
repairOpened(const AssDocument &document,
             const QHash<QString, QString> &aliases,
             const std::optional<StatusText> &leadingMessage);

} // namespace kolvane::edits
