#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace kolvane {

// Where things sit in one painted row, already mirrored for right-to-left.
struct RowGeometry
{
    enum class Part { none, body, check, edit, handle };

    QRect card;
    QRect check;
    QRect text;
    QRect edit;
    QRect handle;

    [[nodiscard]] Part partAt(const QPoint &pos) const;
};

// Paints a subtitle row: check box, two-line title, times and style, the
// missing-glyph warning, edit button and drag handle. No widget per row.
class SubtitleRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] static RowGeometry geometry(const QRect &rowRect, Qt::LayoutDirection direction);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;

    // The comment marker's text; the list sets it in the current language.
    void setCommentLabel(const QString &label) { m_commentLabel = label; }

private:
    void paintCard(QPainter *painter,
                   const QRect &card,
                   const QStyleOptionViewItem &option,
                   bool selected) const;
    void paintTexts(QPainter *painter,
                    const QRect &text,
                    const QStyleOptionViewItem &option,
                    const QModelIndex &index) const;
    [[nodiscard]] int paintCommentMarker(QPainter *painter,
                                         const QRect &line,
                                         const QFont &font,
                                         Qt::LayoutDirection direction) const;

    // Icons are drawn from SVG; rendering them for every row of every frame
    // would cost more than the rest of the row.
    [[nodiscard]] QPixmap icon(const char *name, const QColor &color, int size, qreal ratio) const;

    QString m_commentLabel;
    mutable QHash<QString, QPixmap> m_icons;
};

} // namespace kolvane
