#pragma once

class QToolButton;

namespace kolvane {

class CurrentLocalizations;

// The small "×" that dismisses a bar or a line, named for assistive tools.
[[nodiscard]] QToolButton *makeCloseButton(const char *objectName,
                                           const CurrentLocalizations &l10n);

} // namespace kolvane
