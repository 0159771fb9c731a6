/*
 * Lets the user pick an encoding to read a file in again, and shows how the file's first bytes
 * decode in the highlighted choice. The static ask reads up to kPreviewBytes of the file, builds
 * the dialog and runs it with exec; the constructor fills the list from encodingChoices and wires
 * up the search field, list and buttons. Typing filters the list through applySearch, and every
 * change of highlight goes through showPreview. showPreview refreshes the preview and enables
 * Reopen only while chosenEncoding finds a highlighted item that is shown. Each item keeps its
 * plain encoding name under Qt::UserRole, apart from its display text, which may be marked as
 * current.
 */
#include "features/encoding/reopen_encoding_dialog.h"

#include "common/widgets/dialog_title.h"
#include "core/formats/encoding_choices.h"
#include "core/l10n/app_localizations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// Enough bytes for the preview's lines in any encoding.
constexpr qint64 kPreviewBytes = 4096;
// Used both as the line count passed to encodingPreview and to size the preview box, so the box
// fits exactly what is decoded.
constexpr int kPreviewLines = 6;

} // namespace

ReopenEncodingDialog::ReopenEncodingDialog(const QByteArray &fileStart,
                                           const QString &current,
                                           const AppLocalizations &l10n,
                                           QWidget *parent)
    : QDialog(parent)
    , m_fileStart(fileStart)
    , m_search(new QLineEdit)
    , m_list(new QListWidget)
    , m_preview(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("reopen-encoding-dialog"));
    setWindowTitle(l10n.text("reopenEncodingTitle"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    column->addWidget(dialogTitle(l10n.text("reopenEncodingTitle")));

    m_search->setObjectName(QStringLiteral("reopen-encoding-search"));
    m_search->setPlaceholderText(l10n.text("searchEncodings"));
    m_search->setAccessibleName(l10n.text("searchEncodings"));
    m_search->setClearButtonEnabled(true);
    // Routes the search field's key presses through eventFilter below before the line edit handles
    // them.
    m_search->installEventFilter(this);
    column->addWidget(m_search);

    m_list->setObjectName(QStringLiteral("reopen-encoding-list"));
    m_list->setAccessibleName(l10n.text("reopenEncodingTitle"));
    for (const QString &encoding : encodingChoices(current)) {
        // Compared case-insensitively, so a current value of "utf-8" still marks the entry
        // "UTF-8"; only the marked item gets the translated "currentEncoding" text with the name
        // filled in.
        const bool isCurrent = encoding.compare(current, Qt::CaseInsensitive) == 0;
        auto *item = new QListWidgetItem(
            isCurrent ? l10n.text("currentEncoding", encoding) : encoding, m_list);
        // The plain name under UserRole is what chosenEncoding, shownEncodings and applySearch
        // read, never the display text, which may carry the current-encoding mark.
        item->setData(Qt::UserRole, encoding);
    }
    // Highlights the first entry so Reopen starts enabled; with an empty list nothing is
    // highlighted and showPreview leaves Reopen disabled.
    m_list->setCurrentRow(0);
    m_list->setMinimumHeight(200);
    column->addWidget(m_list, 1);

    auto *previewLabel = new QLabel(l10n.text("encodingPreview"));
    previewLabel->setBuddy(m_preview);
    column->addWidget(previewLabel);
    m_preview->setObjectName(QStringLiteral("reopen-encoding-preview"));
    m_preview->setAccessibleName(l10n.text("encodingPreview"));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Fits kPreviewLines lines plus 16 pixels: a line spacing of 17 gives 6 * 17 + 16 = 118
    // pixels.
    m_preview->setFixedHeight(m_preview->fontMetrics().lineSpacing() * kPreviewLines + 16);
    column->addWidget(m_preview);

    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel = buttons->addButton(l10n.text("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("reopen-encoding-cancel"));
    m_reopen = buttons->addButton(l10n.text("reopen"), QDialogButtonBox::AcceptRole);
    m_reopen->setObjectName(QStringLiteral("reopen-encoding-ok"));
    m_reopen->setProperty("filled", true);
    // As the default button it is what Enter triggers, including while focus is in the search
    // field.
    m_reopen->setDefault(true);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Activating an item, by double-click or Enter in the list, accepts at once with that item
    // highlighted.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this, &ReopenEncodingDialog::showPreview);
    connect(m_search, &QLineEdit::textChanged, this, &ReopenEncodingDialog::applySearch);
    resize(440, 560);
    // Needed because the first row was highlighted before the currentRowChanged connection
    // existed, so no preview or button state has been set yet.
    showPreview();
}

std::optional<QString> ReopenEncodingDialog::chosenEncoding() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // A hidden item counts as no choice, so Reopen can never apply an encoding the search has
    // filtered out.
    if (!item || item->isHidden())
        return std::nullopt;
    return item->data(Qt::UserRole).toString();
}

// Lists the UserRole names of the items the search leaves visible, in list order.
QStringList ReopenEncodingDialog::shownEncodings() const
{
    QStringList shown;
    for (int row = 0; row < m_list->count(); ++row) {
        if (!m_list->item(row)->isHidden())
            shown << m_list->item(row)->data(Qt::UserRole).toString();
    }
    return shown;
}

void ReopenEncodingDialog::applySearch(const QString &query)
{
    QListWidgetItem *firstShown = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        // Each item is shown or hidden by encodingMatches on its plain name, and the first visible
        // one is remembered.
        item->setHidden(!encodingMatches(item->data(Qt::UserRole).toString(), query));
        if (!item->isHidden() && !firstShown)
            firstShown = item;
    }
    // The highlight stays on a shown encoding, so that Enter reopens with what is seen.
    QListWidgetItem *current = m_list->currentItem();
    // When nothing matches, firstShown is null, so the highlight is cleared and showPreview
    // disables Reopen.
    if (!current || current->isHidden())
        m_list->setCurrentItem(firstShown);
    showPreview();
}

void ReopenEncodingDialog::showPreview()
{
    const std::optional<QString> encoding = chosenEncoding();
    // Reopen is enabled exactly when there is a choice, and the preview is emptied when there is
    // none.
    m_reopen->setEnabled(encoding.has_value());
    m_preview->setPlainText(encoding ? encodingPreview(m_fileStart, *encoding, kPreviewLines)
                                     : QString());
}

bool ReopenEncodingDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows move through the list while typing in the search field.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown
            || key == Qt::Key_PageUp) {
            // The forwarded key moves the list's current row, which fires currentRowChanged and
            // updates the preview; returning true keeps the line edit from acting on the same key.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    // All other keys and events are handled as usual, so typing still reaches the search field.
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> ReopenEncodingDialog::ask(QWidget *parent,
                                                 const QString &path,
                                                 const QString &current,
                                                 const AppLocalizations &l10n)
{
    QFile file(path);
    const QByteArray start
        = file.open(QIODevice::ReadOnly) ? file.read(kPreviewBytes) : QByteArray();
    // The QPointer turns null if the dialog is destroyed during exec, for example along with its
    // parent; no result is read from it then.
    QPointer<ReopenEncodingDialog> dialog = new ReopenEncodingDialog(start, current, l10n, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    // Read before the delete; a rejected dialog returns nothing even when an encoding is
    // highlighted.
    const std::optional<QString> chosen = dialog->chosenEncoding();
    delete dialog;
    if (!accepted)
        return std::nullopt;
    return chosen;
}

} // namespace kolvane
