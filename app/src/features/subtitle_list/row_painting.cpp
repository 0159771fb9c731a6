#include "features/subtitle_list/row_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

namespace kolvane::row_painting {
namespace {

QString withLineBreaks(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QTextOption wrapping(Qt::LayoutDirection direction)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    return option;
}

} // namespace

QFont titleFont(const QFont &base)
{
    QFont f = base;
    f.setWeight(QFont::Medium);
    return f;
}

QFont smallFont(const QFont &base)
{
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() * 0.88 : 9);
    return f;
}

int drawClampedText(QPainter *painter,
                    const QRect &rect,
                    const QString &text,
                    const QFont &font,
                    int maxLines,
                    Qt::LayoutDirection direction)
{
    const QString laidOut = withLineBreaks(text);
    QTextLayout layout(laidOut, font, painter->device());
    layout.setTextOption(wrapping(direction));
    layout.setCacheEnabled(true);
    const QFontMetrics metrics(font, painter->device());
    qreal y = 0;
    int drawn = 0;
    bool cut = false;
    layout.beginLayout();
    for (; drawn < maxLines; ++drawn) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, y));
        const bool last = drawn == maxLines - 1;
        const qsizetype end = line.textStart() + line.textLength();
        if (last && end < laidOut.size()) {
            // More text follows: the last line shows the rest, cut.
            QString rest = laidOut.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            const QString shortened = metrics.elidedText(rest, Qt::ElideRight, rect.width());
            const QRect lineRect(
                rect.left(), rect.top() + int(y), rect.width(), int(line.height()));
            painter->drawText(lineRect,
                              int(QStyle::visualAlignment(direction, Qt::AlignLeft))
                                  | Qt::AlignVCenter | Qt::TextSingleLine,
                              shortened);
            y += line.height();
            ++drawn;
            cut = true;
            break;
        }
        y += line.height();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount() && i < drawn; ++i) {
        if (!(cut && i == drawn - 1))
            layout.lineAt(i).draw(painter, rect.topLeft());
    }
    return int(y);
}

int lineCount(const QString &text, const QFont &font, int width, int maxLines)
{
    QTextLayout layout(withLineBreaks(text), font);
    layout.setTextOption(wrapping(Qt::LeftToRight));
    int lines = 0;
    layout.beginLayout();
    while (lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

void drawCheckBox(QPainter *painter,
                  const QRect &box,
                  bool checked,
                  const QColor &accent,
                  const QColor &mark,
                  const QColor &border)
{
    const QRectF r = QRectF(box).adjusted(1, 1, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (checked) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(accent);
        painter->drawRoundedRect(r, 4, 4);
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
        tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
        tick.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
        painter->setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    } else {
        painter->setPen(QPen(border, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    painter->restore();
}

} // namespace kolvane::row_painting
