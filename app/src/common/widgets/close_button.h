#pragma once

class QToolButton;

namespace kolvane {

// The small "×" that dismisses a bar or a line, named for assistive tools.
[[nodiscard]] QToolButton *makeCloseButton(const char *objectName);

} // namespace kolvane
