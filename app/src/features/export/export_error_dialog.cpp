#include "features/export/export_error_dialog.h"

#include "common/widgets/dialog_title.h"
#include "core/export/hard_burn_plan.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {

QString exportErrorText(ExportErrorCode code)
{
    return qtTrId(exportErrorKey(code));
}

QString ExportErrorDialog::bodyText(const ExportException &error)
{
    QString text = exportErrorText(error.code);
    if (error.details && !error.details->isEmpty())
        text += QStringLiteral("\n\n") + *error.details;
    return text;
}

ExportErrorDialog::ExportErrorDialog(const ExportException &error, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("export-error-dialog"));
    setWindowTitle(qtTrId("exportFailedTitle"));
    resize(560, 360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    column->addWidget(dialogTitle(qtTrId("exportFailedTitle")));

    auto *message = new QLabel(exportErrorText(error.code));
    message->setObjectName(QStringLiteral("export-error-message"));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(message);
    if (error.details && !error.details->isEmpty()) {
        // FFmpeg's log is English, left to right, in columns.
        auto *details = new QPlainTextEdit(*error.details);
        details->setObjectName(QStringLiteral("export-error-details"));
        details->setAccessibleName(qtTrId("exportFailedTitle"));
        details->setReadOnly(true);
        // Wrapped, not scrolled sideways: the end of a long line is what tells.
        details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        details->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        details->setLayoutDirection(Qt::LeftToRight);
        details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        column->addWidget(details, 1);
    } else {
        column->addStretch(1);
    }

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(qtTrId("exportErrorOk"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("export-error-ok"));
    ok->setDefault(true);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

} // namespace kolvane
