/*
 * Turns a failed export into translated text and a dialog that shows it. exportErrorText picks the
 * translation key for the error code and fills in the place, the data sizes or the kept file's
 * path for the codes that carry them. bodyText appends the details after an empty line. The dialog
 * instead puts the details in a separate read-only, fixed-width box under the message.
 */
#include "features/export/export_error_dialog.h"

#include "common/widgets/dialog_title.h"
#include "core/export/hard_burn_plan.h"
#include "core/l10n/app_localizations.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {

QString exportErrorText(const ExportException &error, const AppLocalizations &l10n)
{
    const char *key = exportErrorKey(error.code);
    // Native separators, so paths read the way the platform writes them, such as backslashes on
    // Windows.
    const QString where = QDir::toNativeSeparators(error.where);
    // A default QLocale, so the sizes below follow the application's default locale.
    const QLocale locale;
    switch (error.code) {
    case ExportErrorCode::noSpace:
        // The noSpace text takes three values in this order: the place, the space needed and the
        // space free, each formatted as a data size.
        return l10n.text(key,
                         {where,
                          locale.formattedDataSize(error.bytesNeeded),
                          locale.formattedDataSize(error.bytesFree)});
    case ExportErrorCode::writeError:
        return l10n.text(key, where);
    case ExportErrorCode::notDelivered:
        return l10n.text(key, {where, QDir::toNativeSeparators(error.keptAt)});
    // Codes with nothing to fill in use the bare translation.
    default:
        return l10n.text(key);
    }
}

QString ExportErrorDialog::bodyText(const ExportException &error, const AppLocalizations &l10n)
{
    QString text = exportErrorText(error, l10n);
    // Empty details count as absent, so no trailing empty lines are added.
    if (error.details && !error.details->isEmpty())
        text += QStringLiteral("\n\n") + *error.details;
    return text;
}

ExportErrorDialog::ExportErrorDialog(const ExportException &error,
                                     const AppLocalizations &l10n,
                                     QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("export-error-dialog"));
    setWindowTitle(l10n.text("exportFailedTitle"));
    resize(560, 360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    column->addWidget(dialogTitle(l10n.text("exportFailedTitle")));

    auto *message = new QLabel(exportErrorText(error, l10n));
    message->setObjectName(QStringLiteral("export-error-message"));
    message->setTextFormat(Qt::PlainText); // paths are not markup
    message->setWordWrap(true);
    // Selectable, so the path in the message can be copied.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(message);
    // Uses the same emptiness test as bodyText.
    if (error.details && !error.details->isEmpty()) {
        // FFmpeg's log is English, left to right, in columns.
        auto *details = new QPlainTextEdit(*error.details);
        details->setObjectName(QStringLiteral("export-error-details"));
        details->setAccessibleName(l10n.text("exportFailedTitle"));
        details->setReadOnly(true);
        // Wrapped, not scrolled sideways: the end of a long line is what tells.
        details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        details->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        details->setLayoutDirection(Qt::LeftToRight);
        details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        column->addWidget(details, 1);
    } else {
        // Without a details box, the stretch takes the spare height, so the message stays at the
        // top and the button at the bottom.
        column->addStretch(1);
    }

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(l10n.text("exportErrorOk"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("export-error-ok"));
    // As the default button, Enter closes the dialog.
    ok->setDefault(true);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

} // namespace kolvane
