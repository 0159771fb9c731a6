#pragma once

#include "core/ass/ass_model.h"

#include <QString>

namespace kolvane {

// The body with every visible character (extended grapheme cluster) preceded
// by a block that keeps it transparent until its moment, spreading the
// characters evenly over `durationMs`. Override blocks, hard and soft breaks,
// hard spaces and white space get no block. A body with nothing visible is
// returned unchanged.
[[nodiscard]] QString typewriterForm(const QString &body, qint64 durationMs, const AssStyle &style);

} // namespace kolvane
