/*
 * Builds the about dialog: a header with the program name and version, and a splitter with one
 * list row per licence entry beside a read-only pane showing the selected entry's text. Rows are
 * added in entry order, so a row index is also an index into the registry's entries.
 */
#include "features/about/about_dialog.h"

#include "common/widgets/dialog_header.h"
#include "core/l10n/current_localizations.h"
#include "core/licenses/license_registry.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {

AboutDialog::AboutDialog(const LicenseRegistry &licenses,
                         const CurrentLocalizations &l10n,
                         QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("about-dialog"));
    setWindowTitle(l10n.text("about"));
    resize(720, 520);

    // trimmed() drops the trailing space when the application version is empty.
    auto *title = new QLabel(
        QStringLiteral("Kolvane %1").arg(QCoreApplication::applicationVersion()).trimmed());
    QHBoxLayout *header = makeDialogHeader(this, title, "about-close", l10n);

    auto *heading = new QLabel(l10n.text("licenses"));
    auto *packages = new QListWidget;
    packages->setObjectName(QStringLiteral("about-licenses"));
    packages->setAccessibleName(l10n.text("licenses"));
    auto *text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("about-license-text"));
    text->setReadOnly(true);
    text->setAccessibleName(l10n.text("licenses"));
    // Licence texts are English and laid out for a fixed reading direction.
    text->setLayoutDirection(Qt::LeftToRight);

    const QList<LicenseRegistry::Entry> &entries = licenses.entries();
    for (const LicenseRegistry::Entry &entry : entries)
        packages->addItem(entry.packages.join(QStringLiteral(", ")));
    // The lambda keeps a reference to the registry's list, so the registry must outlive the
    // dialog; a row outside the list, such as -1 with nothing selected, clears the text.
    connect(packages, &QListWidget::currentRowChanged, text, [text, &entries](int row) {
        text->setPlainText(row >= 0 && row < entries.size() ? entries[row].text : QString());
    });
    // Selecting the first row after connecting fires currentRowChanged, which fills the text pane
    // at once.
    if (!entries.isEmpty())
        packages->setCurrentRow(0);

    auto *split = new QSplitter;
    split->addWidget(packages);
    split->addWidget(text);
    // The text pane gets the larger stretch factor, so it takes most of the extra width.
    split->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(header);
    layout->addWidget(heading);
    layout->addWidget(split, 1);
}

void showAboutDialog(QWidget *parent,
                     const LicenseRegistry &licenses,
                     const CurrentLocalizations &l10n)
{
    auto *dialog = new AboutDialog(licenses, l10n, parent);
    // open() returns at once with the dialog window-modal; WA_DeleteOnClose frees it on close, so
    // no caller has to keep the pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace kolvane
