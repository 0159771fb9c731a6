#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;

namespace kolvane {

class CurrentLocalizations;

// A dialog's title row: the title in large bold type and a close button
// (object name `closeName`) that rejects the dialog.
[[nodiscard]] QHBoxLayout *makeDialogHeader(QDialog *dialog,
                                            QLabel *title,
                                            const char *closeName,
                                            const CurrentLocalizations &l10n);

} // namespace kolvane
