#pragma once

#include "core/export/export_types.h"

#include <QDialog>

namespace kolvane {

// The translated text for a failure's code.
[[nodiscard]] QString exportErrorText(ExportErrorCode code);

// "Export failed": the code's text and, after an empty line, the details
// (a path or the end of FFmpeg's log), selectable so they can be copied.
class ExportErrorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportErrorDialog(const ExportException &error, QWidget *parent = nullptr);

    [[nodiscard]] static QString bodyText(const ExportException &error);
};

} // namespace kolvane
