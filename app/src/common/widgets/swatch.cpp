/*
 * Paints a round colour button. An ordinary swatch fills its circle with its colour. The custom
 * one shows a conical rainbow, with a dot of its colour when selected or a pipette mark when not.
 * The setters repaint only when a value changes, and the selected state also drives the accessible
 * description.
 */
#include "common/widgets/swatch.h"

#include "common/theme/app_theme.h"

#include <QConicalGradient>
#include <QPainter>

namespace kolvane {

Swatch::Swatch(bool custom, QWidget *parent)
    : QAbstractButton(parent)
    , m_custom(custom)
{
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void Swatch::setColour(ArgbColor colour)
{
    // An equal value skips the repaint.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void Swatch::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // The description is set only while the swatch is selected, so it is read out only then.
    setAccessibleDescription(selected ? m_selectedText : QString());
    update();
}

void Swatch::setSelectedText(const QString &text)
{
    m_selectedText = text;
    // Applied at once, in case the swatch is already selected.
    setAccessibleDescription(m_selected ? m_selectedText : QString());
}

void Swatch::setLabel(const QString &label)
{
    setAccessibleName(label);
    // Only the custom swatch gets a tooltip; plain ones give the label to screen readers only.
    if (m_custom)
        setToolTip(label);
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    // The circle is inset by half the pen width so the stroke stays inside the widget: at 2.5, a
    // 32 px swatch draws a 29.5 px circle starting at 1.25.
    const qreal border = m_selected ? 2.5 : 1.0;
    const QRectF circle = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    if (m_custom) {
        QConicalGradient rainbow(circle.center(), 0);
        const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
        // Six hues at sixths of the turn, with red repeated at 1.0 so the gradient closes without
        // a seam.
        for (int i = 0; i < 6; ++i)
            rainbow.setColorAt(i / 6.0, stops[i]);
        rainbow.setColorAt(1.0, Qt::red);
        painter.setBrush(rainbow);
    } else {
        painter.setBrush(QColor::fromRgba(m_colour.toArgb()));
    }
    const QColor faint(255, 255, 255, 60);
    // A selected swatch gets a thicker white ring, and others a faint translucent one.
    painter.setPen(QPen(m_selected ? QColor(Qt::white) : faint, border));
    painter.drawEllipse(circle);
    if (m_custom)
        paintCustomMiddle(painter, circle);
    // The focus ring is drawn 3 px inside the circle in the primary colour.
    if (hasFocus()) {
        painter.setPen(QPen(AppTheme::dark().primary, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(3, 3, -3, -3));
    }
}

void Swatch::paintCustomMiddle(QPainter &painter, const QRectF &circle) const
{
    const QPointF middle = circle.center();
    // While selected, the middle shows the chosen colour as a dot of radius 8.
    if (m_selected) {
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(QColor::fromRgba(m_colour.toArgb()));
        painter.drawEllipse(middle, 8, 8);
        return;
    }
    // A dark disc with a pipette: a slanted stroke and a round bulb.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawEllipse(middle, 9, 9);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(middle + QPointF(-4, 4), middle + QPointF(2, -2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(middle + QPointF(3, -3), 2.5, 2.5);
}

} // namespace kolvane
