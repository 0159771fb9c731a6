#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QString>

namespace kolvane {

// The texts of one list row, built when a row is painted or read aloud, never
// for the whole list at once.
namespace subtitle_row {

// The line as a viewer reads it, or `emptyText` when nothing readable is left
// (a line of override tags only).
[[nodiscard]] QString title(const AssEvent &line, const QString &emptyText);

// Between the times and the style name of `timing`.
inline const QString kStyleSeparator = QStringLiteral(" • ");

// "0:00:01.00 → 0:00:03.50 • Default".
[[nodiscard]] QString timing(const AssEvent &line);

// The characters no font can draw, separated by single spaces.
[[nodiscard]] QString missingCharacters(const QList<char32_t> &missing);

} // namespace subtitle_row
} // namespace kolvane
