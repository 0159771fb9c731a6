/*
 * Decides from a window size whether the editor is wide, uses a rail, or stacks the timeline under
 * the preview; the widget forms test the size of the widget's top-level window.
 */
#include "common/layout/responsive.h"

#include <QWidget>

#include <limits>

namespace kolvane {

bool Responsive::isWideSize(QSizeF s)
{
    return s.width() >= 900 && s.height() >= 560;
}

bool Responsive::useRailSize(QSizeF s)
{
    return !isWideSize(s) && s.width() > s.height() && s.width() >= 600;
}

bool Responsive::timelineWithPreviewSize(QSizeF s)
{
    const double w = s.width();
    const double h = s.height();
    // For example, 700×540 passes the first branch, 500×700 passes the second, and 500×550 passes
    // neither.
    return !isWideSize(s) && ((w >= 600 && h >= 520) || (w < 600 && h > w && h >= 600));
}

QSizeF Responsive::windowSize(const QWidget *widget)
{
    if (!widget) {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    return QSizeF(widget->window()->size());
}

bool Responsive::isWide(const QWidget *widget)
{
    return isWideSize(windowSize(widget));
}

bool Responsive::useRail(const QWidget *widget)
{
    return useRailSize(windowSize(widget));
}

bool Responsive::timelineWithPreview(const QWidget *widget)
{
    return timelineWithPreviewSize(windowSize(widget));
}

} // namespace kolvane
