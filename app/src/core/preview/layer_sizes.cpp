/*
 * Geometry of the subtitle layer: the frame and storage sizes sent to the engine, where a rendered
 * bitmap lands on screen, and the letterboxed rectangle of a video inside a view.
 */
#include "core/preview/layer_sizes.h"

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

int atLeastOne(double value)
{
    // Rounds to the nearest integer with a floor of 1, so 0.4 becomes 1.
    return std::max(1, int(std::lround(value)));
}

} // namespace

LayerSizes layerSizes(QSizeF logical, double ratio, QSizeF videoSize)
{
    double w = logical.width() * ratio;
    double h = logical.height() * ratio;
    const double larger = std::max(w, h);
    // 1600 by 900 at ratio 2 is 3200 by 1800, scaled by 1920 / 3200 to 1920 by 1080.
    if (larger > kMaxFrameSide) {
        w *= kMaxFrameSide / larger;
        h *= kMaxFrameSide / larger;
    }
    return {atLeastOne(w),
            atLeastOne(h),
            atLeastOne(videoSize.width()),
            atLeastOne(videoSize.height())};
}

QRectF paintedRect(QRectF box, QSize frame, QRectF area)
{
    if (frame.width() <= 0 || frame.height() <= 0)
        return {};
    // Separate scales because the area need not share the frame's aspect ratio.
    const double sx = area.width() / frame.width();
    const double sy = area.height() / frame.height();
    return {area.left() + box.left() * sx,
            area.top() + box.top() * sy,
            box.width() * sx,
            box.height() * sy};
}

QRectF videoRect(QSizeF area, QSizeF content)
{
    if (area.width() <= 0 || area.height() <= 0 || content.width() <= 0 || content.height() <= 0)
        return {QPointF(0, 0), area};
    // A 1000 by 1000 area with 1920 by 1080 content scales by about 0.52 to 1000 by 562.5, placed
    // 218.75 from the top.
    const double scale = std::min(area.width() / content.width(), area.height() / content.height());
    const QSizeF fitted = content * scale;
    return {QPointF((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2),
            fitted};
}

} // namespace kolvane
