/*
 * Builds a dialog's title row. It enlarges and bolds the given title label, places a close button
 * after it that rejects the dialog, and returns the layout for the caller to insert.
 */
#include "common/widgets/dialog_header.h"

#include "common/widgets/close_button.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace kolvane {

QHBoxLayout *makeDialogHeader(QDialog *dialog,
                              QLabel *title,
                              const char *closeName,
                              const CurrentLocalizations &l10n)
{
    QFont font = title->font();
    // Scales whatever size the label has, so a 10 pt title becomes 12.5 pt.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    title->setFont(font);
    QToolButton *close = makeCloseButton(closeName, l10n);
    // The dialog is the connection's context, so the connection goes away with the dialog.
    QObject::connect(close, &QToolButton::clicked, dialog, &QDialog::reject);
    auto *header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(close);
    return header;
}

} // namespace kolvane
