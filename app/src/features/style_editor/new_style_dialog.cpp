/*
 * Asks for the name of a new style in a modal dialog. The field opens with a name proposed from
 * the current clock time, all selected so that typing replaces it. Each later edit runs checkName,
 * which marks the field, shows or clears the comma message and enables Add only when fitsStyleName
 * accepts the text. Enter is swallowed so that only Add accepts the dialog, and ask checks the
 * name once more after the dialog closes.
 */
#include "features/style_editor/new_style_dialog.h"

#include "common/widgets/field_error.h"
#include "core/ass/ass_names.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/style_sheet_model.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {

NewStyleDialog::NewStyleDialog(const CurrentLocalizations &l10n, QWidget *parent)
    : QDialog(parent)
    , m_l10n(l10n)
    , m_field(new QLineEdit(proposedStyleName(QDateTime::currentMSecsSinceEpoch())))
    , m_error(makeFieldError("new-style-error"))
{
    setObjectName(QStringLiteral("new-style-dialog"));
    setWindowTitle(m_l10n.text("newStyle"));
    m_field->setObjectName(QStringLiteral("new-style-name"));
    m_field->setPlaceholderText(m_l10n.text("styleNameHint"));
    m_field->setAccessibleName(m_l10n.text("styleNameHint"));
    m_field->setMinimumWidth(280);
    m_field->selectAll();

    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel = buttons->addButton(m_l10n.text("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("new-style-cancel"));
    m_add = buttons->addButton(m_l10n.text("add"), QDialogButtonBox::AcceptRole);
    m_add->setObjectName(QStringLiteral("new-style-add"));
    // Enter in the field must not press a button (see keyPressEvent).
    cancel->setAutoDefault(false);
    m_add->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    column->addWidget(m_field);
    column->addWidget(m_error);
    column->addWidget(buttons);
    // checkName runs only on later edits, not on the proposed name; ask's own check covers that
    // case.
    connect(m_field, &QLineEdit::textChanged, this, &NewStyleDialog::checkName);
    m_field->setFocus();
}

void NewStyleDialog::keyPressEvent(QKeyEvent *event)
{
    // The button box makes Add the default button when shown, and QDialog
    // presses the default button on Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event here keeps it away from QDialog, so the default button is never
        // pressed.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NewStyleDialog::checkName()
{
    const bool fits = fitsStyleName(m_field->text());
    markFieldWrong(m_field, !fits);
    showFieldError(m_error, fits ? QString() : m_l10n.text("styleNameComma"));
    m_add->setEnabled(fits);
}

std::optional<QString> NewStyleDialog::ask(const CurrentLocalizations &l10n, QWidget *parent)
{
    NewStyleDialog dialog(l10n, parent);
    // A dialog accepted with a name that does not fit still yields nothing; this also covers the
    // proposed name, which checkName never saw.
    if (dialog.exec() != QDialog::Accepted || !fitsStyleName(dialog.field()->text()))
        return std::nullopt;
    return dialog.field()->text();
}

} // namespace kolvane
