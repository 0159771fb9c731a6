/*
 * Builds the searchable font picker over a FontPickerModel and a FontRowDelegate and offers two
 * ways to open it. The search field sets the model's query, and each model reset switches the body
 * between the list and the no-match label. A choice from the delegate or from activating a family
 * row goes through choose, which emits familyChosen and accepts once. showFontPicker opens a
 * self-deleting window-modal picker; blockingFontPicker waits for it in a local event loop.
 */
#include "features/fonts/font_picker.h"

#include "common/layout/responsive.h"
#include "common/theme/icons.h"
#include "common/widgets/dialog_header.h"
#include "core/fonts/fonts_controller.h"
#include "core/l10n/current_localizations.h"
#include "features/fonts/font_picker_model.h"
#include "features/fonts/font_row_delegate.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {

FontPickerDialog::FontPickerDialog(const FontPickerServices &services,
                                   const QString &currentFamily,
                                   QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_model(new FontPickerModel(
          services.fonts, services.samples, services.timers, currentFamily, this))
    , m_delegate(new FontRowDelegate(services.l10n, this))
    , m_search(new QLineEdit)
    , m_list(new QListView)
    , m_noMatch(new QLabel)
    , m_body(new QStackedWidget)
{
    setObjectName(QStringLiteral("font-picker"));
    const CurrentLocalizations &l10n = services.l10n;
    setWindowTitle(l10n.text("pickFont"));
    setAccessibleName(l10n.text("pickFont"));

    QHBoxLayout *header
        = makeDialogHeader(this, new QLabel(l10n.text("pickFont")), "font-picker-close", l10n);

    m_search->setObjectName(QStringLiteral("font-search"));
    m_search->setPlaceholderText(l10n.text("searchFonts"));
    m_search->setAccessibleName(l10n.text("searchFonts"));
    m_search->setClearButtonEnabled(true);
    // Both filters land in eventFilter: Down in the search field, Delete in the list.
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setQuery(text);
    });

    m_list->setObjectName(QStringLiteral("font-list"));
    m_list->setAccessibleName(l10n.text("pickFont"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->installEventFilter(this);
    connect(m_delegate, &FontRowDelegate::chosen, this, &FontPickerDialog::choose);
    connect(m_delegate, &FontRowDelegate::deleteRequested, this, &FontPickerDialog::confirmDelete);
    // Section titles and the scanning row are not selectable, so activating them picks nothing.
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) {
        if (index.flags() & Qt::ItemIsSelectable)
            choose(index.data(Qt::DisplayRole).toString());
    });

    m_noMatch->setObjectName(QStringLiteral("font-no-match"));
    m_noMatch->setText(l10n.text("noFontsFound"));
    m_noMatch->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_list);
    m_body->addWidget(m_noMatch);
    // The model changes its rows only by resetting, so every query or fonts change refreshes the
    // body here.
    connect(m_model, &QAbstractItemModel::modelReset, this, &FontPickerDialog::showResults);

    auto *import
        = new QPushButton(appIcon(QStringLiteral("upload_file")), l10n.text("importFontEllipsis"));
    import->setObjectName(QStringLiteral("font-import"));
    import->setAccessibleName(l10n.text("importFontEllipsis"));
    // The import's result is dropped; a new family appears only once the controller reports
    // changed, which makes the model rebuild.
    connect(import, &QPushButton::clicked, this, [this] { (void)m_services.fonts.importFont(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(m_search);
    layout->addWidget(m_body, 1);
    layout->addWidget(import, 0, Qt::AlignLeft);
    // The model's first rebuild ran in its constructor, before the reset connection, so the body
    // is set once by hand.
    showResults();
    m_search->setFocus();
}

void FontPickerDialog::showResults()
{
    m_body->setCurrentWidget(m_model->noMatch() ? static_cast<QWidget *>(m_noMatch) : m_list);
}

void FontPickerDialog::choose(const QString &family)
{
    // The first non-empty family wins and any later report is ignored, so familyChosen fires at
    // most once per picker.
    if (!m_chosen.isEmpty() || family.isEmpty())
        return;
    m_chosen = family;
    emit familyChosen(family);
    accept();
}

void FontPickerDialog::confirmDelete(const QString &family)
{
    const CurrentLocalizations &l10n = m_services.l10n;
    QMessageBox box(QMessageBox::Question,
                    l10n.text("deleteFontTitle"),
                    l10n.text("fontWillBeDeleted", family),
                    QMessageBox::NoButton,
                    this);
    box.setObjectName(QStringLiteral("font-delete-dialog"));
    box.addButton(l10n.text("cancel"), QMessageBox::RejectRole);
    QPushButton *remove = box.addButton(l10n.text("delete"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("font-delete-confirm"));
    // exec runs a nested event loop in which this picker, deleted on close, can be destroyed; the
    // guard keeps the code below from touching it then.
    QPointer<FontPickerDialog> self(this);
    box.exec();
    if (!self || box.clickedButton() != remove)
        return;
    // A family that is no longer imported (removed meanwhile) is left alone.
    if (const std::optional<ImportedFont> font = m_services.fonts.state().importedFamily(family))
        m_services.fonts.remove(*font);
}

bool FontPickerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrow down leaves the search field for the list.
    if (watched == m_search && key->key() == Qt::Key_Down) {
        m_list->setFocus();
        // Row 0 is a section title, so this finds the first family row; with no family rows focus
        // still moves but no row becomes current.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->index(row).flags() & Qt::ItemIsSelectable) {
                m_list->setCurrentIndex(m_model->index(row));
                break;
            }
        }
        return true;
    }
    // Delete is consumed on the list even for rows that can't be deleted, so the view never acts
    // on it; only imported families get the question.
    if (watched == m_list && key->key() == Qt::Key_Delete) {
        const QModelIndex current = m_list->currentIndex();
        if (current.data(FontPickerModel::DeletableRole).toBool())
            confirmDelete(current.data(Qt::DisplayRole).toString());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

FontPickerDialog *showFontPicker(QWidget *parent,
                                 const FontPickerServices &services,
                                 const QString &currentFamily,
                                 std::function<void(const QString &family)> onChosen)
{
    auto *picker = new FontPickerDialog(services, currentFamily, parent);
    // The picker deletes itself on close, so callers must not keep the returned pointer past that.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    QWidget *window = parent ? parent->window() : nullptr;
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->availableGeometry().height() : 800;
    if (Responsive::isWide(parent)) {
        // Example: 1000 pixels of screen give 850, capped to 680; 700 pixels give 595.
        picker->resize(560, std::min(int(screenHeight * 0.85), 680));
    } else {
        // A sheet: the window's width, 90 % of its height, at its bottom.
        const QRect area = window ? window->geometry() : QRect(0, 0, 400, screenHeight);
        const int height = int(area.height() * 0.9);
        // QRect::bottom() is top + height - 1, hence the + 1: an area from 0 with height 800 gives
        // a sheet 720 high from row 80 to row 799.
        picker->setGeometry(area.left(), area.bottom() - height + 1, area.width(), height);
    }
    // With the picker as context the lambda goes away with it; an empty onChosen is allowed and
    // ignored.
    QObject::connect(picker,
                     &FontPickerDialog::familyChosen,
                     picker,
                     [onChosen = std::move(onChosen)](const QString &family) {
                         if (onChosen)
                             onChosen(family);
                     });
    picker->open();
    return picker;
}

ShowFontPicker blockingFontPicker(FontPickerServices services)
{
    // The copied services still refer to the same objects, so each call uses whatever those
    // objects hold at that time.
    return [services](QWidget *parent, const QString &current) -> std::optional<QString> {
        std::optional<QString> chosen;
        QEventLoop loop;
        FontPickerDialog *picker = showFontPicker(
            parent, services, current, [&chosen](const QString &family) { chosen = family; });
        // Queued: a choice reported right after the dialog closes still counts.
        QObject::connect(
            picker, &QDialog::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        // If the picker is destroyed without finishing, for instance together with its parent, the
        // loop still ends.
        QObject::connect(
            picker, &QObject::destroyed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        return chosen;
    };
}

} // namespace kolvane
