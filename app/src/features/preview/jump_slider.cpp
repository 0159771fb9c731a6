#include "features/preview/jump_slider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace kolvane {

JumpSlider::JumpSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{}

int JumpSlider::valueAt(QPoint pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int span
        = horizontal ? groove.width() - handle.width() : groove.height() - handle.height();
    const int offset = horizontal ? pos.x() - groove.x() - handle.width() / 2
                                  : pos.y() - groove.y() - handle.height() / 2;
    // The style's rectangles are on screen, mirrored in right-to-left
    // layouts; upsideDown says which way the values run there.
    return QStyle::sliderValueFromPosition(
        minimum(), maximum(), offset, std::max(1, span), option.upsideDown);
}

void JumpSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle
            = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->position().toPoint()))
            setValue(valueAt(event->position().toPoint()));
    }
    // The handle is under the pointer now: the press goes on as a drag.
    QSlider::mousePressEvent(event);
}

} // namespace kolvane
