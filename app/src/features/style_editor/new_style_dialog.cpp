#include "features/style_editor/new_style_dialog.h"

#include "core/style_editor/style_sheet_model.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {

NewStyleDialog::NewStyleDialog(QWidget *parent)
    : QDialog(parent)
    , m_field(new QLineEdit(proposedStyleName(QDateTime::currentMSecsSinceEpoch())))
{
    setObjectName(QStringLiteral("new-style-dialog"));
    setWindowTitle(qtTrId("newStyle"));
    m_field->setObjectName(QStringLiteral("new-style-name"));
    m_field->setPlaceholderText(qtTrId("styleNameHint"));
    m_field->setAccessibleName(qtTrId("styleNameHint"));
    m_field->setMinimumWidth(280);
    m_field->selectAll();

    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel = buttons->addButton(qtTrId("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("new-style-cancel"));
    QPushButton *add = buttons->addButton(qtTrId("add"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("new-style-add"));
    // Enter in the field must not press a button.
    cancel->setAutoDefault(false);
    add->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    column->addWidget(m_field);
    column->addWidget(buttons);
    m_field->setFocus();
}

std::optional<QString> NewStyleDialog::ask(QWidget *parent)
{
    NewStyleDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.field()->text();
}

} // namespace kolvane
