/*
 * Small drawing helpers shared by the timeline's layers: translucent white, a darkened band
 * outside the project's time range, and the centred playhead time pill, which uses tabular digits
 * so its width holds steady as the time changes.
 */
#include "features/timeline/timeline_paint.h"

#include "common/theme/app_theme.h"
#include "core/timeline/timeline_layout.h"
#include "features/timeline/timeline_time_texts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kolvane {

QColor whiteAt(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(float(alpha));
    return c;
}

void shadeOutside(QPainter &p, QSizeF size, double x0, double xEnd)
{
    for (const QRectF &r : shadeOutsideRects(size, x0, xEnd))
        p.fillRect(r, QColor(0, 0, 0, 71)); // 28 %
}

void paintCenterPill(QPainter &p, const QFont &base, QPointF topCenter, const QString &text)
{
    QFont font = base;
    font.setPointSizeF(11);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QSizeF textSize(tabularWidth(metrics, text), metrics.height());
    // The pill adds 6 pixels of padding on each side and 2 below; 60-pixel-wide text gives a
    // 72-pixel pill starting 36 pixels left of the centre.
    const QRectF pill(topCenter.x() - textSize.width() / 2 - 6,
                      topCenter.y(),
                      textSize.width() + 12,
                      textSize.height() + 2);
    // Saved and restored so the caller's pen, brush, font and hints survive.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::dark().seed);
    p.drawRoundedRect(pill, 8, 8);
    p.setFont(font);
    p.setPen(Qt::white);
    drawTabular(p, metrics, pill, text);
    p.restore();
}

} // namespace kolvane
