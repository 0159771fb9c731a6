#pragma once

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kolvane {

class CurrentLocalizations;
class QualityChecks;

// "17.5 CPS · Line length: 38" under the text field, following the text and
// the times as they are typed, in the warning colour while over the rules.
[[nodiscard]] QLabel *makeReadingSpeedLabel(const QualityChecks &checks,
                                            const CurrentLocalizations &l10n,
                                            QPlainTextEdit &text,
                                            QLineEdit &start,
                                            QLineEdit &end);

} // namespace kolvane
