#pragma once

class QLabel;
class QLineEdit;
class QString;

namespace kolvane {

// A line of error text under a field, in the theme's error colour. Empty, it
// is hidden and takes no room.
[[nodiscard]] QLabel *makeFieldError(const char *objectName);
void showFieldError(QLabel *label, const QString &text);

// Frames the field in the error colour while `wrong` holds.
void markFieldWrong(QLineEdit *field, bool wrong);

} // namespace kolvane
