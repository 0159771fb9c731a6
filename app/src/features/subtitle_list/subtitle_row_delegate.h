#pragma once

#include "features/subtitle_list/row_painting.h"

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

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

    // How many misspelt words a line has, by id; none: no counts shown.
    void setSpellingCount(std::function<int(const QString &id)> count)
    {
        m_spellingCount = std::move(count);
    }

    // The comment marker's text; the list sets it in the current language.
    void setCommentLabel(const QString &label)
    {
        m_commentLabel = label;
        m_rows.clear();
    }

private:
    struct RowContent
    {
        QString title;
        QString timing;
        QString missing;
        bool selected = false;
        bool comment = false;
        QString problem; // the worst quality problem; empty for none
    };
    [[nodiscard]] static RowContent contentOf(const QModelIndex &index);
    static void paintFindMark(QPainter *painter,
                              const QStyleOptionViewItem &option,
                              const QModelIndex &index);
    void paintRow(QPainter *painter,
                  const QStyleOptionViewItem &option,
                  const RowContent &row) const;
    void paintCard(QPainter *painter,
                   const QRect &card,
                   const QStyleOptionViewItem &option,
                   bool selected) const;
    static void
    drawCard(QPainter *painter, const QRect &card, bool selected, bool hover, bool focus);
    void paintTexts(QPainter *painter,
                    const QRect &text,
                    const QStyleOptionViewItem &option,
                    const RowContent &row) const;
    [[nodiscard]] int paintCommentMarker(QPainter *painter,
                                         const QRect &line,
                                         const QFont &font,
                                         Qt::LayoutDirection direction) const;

    // Icons are drawn from SVG; rendering them for every row of every frame
    // would cost more than the rest of the row.
    [[nodiscard]] QPixmap icon(const char *name, const QColor &color, int size, qreal ratio) const;

    // Shaping a row's text costs more than drawing it; an edit or a scroll
    // step repaints mostly rows whose texts were laid out a moment ago.
    [[nodiscard]] const row_painting::ClampedText &clamped(const QString &text,
                                                           const QFont &font,
                                                           int width,
                                                           int maxLines,
                                                           Qt::LayoutDirection direction,
                                                           QPaintDevice *device) const;

    // Drawn over the cached row: the count changes without the row's text.
    void paintSpellingBadge(QPainter *painter,
                            const QStyleOptionViewItem &option,
                            const QModelIndex &index) const;

    QString m_commentLabel;
    std::function<int(const QString &id)> m_spellingCount;
    mutable QHash<QString, QPixmap> m_icons;
    mutable QCache<QString, row_painting::ClampedText> m_layouts{600};
    mutable QCache<QString, QPixmap> m_rows{24 * 1024}; // in KiB: a few screens of rows
};

} // namespace kolvane
