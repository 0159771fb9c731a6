/*
 * Shows a dialog that lists the spelling dictionaries the service knows and sets the document's
 * language to the chosen one. Each list item shows a readable name and keeps the language code as
 * item data. Use reads that code back. Import copies a chosen .dic file into the
 * imported-dictionary folder, then has the service rescan and refills the list. The function
 * returns as soon as the dialog opens, so every connection captures pointers that outlive it.
 */
#include "features/spelling/spelling_language_dialog.h"

#include "core/l10n/app_localizations.h"
#include "core/spelling/spelling_service.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// "Русский (Россия) · ru_RU": the language as its speakers write it.
QString dictionaryName(const QString &language)
{
    // `QLocale` gives the C language for a code it cannot parse, and then the raw code is shown
    // instead.
    const QLocale locale(language);
    if (locale.language() == QLocale::C)
        return language;
    QString name = locale.nativeLanguageName();
    // A territory is added only when the code names one. For "de", the result is just "Deutsch ·
    // de".
    if (language.contains(u'_') && !locale.nativeTerritoryName().isEmpty())
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + u')';
    return name + QStringLiteral(" · ") + language;
}

void fill(QListWidget &list, const SpellingService &spelling)
{
    // Clearing first lets the list be refilled after an import without duplicates. The item
    // matching the service's language becomes current; if none matches, nothing is selected.
    list.clear();
    for (const SpellingDictionary &d : spelling.dictionaries()) {
        auto *item = new QListWidgetItem(dictionaryName(d.language), &list);
        // The language code is kept apart from the display text, which Use must not parse.
        item->setData(Qt::UserRole, d.language);
        if (d.language == spelling.language())
            list.setCurrentItem(item);
    }
}

} // namespace

void showSpellingLanguageDialog(QWidget *parent,
                                SpellingService &spelling,
                                const AppLocalizations &l10n)
{
    auto *dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("spelling-language-dialog"));
    dialog->setWindowTitle(l10n.text("spellingLanguage"));
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("spelling-languages"));
    list->setAccessibleName(l10n.text("spellingLanguage"));
    list->setMinimumSize(360, 320);
    fill(*list, spelling);
    auto *missing = new QLabel(l10n.text("spellingNoDictionaries"));
    missing->setWordWrap(true);
    // The hint shows only when no dictionary was found.
    missing->setVisible(spelling.dictionaries().isEmpty());

    auto *buttons = new QDialogButtonBox;
    QPushButton *import
        = buttons->addButton(l10n.text("spellingImportDictionary"), QDialogButtonBox::ActionRole);
    import->setObjectName(QStringLiteral("spelling-import"));
    buttons->addButton(l10n.text("cancel"), QDialogButtonBox::RejectRole);
    QPushButton *use = buttons->addButton(l10n.text("spellingUse"), QDialogButtonBox::AcceptRole);
    use->setObjectName(QStringLiteral("spelling-use"));
    use->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // With no selection, Use just closes the dialog and leaves the language unchanged.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, list, &spelling] {
        if (const QListWidgetItem *item = list->currentItem())
            spelling.setDocumentLanguage(item->data(Qt::UserRole).toString());
        dialog->accept();
    });
    // Activating an item goes through the same path as pressing Use.
    QObject::connect(list, &QListWidget::itemActivated, use, &QPushButton::click);
    const QString filter = l10n.text("spellingDictionaryFiles") + QStringLiteral(" (*.dic)");
    // `[=]` would copy the objects behind the references; pointers make the lambda use the same
    // texts and service after this function returns.
    const AppLocalizations *texts = &l10n;
    SpellingService *service = &spelling;
    QObject::connect(import, &QPushButton::clicked, dialog, [=] {
        const QString path = QFileDialog::getOpenFileName(
            dialog, texts->text("spellingImportDictionary"), QString(), filter);
        if (path.isEmpty())
            return;
        QString error;
        // On failure the error is logged, and the hint label is reused to show a failure message.
        if (!importDictionary(path, importedDictionaryFolder(), &error)) {
            qWarning().noquote() << "spelling: dictionary import failed:" << error;
            missing->setText(texts->text("spellingImportFailed"));
            missing->setVisible(true);
            return;
        }
        // After the rescan, the new dictionary appears in the refilled list and the hint is
        // hidden.
        service->rescanDictionaries();
        fill(*list, *service);
        missing->setVisible(false);
    });

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addWidget(list, 1);
    layout->addWidget(missing);
    layout->addWidget(buttons);
    dialog->open();
}

} // namespace kolvane
