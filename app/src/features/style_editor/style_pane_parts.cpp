/*
 * Holds the helpers that the style pane's sections share. followStyleChanges passes on only the
 * editor changes the pane shows, and the connection lasts as long as its receiver. Hint rows keep
 * their text's localisation key in a dynamic property on the label. retranslateHints finds every
 * such label under a root and sets its text, so a section only has to call it from its own
 * retranslate. syncField leaves a focused field alone, and styleSliderRow wires a slider row into
 * the model so a drag becomes one undo step and each move becomes an edit.
 */
#include "features/style_editor/style_pane_parts.h"

#include "common/theme/app_theme.h"
#include "common/theme/theme_styles.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/style_sheet_model.h"
#include "core/style_editor/synced_field.h"
#include "features/style_editor/style_slider_row.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// A small round "i", for hints.
QPixmap infoMark(const QColor &colour)
{
    // The pixmap is 36 by 36 device pixels at ratio 2, so it draws as 18 by 18 logical pixels. The
    // circle is inset by 1.5 so its 1.6-wide pen stays inside. The stem runs from y 8 to 12.5 and
    // the dot sits at y 5.2, both on the centre line x = 9.
    constexpr int size = 18;
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6));
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size / 2.0, 8), QPointF(size / 2.0, 12.5));
    painter.drawPoint(QPointF(size / 2.0, 5.2));
    return pixmap;
}

// Name of the dynamic property that marks a label as a hint and holds its localisation key.
constexpr char kHintKey[] = "textKey";

} // namespace

void followStyleChanges(EditorController &editor, QObject *receiver, std::function<void()> refresh)
{
    // Using `receiver` as the context ends the connection when the receiver is destroyed.
    QObject::connect(&editor,
                     &EditorController::changed,
                     receiver,
                     [refresh = std::move(refresh)](EditorChanges what) {
                         // Any overlap with document or selection triggers the refresh; a change
                         // carrying only other bits is dropped.
                         if (what & kStylePaneChanges)
                             refresh();
                     });
}

QFrame *styleDivider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    applyThemeStyle(*line, ThemeStyle::divider);
    return line;
}

QVBoxLayout *columnIn(QWidget *box, int spacing)
{
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QWidget *styleHintRow(const QString &name, const char *key)
{
    auto *hint = new QWidget;
    hint->setObjectName(name);
    auto *row = new QHBoxLayout(hint);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *icon = new QLabel;
    icon->setPixmap(infoMark(AppTheme::dark().onSurfaceVariant));
    icon->setAlignment(Qt::AlignTop);
    auto *text = new QLabel;
    text->setObjectName(name + QStringLiteral("-text"));
    text->setWordWrap(true);
    text->setForegroundRole(QPalette::PlaceholderText);
    // The label starts empty. retranslateHints fills it from this key, so a section must call that
    // before the row shows any text.
    text->setProperty(kHintKey, QByteArray(key));
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return hint;
}

void retranslateHints(QWidget &root, const CurrentLocalizations &l10n)
{
    // findChildren searches every descendant, so one call on a section also reaches hints nested
    // in its sub-widgets. Labels without the property read back an empty key and are skipped.
    for (QLabel *text : root.findChildren<QLabel *>()) {
        const QByteArray key = text->property(kHintKey).toByteArray();
        if (!key.isEmpty())
            text->setText(l10n.text(key.constData()));
    }
}

void syncField(QLineEdit *field, const QString &value)
{
    // Writes only when syncedText returns a text; otherwise the field keeps what it shows.
    if (const auto text = syncedText(field->text(), field->hasFocus(), value))
        field->setText(*text);
}

StyleSliderRow *
styleSliderRow(StyleSheetModel &model, const CurrentLocalizations &l10n, const char *id)
{
    const QString sliderId = QString::fromLatin1(id);
    auto *row = new StyleSliderRow(StyleSlider::byId(sliderId), l10n);
    // Each connection uses the row as its context, so it ends with the row. The model is captured
    // by reference and must outlive the row. endDrag receives the slider's id.
    QObject::connect(row, &StyleSliderRow::dragStarted, row, [&model] { model.beginDrag(); });
    QObject::connect(
        row, &StyleSliderRow::dragEnded, row, [&model, sliderId] { model.endDrag(sliderId); });
    // The property is read from the row's spec at each move, and the value is already converted by
    // the row.
    QObject::connect(row, &StyleSliderRow::moved, row, [&model, row](double value) {
        model.set(row->spec().property, value);
    });
    return row;
}

} // namespace kolvane
