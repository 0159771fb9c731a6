/*
 * Draws the label's text on one line in the contents rect, cut at the end with an ellipsis.
 */
#include "features/subtitle_list/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace kolvane {

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // The width of three ellipses is as far as a layout may squeeze the label.
    return {metrics.horizontalAdvance(QStringLiteral("…")) * 3, metrics.height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.setPen(palette().color(foregroundRole()));
    // AlignLeft is mapped through the layout direction, so in right-to-left layouts the text
    // starts at the right.
    painter.drawText(area,
                     int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft))
                         | Qt::AlignVCenter | Qt::TextSingleLine,
                     shown);
}

} // namespace kolvane
