/*
 * Measures and draws the text of list rows. ClampedText lays a string out once with QTextLayout
 * into at most a given number of wrapped lines. When text is left over, the last line is replaced
 * by one elided line that holds everything from that line on. draw paints the whole lines from the
 * layout and then paints the cut line with drawText in the slot the layout gave it. The font
 * helpers derive the row fonts from a base font, and drawCheckBox paints a rounded box with a
 * tick.
 */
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
    // QTextLayout breaks lines at U+2028, not at '\n'.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Lines sit on the leading side of the list's direction, while the text
// keeps its own direction: an English line in an Arabic list stays English,
// with its ellipsis at its end.
QTextOption wrapping(Qt::LayoutDirection listDirection, Qt::LayoutDirection textDirection)
{
    // AlignAbsolute keeps left meaning left whatever the text's direction, so the list direction
    // alone decides the side.
    QTextOption option(QStyle::visualAlignment(listDirection, Qt::AlignLeft) | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(textDirection);
    return option;
}

Qt::LayoutDirection directionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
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
    // A font sized in pixels reports no point size (-1); it then gets 9 pt instead of a negative
    // size.
    f.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() * 0.88 : 9);
    return f;
}

ClampedText::ClampedText(const QString &text,
                         const QFont &font,
                         int width,
                         int maxLines,
                         Qt::LayoutDirection listDirection,
                         QPaintDevice *device)
    : m_listDirection(listDirection)
    , m_textDirection(directionOf(text))
    , m_width(width)
{
    const QString laidOut = withLineBreaks(text);
    m_layout = std::make_unique<QTextLayout>(laidOut, font, device);
    m_layout->setTextOption(wrapping(listDirection, m_textDirection));
    qreal y = 0;
    m_layout->beginLayout();
    // The loop ends after maxLines lines, or earlier when the layout runs out of text.
    while (m_lines < maxLines) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        ++m_lines;
        const qsizetype end = line.textStart() + line.textLength();
        // Example: maxLines 2 and text that needs three lines; on the second line end < size, so
        // that line becomes the rest of the text, elided to the width.
        if (m_lines == maxLines && end < laidOut.size()) {
            // More text follows: the last line shows the rest, cut.
            QString rest = laidOut.mid(line.textStart());
            // Separators become spaces, so the remaining lines join into one line that can be
            // elided.
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            m_cutLine = QFontMetrics(font, device).elidedText(rest, Qt::ElideRight, width);
            // The cut line keeps the layout line's y and height, so it fills the same slot in the
            // row.
            m_cutRect = QRect(0, int(y), width, int(line.height()));
        }
        y += line.height();
    }
    m_layout->endLayout();
    // The height includes the cut line, so measuring and drawing give the same size.
    m_height = int(y);
}

void ClampedText::draw(QPainter *painter, const QPoint &topLeft) const
{
    // When a line was cut, the last layout line is skipped and the elided text is drawn in its
    // place.
    const int whole = m_cutLine.isEmpty() ? m_lines : m_lines - 1;
    for (int i = 0; i < whole; ++i)
        m_layout->lineAt(i).draw(painter, topLeft);
    if (m_cutLine.isEmpty())
        return;
    painter->save();
    painter->setFont(m_layout->font());
    // The text's own direction places the ellipsis at the end of the text, even in a list of the
    // other direction.
    painter->setLayoutDirection(m_textDirection);
    painter->drawText(m_cutRect.translated(topLeft),
                      int(QStyle::visualAlignment(m_listDirection, Qt::AlignLeft))
                          | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine,
                      m_cutLine);
    painter->restore();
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
        // The tick's points are fractions of the box, so the tick scales with the box.
        tick.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
        tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
        tick.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
        painter->setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    } else {
        painter->setPen(QPen(border, 2));
        painter->setBrush(Qt::NoBrush);
        // The extra half pixel keeps the 2 px border inside the 1 px inset rectangle.
        painter->drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    painter->restore();
}

} // namespace kolvane::row_painting
