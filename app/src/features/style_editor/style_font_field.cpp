/*
 * Shows the current style's font family in a read-only line edit that acts as a button, with a
 * warning mark before it and an import button after it. An event filter turns a click, Enter or
 * Space on the field into openPicker, which writes the picked family through the model. refresh
 * reads the model's view, syncs the text, disables both controls while the view is locked and
 * redoes the font marks. refreshWarning redoes only the marks, for when the known fonts change but
 * the style does not. The import goes through the supplied service and writes the family as a
 * plain fontName edit.
 */
#include "features/style_editor/style_font_field.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "common/widgets/message_bars.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/style_sheet_model.h"
#include "features/style_editor/style_pane_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {

StyleFontField::StyleFontField(EditorController &editor,
                               StyleSheetModel &model,
                               MessageBars &messages,
                               const CurrentLocalizations &l10n,
                               StyleFontServices services,
                               QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_messages(messages)
    , m_l10n(l10n)
    , m_services(std::move(services))
    , m_label(new QLabel)
    , m_missing(new QLabel)
    , m_field(new QLineEdit)
    , m_import(new QToolButton)
{
    auto *column = columnIn(this, 6);
    m_missing->setObjectName(QStringLiteral("font-missing"));
    m_missing->setPixmap(
        appIcon(QStringLiteral("warning"), AppTheme::dark().warning).pixmap(20, 20));
    m_field->setObjectName(QStringLiteral("font-name-field"));
    // Read-only, so the text can change only through the picker, the import or a refresh.
    m_field->setReadOnly(true);
    m_field->setPlaceholderText(QStringLiteral("Arimo"));
    m_field->setCursor(Qt::PointingHandCursor);
    m_field->setMinimumHeight(kStyleFieldHeight);
    // The filter is what makes the field open the picker; the destructor removes it again.
    m_field->installEventFilter(this);
    m_label->setBuddy(m_field);
    m_import->setObjectName(QStringLiteral("font-import"));
    m_import->setIcon(appIcon(QStringLiteral("upload_file")));
    m_import->setIconSize(QSize(20, 20));
    m_import->setAutoRaise(true);
    connect(m_import, &QToolButton::clicked, this, &StyleFontField::importFont);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_missing);
    row->addWidget(m_field, 1);
    row->addWidget(m_import);
    column->addWidget(m_label);
    column->addLayout(row);

    // Follows the editor for document and selection changes; language changes rerun refresh
    // through retranslate.
    followStyleChanges(editor, this, [this] { refresh(); });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &StyleFontField::retranslate);
    retranslate();
}

StyleFontField::~StyleFontField()
{
    // The field is deleted after this destructor's body has run. Removing the filter keeps events
    // reaching the field during that deletion from calling this object's eventFilter.
    m_field->removeEventFilter(this);
}

void StyleFontField::refresh()
{
    const StyleSheetView view = m_model.view();
    syncField(m_field, view.shown.fontName);
    m_field->setEnabled(!view.locked());
    m_import->setEnabled(!view.locked());
    showMatch(view.shown.fontName);
}

void StyleFontField::refreshWarning()
{
    showMatch(m_model.view().shown.fontName);
}

void StyleFontField::showMatch(const QString &font)
{
    // Without a fontMatch service, the font counts as matched by itself, so the missing mark stays
    // hidden.
    const std::optional<FamilyMatch> match
        = m_services.fontMatch ? m_services.fontMatch(font) : FamilyMatch{font};
    // The mark shows only when there is no match. Its tooltip also serves as its accessible name,
    // so both read the same localised text, and both are empty when the font is found.
    m_missing->setVisible(!match);
    m_missing->setToolTip(match ? QString() : m_l10n.text("fontMissingTooltip", font));
    m_missing->setAccessibleName(m_missing->toolTip());
    const bool standIn = match && match->standIn;
    m_field->setToolTip(standIn ? m_l10n.text("fontStandInTooltip", {font, match->face})
                                : QString());
    m_field->setAccessibleDescription(m_field->toolTip());
}

void StyleFontField::openPicker()
{
    const StyleSheetView view = m_model.view();
    // A locked view opens nothing. This covers callers from outside as well as the event filter.
    if (view.locked())
        return;
    // A picker that returns nothing, for example after a cancel, leaves the model unchanged.
    if (const std::optional<QString> family = m_services.pickFont(this, view.shown.fontName))
        m_model.chooseFont(*family);
}

void StyleFontField::importFont()
{
    // If the widget is deleted while the import runs, `alive` turns null, and the method returns
    // before touching any member.
    QPointer<StyleFontField> alive(this);
    const std::optional<QString> family = m_services.importFont();
    if (!family || !alive)
        return;
    m_model.set(LineProperty::fontName, *family);
    m_messages.show({m_l10n.text("fontLoaded", *family)});
}

void StyleFontField::retranslate()
{
    m_label->setText(m_l10n.text("font"));
    m_field->setAccessibleName(m_l10n.text("font"));
    m_import->setToolTip(m_l10n.text("importFontEllipsis"));
    m_import->setAccessibleName(m_l10n.text("importFontEllipsis"));
    // The tooltips that showMatch sets are localised, so they must be rebuilt in the new language
    // too.
    refresh();
}

bool StyleFontField::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled (locked) field passes every event on unchanged.
    if (watched == m_field && m_field->isEnabled()) {
        // The picker opens on the button's release, so the full click has ended first.
        const bool click = event->type() == QEvent::MouseButtonRelease;
        const auto *key
            = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        const bool pressed = key
                             && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                                 || key->key() == Qt::Key_Space);
        if (click || pressed) {
            openPicker();
            // Consumes the event, so the line edit does not also act on it, for example by moving
            // its cursor.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kolvane
