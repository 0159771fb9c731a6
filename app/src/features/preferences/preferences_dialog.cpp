/*
 * Builds a dialog with a header row above a page list, at most 200 pixels wide, and a stacked
 * widget that takes the remaining width. Choosing a list row switches the stack to the same index,
 * so addPage must append the title and the page in step: row i shows page i.
 */
#include "features/preferences/preferences_dialog.h"

#include "common/widgets/dialog_header.h"
#include "core/l10n/current_localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kolvane {

PreferencesDialog::PreferencesDialog(const CurrentLocalizations &l10n, QWidget *parent)
    : QDialog(parent)
    , m_pages(new QListWidget)
    , m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("preferences-dialog"));
    setWindowTitle(l10n.text("preferences"));
    resize(640, 440);
    auto *title = new QLabel(l10n.text("preferences"));
    QHBoxLayout *header = makeDialogHeader(this, title, "preferences-close", l10n);

    m_pages->setObjectName(QStringLiteral("preferences-pages"));
    m_pages->setAccessibleName(l10n.text("preferences"));
    m_pages->setMaximumWidth(200);
    // Row numbers are used directly as stack indexes, which holds only while list and stack grow
    // together.
    connect(m_pages, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);

    auto *body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(m_pages);
    body->addWidget(m_stack, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(header);
    layout->addLayout(body, 1);
}

void PreferencesDialog::addPage(const QString &title, QWidget *page)
{
    m_stack->addWidget(page);
    // The first page added becomes current; the row change then shows page 0 in the stack.
    m_pages->addItem(title);
    if (m_pages->currentRow() < 0)
        m_pages->setCurrentRow(0);
}

int PreferencesDialog::pageCount() const
{
    // Counts the stack; addPage keeps it the same length as the list.
    return m_stack->count();
}

} // namespace kolvane
