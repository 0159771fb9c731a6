#pragma once

#include "core/export/export_types.h"

#include <QDialog>

namespace kolvane {

class AppLocalizations;

// The translated text for a failure: its code's, with the folder, the sizes
// or the kept file filled in where the code has them.
[[nodiscard]] QString exportErrorText(const ExportException &error, const AppLocalizations &l10n);

// "Export failed": the code's text and, after an empty line, the details
// (a path or the end of FFmpeg's log), selectable so they can be copied.
class ExportErrorDialog : public QDialog
{
    Q_OBJECT
public:
    ExportErrorDialog(const ExportException &error,
                      const AppLocalizations &l10n,
                      QWidget *parent = nullptr);

    [[nodiscard]] static QString bodyText(const ExportException &error,
                                          const AppLocalizations &l10n);
};

} // namespace kolvane
