#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;

namespace kolvane {

// A dialog's title row: the title in large bold type and a close button
// (named `closeName` for assistive tools) that rejects the dialog.
[[nodiscard]] QHBoxLayout *
makeDialogHeader(QDialog *dialog, QLabel *title, const char *closeName, const QString &closeLabel);

} // namespace kolvane
