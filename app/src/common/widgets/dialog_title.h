#pragma once

#include <QString>

class QLabel;

namespace kolvane {

// The large heading at the top of a dialog's content.
[[nodiscard]] QLabel *dialogTitle(const QString &text);

} // namespace kolvane
