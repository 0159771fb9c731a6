/*
 * Draws the problem mark for one block as a filled triangle in the error colour, sized to the
 * block.
 */
#include "features/timeline/problem_mark.h"

#include "common/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kolvane {

void paintProblemMark(QPainter &p, const QRectF &block)
{
    // The size is capped at 10 and at half of each side: a block 14 wide gives 7, and one 5 wide
    // gives 2.5, which is under 3 and so draws nothing.
    const double size = std::min({10.0, block.width() / 2, block.height() / 2});
    if (size < 3)
        return;
    // A triangle tucked into the corner, inside the rounded outline.
    const QPointF corner = block.topRight() + QPointF(-3, 3);
    QPainterPath mark;
    mark.moveTo(corner);
    mark.lineTo(corner - QPointF(size, 0));
    mark.lineTo(corner + QPointF(0, size));
    mark.closeSubpath();
    // Saving and restoring leaves the caller's pen, brush and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::dark().error);
    p.drawPath(mark);
    p.restore();
}

} // namespace kolvane
